/*
 * Picks the theme of a run, loads its record and pushes it into the background, the effect pool
 * and the tiles, while a picker lets the player try others on. Three ids drive it: the theme lent
 * by the song, the one kept and the one on screen. ChangeThemes changes only what is shown;
 * KeepShownTheme then makes the shown theme the kept one and saves it. Initialize has to run
 * first, because the background and press handlers use the record and the theme object without a
 * check.
 */
#include "gameplay/themes/themes_in_game_controller.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/theme_cat_control.h"
#include "gameplay/themes/ui_button_themes_in_game.h"
#include "gameplay/tiles/note_simple.h"
#include "home/cosmetics/cosmetic_catalogues.h"

namespace sonarra {

using engine::Prefs;

namespace {

constexpr auto& kThemeKey = ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME;
constexpr float kPickerSlide = 300;
constexpr float kGapBeforeCurrent = 100;
// Enough for a second of the fastest song's last pass.
constexpr int kWarmHitEffects = 20;
constexpr int kWarmRareEffects = 8;

const std::vector<ThemesInGameConfig>& AllThemes() { return ThemesInGameDatabase::Instance().ListThemes; }

bool IsOwned(int id) { return ProfileManager::Instance().IsThemeOwned(id); }

int DefaultTheme() { return GameManager::Instance().RemoteConfigData().DefaultThemeInGame; }

}  // namespace

// HandleDefaultThemes must come before GetThemesID, which reads the saved id only when the song
// has set no theme. The picker opens after both, so its buttons can mark the selected theme.
void ThemesInGameController::Initialize() {
  m_musicNotes = *EffectTemplate::FromText(std::string("Effects/") + NoteSimple::EFFECT_MUSICNOTES);
  HandleDefaultThemes();
  GetThemesID();
  OnButtonEnableTheme();
  m_fxChangeBackground->GetNode().SetWorldPosition({0, engine::Camera::View().min.y});
}

// A song theme counts only above 0. It is used for this run but not saved: with nothing saved yet
// and a song that lends 4, the preference becomes 0 while m_currentThemesUsing becomes 4.
void ThemesInGameController::HandleDefaultThemes() {
  m_currentThemesBySong = GameManager::Instance().CurrentSong->ThemesID;
  const bool songHasTheme = m_currentThemesBySong > 0;
  m_isFirstTime = Prefs::GetInt(kThemeKey, -1) == -1;
  if (m_isFirstTime) Prefs::SetInt(kThemeKey, songHasTheme ? 0 : DefaultTheme());
  if (songHasTheme) m_currentThemesUsing = m_currentThemesBySong;
}

void ThemesInGameController::GetThemesID() {
  const int id = m_currentThemesUsing < 0 ? Prefs::GetInt(kThemeKey) : m_currentThemesUsing;
  // Ids are checked as if they were positions in the list: with 6 themes, 0 to 5 pass and a saved
  // 9 becomes 0.
  m_currentThemesUsing = id >= 0 && id < std::ssize(AllThemes()) ? id : 0;
  ChangeThemes(m_currentThemesUsing);
}

// m_currentThemes points into this map, whose entries do not move when others are added, so the
// shown record must not be erased. If a record fails to load, theme 0's is stored under the
// requested id; behind theme 0 there is no further fallback.
const ThemesInGameDataModel& ThemesInGameController::LoadTheme(int id) {
  if (const auto known = m_themeData.find(id); known != m_themeData.end()) return known->second;
  const auto load = [](int theme) {
    return engine::Resources::LoadRecord<ThemesInGameDataModel>(ThemesInGameDatabase::GetThemesDataPath(theme));
  };
  auto style = load(id);
  return m_themeData[id] = style ? std::move(*style) : load(0).value();
}

// The selected id starts at -1, so the first valid id gets through, and choosing the shown theme
// again does nothing. The record pointer is set before the steps that read it, and the effects are
// warmed before the tiles ask the pool for theirs.
void ThemesInGameController::ChangeThemes(int newID) {
  if (std::exchange(m_currentThemesSelected, newID) == newID) return;
  m_currentThemes = &LoadTheme(newID);
  if (m_isFirstTime) ProfileManager::Instance().UnlockTheme(0);
  ChangeBackground();
  WarmEffects();
  ChangeNoteIngame();
}

void ThemesInGameController::ChangeBackground() {
  if (m_currentThemeController) m_currentThemeController->GetNode().Destroy();
  m_currentThemeController = &ThemeCatControl::Create(*m_transBG, *m_currentThemes);
  m_currentThemeController->SetupTheme(*m_currentThemes);
}

void ThemesInGameController::WarmEffects() const {
  const ThemesInGameDataModel& theme = *m_currentThemes;
  FxManager& pool = FxManager::Instance();
  for (const EffectTemplate* effect : {&m_musicNotes, &theme.FxHitShortNote, &theme.FxBreakNote,
                                       &theme.FxTouchShortNote, &theme.EffectCompletedTouch}) {
    pool.Warm(*effect, kWarmHitEffects);
  }
  for (const EffectTemplate* effect :
       {&theme.FxKeepLongNote, &theme.FXChangeColor, &theme.EffectTouchNoteLong, &theme.EffectCompletedNoteLong}) {
    pool.Warm(*effect, kWarmRareEffects);
  }
}

// The shared sizes are set before the tiles are told, since a long tile reads its new width from
// DEFAULT_SIZE_TILE_X while it restyles itself.
void ThemesInGameController::ChangeNoteIngame() {
  SonarraGamePlay::SIZE_TAIL_X = m_currentThemes->SizeTailX;
  SonarraGamePlay::DEFAULT_SIZE_TILE_X = m_currentThemes->SizeLongX;
  for (NoteSimple* note : engine::Scenes::FindAll<NoteSimple>()) note->ChangeThemes(*m_currentThemes, this);
}

bool ThemesInGameController::IsThemesUnlocked(int themeID) const {
  return IsOwned(themeID) || themeID == m_currentThemesBySong;
}

void ThemesInGameController::KeepShownTheme() {
  m_currentThemesUsing = m_currentThemes->ID;
  Prefs::SetInt(kThemeKey, m_currentThemesUsing);
}

void ThemesInGameController::ToggleTheme() {
  const int other = m_currentThemesUsing == 0 ? 1 : 0;
  if (other >= std::ssize(AllThemes()) || !IsOwned(other)) return;
  ChangeThemes(other);
  KeepShownTheme();
}

// Initialize calls this too, so the picker starts open and the event is logged then, once per
// controller. ChangeThemes does nothing here if the kept theme is already on.
void ThemesInGameController::OnButtonEnableTheme() {
  if (!std::exchange(m_wasTrackChangeTheme, true))
    TrackingManager::Instance().LogEvent(TrackingEventName::MAINGAME_CLICK_THEME_UI);
  ChangeThemes(m_currentThemesUsing);
  m_btnChangeTheme->SetActive(false);
  m_objThemeUI->SetActive(true);
  CreateButton();
  UpdateButtonThemes();
  StartRoutine(IEMoveScrollToCurrentThemes());
}

void ThemesInGameController::CreateButton() {
  if (!m_dicButtonThemes.empty()) return;
  std::vector<ThemesInGameConfig> themes = AllThemes();
  // Done on a copy, so the catalogue keeps its order. Owned themes move ahead, and each group
  // stays in sequence.
  std::ranges::stable_partition(themes, IsOwned, &ThemesInGameConfig::ID);
  UIButtonThemesInGame* leading = nullptr;
  for (const ThemesInGameConfig& theme : themes) {
    const int id = theme.ID;
    auto* button = engine::Template{theme.Name, UIButtonThemesInGame::Build}
                       .Instantiate(m_scroll->Content())
                       .Get<UIButtonThemesInGame>();
    button->SetupClickAction([this](int chosen) { OnButtonChangeThemes(chosen); }, id);
    m_dicButtonThemes[id] = button;
    // If two themes match, the later one wins: with an owned 0 as the default and an unowned 5
    // lent by the song, 5 goes first.
    if (id == DefaultTheme() || id == m_currentThemesBySong) leading = button;
  }
  if (leading) leading->GetNode().SetAsFirstSibling();
  UpdateButtonTextures();
}

void ThemesInGameController::UpdateButtonThemes() {
  for (const auto& [id, button] : m_dicButtonThemes) button->SetupStatus(id == m_currentThemesSelected);
}

void ThemesInGameController::UpdateButtonTextures() {
  for (const auto& [id, button] : m_dicButtonThemes) {
    button->Setup(ThemesInGameDatabase::Instance().GetThemes(id).Icon, IsThemesUnlocked(id),
                  id == m_currentThemesSelected);
  }
}

engine::Routine ThemesInGameController::IEMoveScrollToCurrentThemes() {
  // The buttons may have been made and reordered in this same frame, so the offset is read in the
  // next one. A button at x 640 gives a scroll offset of 540.
  co_await engine::NextFrame();
  const auto current = m_dicButtonThemes.find(m_currentThemesSelected);
  if (current != m_dicButtonThemes.end())
    m_scroll->SetOffset(current->second->GetNode().OffsetMin().x - kGapBeforeCurrent);
}

void ThemesInGameController::OnButtonChangeThemes(int id) {
  SoundManager::Instance().PlayButtonSound();
  ChangeThemes(id);
  UpdateButtonThemes();
  // An unowned theme is only tried on: the kept id stays as it was, and OnButtonCloseThemeUI goes
  // back to it.
  if (IsOwned(m_currentThemes->ID)) KeepShownTheme();
}

void ThemesInGameController::OnButtonCloseThemeUI() {
  SoundManager::Instance().PlayButtonSound();
  m_btnChangeTheme->SetActive(true);
  m_objThemeUI->SetActive(false);
  IsOwned(m_currentThemes->ID) ? KeepShownTheme() : ChangeThemes(m_currentThemesUsing);
}

void ThemesInGameController::OffUIThemeSelect(bool hasAnimation) {
  OffButtonChangeTheme();
  m_currentThemeController->ResetPosition();
  engine::Node& picker = *m_objUISelect;
  if (!hasAnimation) return picker.SetActive(false);
  // On its way out it must neither change the theme nor keep a finger from a tile.
  picker.SetTakesTouches(false);
  tween::Fade(picker, 0, TIME_MOVE_THEME);
  tween::MoveY(picker, picker.Position().y - kPickerSlide, TIME_MOVE_THEME).OnComplete([&picker] {
    picker.SetActive(false);
  });
}

void ThemesInGameController::CalculatePosition(bool isFirstTime) {
  const engine::Vec2 span = m_tranObjTopUITheme->WorldPosition() - m_transObjBottomScreen->WorldPosition();
  m_distanceBetweenBottom = isFirstTime ? 0 : std::hypot(span.x, span.y);
}

void ThemesInGameController::OnButtonUnlockTheme() {
  AdsManager::Instance().ViewRewardedVideo(engine::Bind(*this, &ThemesInGameController::OnUnlockTheme), {},
                                           AdsManager::UNLOCK_THEME, true);
}

// ChangeThemes would return early because the id has not changed, so the tiles are restyled
// directly. That has to follow UnlockTheme, because the start tile asks IsThemesUnlocked again to
// swap its unlock look for the start one.
void ThemesInGameController::OnUnlockTheme() {
  KeepShownTheme();
  ProfileManager::Instance().UnlockTheme(m_currentThemes->ID);
  ChangeNoteIngame();
  UpdateButtonTextures();
}

void ThemesInGameController::OnHitStartGame(engine::Vec2 position) {
  m_fxHitNoteSpecial->GetNode().SetWorldPosition(position);
  m_fxHitNoteSpecial->Play();
  FxManager::Instance().PlayOnce(m_currentThemes->EffectStartGame,
                                 position + engine::Vec2(0, SonarraGamePlay::DEFAULT_SIZE_TILE_Y / 2));
  SoundManager::Instance().PlaySound(SoundManager::NOTE_START);
}

void ThemesInGameController::OnHitNoteSpecial(engine::Vec2 position, bool hasFXChangeBG) {
  m_fxHitNoteSpecial->GetNode().SetWorldPosition(position);
  m_fxHitNoteSpecial->Play();
  if (hasFXChangeBG) m_fxChangeBackground->Play();
  SoundManager::Instance().PlayNoteMoodChange(m_currentThemeController->CurrentBgIndex());
}

// The sound is chosen by the background index before NextBackground moves it on, so it belongs to
// the background being left.
void ThemesInGameController::ChangeFxByNoteSpecial(engine::Vec2 position, bool hasFXChangeBG) {
  OnHitNoteSpecial(position, hasFXChangeBG);
  m_currentThemeController->NextBackground();
}

void ThemesInGameController::ThemeChangeBackground(engine::Sprite sprite) {
  m_currentThemeController->ChangeBackground(sprite);
}

void ThemesInGameController::ResetBackground() { m_currentThemeController->ResetBackground(); }

}  // namespace sonarra
