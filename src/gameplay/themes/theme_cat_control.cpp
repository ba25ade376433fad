/*
 * Builds a theme's background and changes its pictures and ambient effects during a run. Create
 * makes the nodes, and SetupTheme must follow before SetupPerfectLine is called, since that reads
 * the theme data. Changes of picture go through Show, which cross-fades the image and picks the
 * ambient effect. BackgroundController steps through a separate list, hands the chosen picture to
 * ThemesInGameController and plays the effects of a special hit.
 */
#include "gameplay/themes/theme_cat_control.h"

#include "core/widgets/kit.h"
#include "core/widgets/layout_helpers.h"
#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/themes_in_game_controller.h"

namespace sonarra {

using engine::ParticleSystem;
using ui::Box;

namespace {

constexpr engine::Vec2 kPictureSize{1440, 2400};
constexpr float kCrossFadeSeconds = 0.35f;

struct Stage {
  std::vector<std::string> Effects;
  RECORD_FIELDS(Effects)
};

}  // namespace

ThemeCatControl& ThemeCatControl::Create(engine::Node& parent, const ThemesInGameDataModel& theme) {
  // Hidden while it is being built: the ambient systems begin when enabled, and StartBackgroundFX
  // has to choose among them before the root is shown.
  const Box root = Box(parent).Child("Theme").Hidden();
  root->SetAsFirstSibling();
  auto& control = root.Add<ThemeCatControl>();

  const engine::Vec2 fit = root->Size() / kPictureSize;
  // The larger ratio makes the picture cover the root, and 1 is the least: a root of 1080 by 2700
  // gives 1.125, so 1620 by 2700.
  const engine::Vec2 size = kPictureSize * std::max({fit.x, fit.y, 1.0f});
  control.m_imgBackground = &root.Child("Picture").CenterX(size.x).Bottom(size.y).Add<ui::Image>();
  for (const std::string& effect : engine::Resources::LoadRecord<Stage>(theme.BGTheme).value_or(Stage{}).Effects) {
    control.m_fxThemes.push_back(
        &root.Child("Ambience").Add<ParticleSystem>(effect, ParticleSystem::Begin::OnEnable).GetNode());
  }
  const float columnWidth = SonarraGamePlay::OFFSET_POSITION * engine::kCanvasUnitsPerWorldUnit;
  // One more edge than there are columns; edge 2 lies on the centre line.
  for (int edge = 0; edge <= SonarraGamePlay::TILE_COLUMN; ++edge) {
    kit::Panel(root.Child("ColumnEdge").CenterX(3, (edge - 2) * columnWidth), engine::kWhite.WithAlpha(0.14f), 0);
  }
  control.m_imgLinePerfect = &root.Child("PerfectLine").Center(0, 0).Add<ui::Image>();
  control.StartBackgroundFX(0);
  root->SetActive(true);
  return control;
}

void ThemeCatControl::SetupTheme(const ThemesInGameDataModel& themeData) {
  // Only the address is kept, so the data must outlive this control or be replaced by another
  // SetupTheme.
  m_themeData = &themeData;
  for (const engine::Sprite picture : themeData.ListSpritesBackgrounds) picture.Preload();
  if (!themeData.ListSpritesBackgrounds.empty()) m_imgBackground->SetSprite(themeData.ListSpritesBackgrounds.front());
  SetupPerfectLine();
}

void ThemeCatControl::SetupPerfectLine() {
  const ui::Canvas& canvas = *GetNode().GetInParent<ui::Canvas>();
  m_imgLinePerfect->GetNode().SetWorldPosition(
      UIExtensions::WorldToUISpace(canvas, {0, *SonarraGamePlay::PerfectPositionY}));
  m_imgLinePerfect->SetSprite(m_themeData->LinePerfect);
  // Comes after SetSprite, because the native size is that of the sprite.
  m_imgLinePerfect->SetNativeSize();
}

void ThemeCatControl::ChangeBackground(engine::Sprite sprite) {
  // Ends a fade still under way first, so that two tweens don't write to the same blend.
  m_crossFade.Complete();
  if (sprite == m_imgBackground->GetSprite()) return;
  // The new picture takes its place at once, and the old one fades away over it.
  ui::Image& image = *m_imgBackground;
  const engine::Sprite old = image.GetSprite();
  image.SetSprite(sprite);
  image.SetBlend(old, 0.5f);
  m_crossFade =
      tween::Value(GetNode(), 0.5f, 0, kCrossFadeSeconds, [&image, old](float share) { image.SetBlend(old, share); });
}

void ThemeCatControl::NextBackground() {
  // At least 1, so an empty list gives index 0 instead of a division by zero; with three pictures,
  // 2 goes back to 0.
  if (m_themeData) Show((m_currentBgIndex + 1) % std::max<int>(m_themeData->ListSpritesBackgrounds.size(), 1));
}

void ThemeCatControl::Show(int index) {
  m_currentBgIndex = index;
  if (m_themeData && index < std::ssize(m_themeData->ListSpritesBackgrounds))
    ChangeBackground(m_themeData->ListSpritesBackgrounds[index]);
  StartBackgroundFX(index);
}

void ThemeCatControl::StartBackgroundFX(int newIndex) {
  const int count = static_cast<int>(m_fxThemes.size());
  // Without effects the body doesn't run, and the division by count isn't reached.
  for (int i = 0; i < count; ++i) m_fxThemes[i]->SetActive(i == newIndex / count);
}

void ThemeCatControl::SetupPosition(float offset) {
  // Saved before the shift, as the place ResetPosition returns to. A second call without a reset
  // between them would save the shifted place instead.
  m_originalPositionY = GetNode().WorldPosition().y;
  GetNode().SetWorldPosition(GetNode().WorldPosition() + engine::Vec2(0, offset));
}

void ThemeCatControl::ResetPosition() {
  tween::MoveWorld(GetNode(), {GetNode().WorldPosition().x, m_originalPositionY},
                   ThemesInGameController::TIME_MOVE_THEME);
}

void BackgroundController::Start() {
  m_themeController = engine::Scenes::Find<ThemesInGameController>();
  m_fxChangeBackground.GetNode().SetWorldPosition({0, engine::Camera::View().min.y});
}

void BackgroundController::SetBackground(int index) {
  // An index out of range or an empty entry leaves both the picture and the current index as they
  // are.
  if (index < 0 || index >= std::ssize(m_listThemeBG) || !m_listThemeBG[index]) return;
  if (m_themeController) m_themeController->ThemeChangeBackground(m_listThemeBG[index]);
  m_currentBgIndex = index;
}

void BackgroundController::NextBackground() {
  const int count = static_cast<int>(m_listThemeBG.size());
  // Runs up to a full round, so a lone picture finds itself again and a list of empty entries
  // changes nothing. With three entries, the current one 2 and entry 0 empty, step 1 is passed
  // over and step 2 picks 1.
  for (int step = 1; step <= count; ++step) {
    if (const int index = (m_currentBgIndex + step) % count; m_listThemeBG[index]) return SetBackground(index);
  }
}

void BackgroundController::OnHitNoteSpecial(engine::Vec2 position, bool hasFXChangeBG) {
  m_fxHitNoteSpecial.GetNode().SetWorldPosition(position);
  m_fxHitNoteSpecial.Play();
  if (hasFXChangeBG) m_fxChangeBackground.Play();
  SoundManager::Instance().PlayNoteMoodChange(0);
}

void BackgroundController::ToggleBackground(engine::Vec2 position) {
  OnHitNoteSpecial(position, true);
  // Must come before the parity tests below, which go by the new index: a change from 2 to 3 shows
  // the odd effect.
  NextBackground();
  if (m_transBG.ChildCount() == 0) return;
  engine::Node* even = m_transBG.Child(0).Find("Particlefx_0");
  engine::Node* odd = m_transBG.Child(0).Find("Particlefx_1");
  // Both are needed, so that one isn't switched without the other.
  if (!even || !odd) return;
  even->SetActive(m_currentBgIndex % 2 == 0);
  odd->SetActive(m_currentBgIndex % 2 != 0);
}

}  // namespace sonarra
