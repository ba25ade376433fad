/*
 * Runs the short tile and the start tile, and supplies the body, measurements and press
 * bookkeeping that long tiles share. A tile object is reused: SetUp binds it to tile data,
 * ChangeThemes dresses it, OnPress finishes it once and Reset readies it for its pool. On a short
 * tile SetUp has to precede ChangeThemes, which reads the tile data. The start tile has no such
 * data; a press on it begins the run or offers the unlock.
 */
#include "gameplay/tiles/note_simple.h"

#include "core/events/event_dispatcher.h"
#include "core/widgets/kit.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/themes/themes_in_game_controller.h"

namespace sonarra {

using engine::Node;
using engine::Vec2;

namespace {

constexpr float kTileHeight = SonarraGamePlay::DEFAULT_SIZE_TILE_Y;
constexpr Vec2 kMiddle{0, kTileHeight / 2};
constexpr float kTouchEffectScale = 0.79f;
constexpr float kFadeSeconds = 0.5f;
constexpr engine::Color kWrongTint{1, 0.25f, 0.3f, 1};

}  // namespace

void NoteSimple::Build(Node& root) { root.Add<NoteSimple>().BuildBody({0.5f, 0.5f}, kMiddle.y); }

// Short tiles pass a centred pivot and half a tile as y, long ones a bottom pivot and 0, so either
// way the bottom edge lies at the origin. The collider sits outside the view, so DisplayNoteView
// hides the look without touching it.
void NoteSimple::BuildBody(Vec2 pivot, float y) {
  m_objView = &GetNode().AddChild("View");
  noteNormal = &m_objView->AddChild("Normal").Add<engine::SpriteRenderer>(engine::Sprite(), pivot);
  noteActived = &m_objView->AddChild("Pressed", false).Add<engine::SpriteRenderer>(engine::Sprite(), pivot);
  noteNormal->GetNode().SetY(y);
  noteActived->GetNode().SetY(y);
  myCollider = &GetNode().Add<engine::BoxCollider>(LayersMask::TileNote,
                                                   Vec2(SonarraGamePlay::OFFSET_POSITION, kTileHeight), kMiddle);
}

void NoteSimple::SetUp(SonarraGamePlay& gameController, TileData& data, float height, int column) {
  m_gameController = &gameController;
  m_tileData = &data;
  m_indexColumn = column;
  m_isFinish = m_isPlaySound = false;
  // A duration of 0.6 at 0.3 seconds per tile gives two tile heights.
  heightInUnit = kTileHeight * data.duration / *SonarraGamePlay::SECOND_PER_TILE;
  GetNode().SetPosition({SonarraGamePlay::ColumnX(column), height});
  myCollider->SetSize({*SonarraGamePlay::DEFAULT_SIZE_TILE_X, heightInUnit});
  myCollider->SetOffset({0, heightInUnit / 2});
  // The pressed look may still be fading out away from the tile, so it is reclaimed before it is
  // hidden below.
  TakePressedLookBack();
  DisplayNoteView(true);
  noteNormal->SetActive(true);
  noteActived->SetActive(false);
}

void NoteSimple::SetUpNote(bool isFirstNote, bool isLastNote) {
  m_isFirstNote = isFirstNote;
  m_isLastNote = isLastNote;
}

void NoteSimple::ChangeThemes(const ThemesInGameDataModel& themes, ThemesInGameController* /*themesController*/) {
  // A theme without NoteReverse shows special tiles as normal ones, without the colour effect.
  const bool isSpecial = m_tileData->IsSpecial && themes.NoteReverse;
  noteNormal->SetSprite(isSpecial ? themes.NoteReverse : themes.NoteNormal);
  noteActived->SetSprite(themes.NoteNormalTapped);
  effectHit = themes.EffectNoteNormal;
  ReleaseSpecialEffect();
  if (!isSpecial || !themes.FXChangeColor) return;
  m_specialEffect = FxManager::Instance().GetFx(themes.FXChangeColor);
  m_specialEffect->GetNode().SetParent(noteNormal->GetNode());
  m_specialEffect->GetNode().SetPosition({0, 0});
  m_specialEffect->Play();
}

// Otherwise each special tile would leave its sparkle on whatever tile its object became next.
void NoteSimple::ReleaseSpecialEffect() {
  if (ObjectFx* effect = std::exchange(m_specialEffect, nullptr)) FxManager::Instance().ReturnToPool(*effect);
}

void NoteSimple::Reset() {
  m_isFinish = false;
  ReleaseSpecialEffect();
}

void NoteSimple::MarkAsWrong() { noteNormal->SetColor(kWrongTint); }

const ThemesInGameDataModel& NoteSimple::Theme() const { return *m_gameController->CurrentThemes(); }

float NoteSimple::GetTopHeightForPass() const {
  const bool isListening = m_gameController->CurrentGameStage == SonarraGamePlay::GameStage::Listening;
  // With the screen's bottom edge at 0, a listening tile passes while its bottom is still one tile
  // height above the edge; otherwise it passes only once its bottom is half a tile below.
  return GetBottomPosition() + (isListening ? -kTileHeight : kTileHeight / 2);
}

void NoteSimple::OnPress(const TouchCover* /*touch*/, std::optional<Vec2> touchPos) {
  if (std::exchange(m_isFinish, true)) return;
  PlayPressEffect();
  FxManager::Instance().PlayOnce(Theme().EffectCompletedTouch, {Position().x, GetTopPosition() - kTileHeight / 4});
  Consume(touchPos);
  PostEvent(TonkaraEventID::KX_IngamePressNote, m_indexColumn);
}

// Without a position the tile still counts as finished but earns no score. The completion check
// comes last, once the count and the score are up to date.
void NoteSimple::Consume(std::optional<Vec2> touchPos) {
  if (m_isFirstNote) m_gameController->StartAutoPlayMusic();
  m_gameController->TileFinished();
  if (touchPos) m_gameController->IncreaseScore(touchPos->y);
  m_gameController->CheckPassCompleted(*this);
}

void NoteSimple::PlayPressEffect() {
  const ThemesInGameDataModel& theme = Theme();
  FxManager& effects = FxManager::Instance();
  noteNormal->SetActive(false);
  if (effectHit == EffectHit::CircleHit && theme.FxHitShortNote) {
    effects.PlayOnce(theme.FxHitShortNote, Position() + kEffectOffset);
  } else if (effectHit == EffectHit::Broken && theme.FxBreakNote) {
    effects.PlayOnce(theme.FxBreakNote, Position() + kEffectOffset);
    effects.PlayOnce(theme.FxTouchShortNote, Position() + kMiddle, kTouchEffectScale);
  } else {
    // CircleHit and Broken end up here too when the theme has no effect for them.
    noteActived->SetActive(true);
    if (effectHit != EffectHit::MusicNote) return;
    LeavePressedLookBehind();
    effects.PlayOnce(m_gameController->Themes().MusicNotesEffect(), Position() + Vec2(0, kTileHeight));
  }
}

void NoteSimple::LeavePressedLookBehind() {
  Node& look = noteActived->GetNode();
  // Detached, the look stays where it was pressed while the tile falls on. noteActived still
  // points to it, so the end of the fade hides the node and must not destroy it.
  look.Detach();
  tween::Fade(*noteActived, 0, kFadeSeconds).OnComplete([&look] { look.SetActive(false); });
  tween::Scale(look, 1.1f, kFadeSeconds / 2);
}

void NoteSimple::TakePressedLookBack() {
  Node& look = noteActived->GetNode();
  if (look.Parent() == m_objView) return;
  // The old tweens have to go first, or they would keep changing the look that is being reset.
  tween::Kill(look);
  look.SetParent(*m_objView);
  look.SetScale(1);
  look.SetPosition(kMiddle);
  noteActived->SetColor(engine::kWhite);
}

NoteStart& NoteStart::Create(Node& parent) {
  auto& tile = parent.AddChild(SonarraGamePlay::START).Add<NoteStart>();
  tile.BuildBody({0.5f, 0.5f}, kMiddle.y);
  // SetUp is not called here, so the height is set by hand and m_tileData is null: Data and
  // GetTypeNote cannot be used on this tile.
  tile.heightInUnit = kTileHeight;
  const ui::Box label = ui::Box(tile.noteNormal->GetNode()).Child("Label").Center(230, 80);
  label->SetScale(1 / engine::kCanvasUnitsPerWorldUnit);
  tile.m_label = &kit::Label(label, "", style::kScreenTitle.Size(56));
  tile.m_label->SetOutline(style::kShadow, 4);
  kit::Pulse(tile.noteNormal->GetNode(), 1.03f);
  return tile;
}

void NoteStart::OnPress(const TouchCover* /*touch*/, std::optional<Vec2> /*touchPos*/) {
  // m_isFinish stays false on this path, so the tile can be pressed again once the theme is
  // unlocked.
  if (m_isLocked) return m_gameController->Themes().OnButtonUnlockTheme();
  m_isFinish = true;
  m_gameController->StartGame(SonarraGamePlay::kAtNextTile);
}

void NoteStart::ChangeThemes(const ThemesInGameDataModel& themes, ThemesInGameController* themesController) {
  // Without a controller the theme counts as unlocked.
  m_isLocked = themesController && !themesController->IsThemesUnlocked(themes.ID);
  noteNormal->SetSprite(m_isLocked ? themes.NoteStartUnlock : themes.NoteStart);
  m_label->SetText(m_isLocked ? "UNLOCK" : "START");
}

// Changes the sprite alone; a later ChangeThemes puts the start or unlock sprite back.
void NoteStart::ChangeEndlessNote() { noteNormal->SetSprite(Theme().NoteEndless); }

}  // namespace sonarra
