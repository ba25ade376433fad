/*
 * Runs a long tile from press to completion. OnPress counts the tile and chooses its pressed look,
 * OnShowUIWhenPress sets the first height of the bar, and IncreaseActiveHeight grows it until
 * OnReleaseTouch completes the hold and adds the score. In the listening stage Update grows the
 * bar by itself. cacheYHeight is the bar's height within the tile, and isMoveComplete closes the
 * hold so that it scores once.
 */
#include "gameplay/tiles/note_multi.h"

#include "core/events/event_dispatcher.h"
#include "core/widgets/kit.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/run/sonarra_game_play.h"

namespace sonarra {

using engine::SpriteRenderer;
using engine::Vec2;

namespace {

constexpr Vec2 kBottomPivot{0.5f, 0};
// The hold is complete this far below the top.
constexpr float kCompleteMargin = 0.9f;
constexpr float kLineWidth = 0.04f;
constexpr float kLineShortfall = 3.4f;
constexpr float kMaskWidth = 2.88f;
// Keeps the head clear of the finger.
constexpr float kHeadStart = 2;
constexpr float kHoldEffectLinger = 0.3f;

}  // namespace

void NoteMulti::Build(engine::Node& root) {
  auto& tile = root.Add<NoteMulti>();
  // The bottom pivot lets a tile of any length extend upwards from its origin.
  tile.BuildBody(kBottomPivot, 0);
  const auto addSprite = [](engine::Node& parent, const char* name, Vec2 pivot = {0.5f, 0.5f}) {
    return &parent.AddChild(name).Add<SpriteRenderer>(engine::Sprite(), pivot);
  };
  engine::Node& view = *tile.m_objView;
  tile.lineObj = addSprite(view, "Line", kBottomPivot);
  tile.dotObject = addSprite(view, "Circle");
  tile.dotObject->GetNode().SetPosition(kEffectOffset);
  // Scaled to the bar, it darkens the part of the tile that has been played.
  tile.spriteMask = &view.AddChild("Mask");
  addSprite(*tile.spriteMask, "Shade", kBottomPivot)->SetColor(style::kShadow);
  tile.tailObj = addSprite(view, "Tail", kBottomPivot);
  tile.headObj = addSprite(view, "Head");
  tile.sprAnimation = addSprite(tile.headObj->GetNode(), "Halo");
  kit::Pulse(*tile.sprAnimation, 1.35f, 0.4f);
}

void NoteMulti::SetUp(SonarraGamePlay& gameController, TileData& data, float height, int column) {
  // The base has to run first: it works out heightInUnit, which SizeBody reads.
  NoteSimple::SetUp(gameController, data, height, column);
  isActiveAuto = isMoveComplete = false;
  cacheYHeight = 0;
  headObj->SetActive(false);
  tailObj->SetActive(false);
  spriteMask->SetActive(false);
  dotObject->SetActive(true);
  lineObj->SetActive(true);
  SizeBody();
}

void NoteMulti::SizeBody() {
  noteNormal->SetSize({*SonarraGamePlay::DEFAULT_SIZE_TILE_X, heightInUnit});
  noteActived->SetSize(noteNormal->Size());
  lineObj->SetSize({kLineWidth, heightInUnit - kLineShortfall});
}

void NoteMulti::ChangeThemes(const ThemesInGameDataModel& themes, ThemesInGameController* /*themesController*/) {
  noteNormal->SetSprite(themes.NoteLong);
  noteActived->SetSprite(themes.NoteLongHold);
  dotObject->SetSprite(themes.Circle);
  headObj->SetSprite(themes.HeadLong);
  tailObj->SetSprite(themes.TailLong);
  sprAnimation->SetSprite(themes.HoldAnimation);
  lineObj->SetSprite(themes.Line);
  lineObj->GetNode().SetY(themes.PosLocalYLine);
  SpriteRenderer& shade = *spriteMask->GetInChildren<SpriteRenderer>();
  shade.SetSprite(themes.NoteNormal);
  // SetupActiveHeight scales the mask by kMaskWidth, so the shade is divided by it here: 2.7 /
  // 2.88 = 0.9375, and 0.9375 * 2.88 gives 2.7 again.
  shade.SetSize({themes.SizeLongX / kMaskWidth, 1});
  SizeBody();
}

void NoteMulti::OnPress(const TouchCover* touch, std::optional<Vec2> touchPos) {
  // Here m_isFinish means pressed, not held to the end; isMoveComplete tells that.
  if (std::exchange(m_isFinish, true)) return;
  if (touch) m_gameController->CacheTouchForNote(*touch, *this);
  isActiveAuto = m_gameController->CurrentGameStage == SonarraGamePlay::GameStage::Listening;
  spriteMask->SetActive(IsCircleStyle());
  noteNormal->SetActive(IsCircleStyle());
  noteActived->SetActive(!IsCircleStyle());
  Consume(touchPos);
  PostEvent(TonkaraEventID::KX_HoldNote, m_indexColumn);
}

void NoteMulti::OnShowUIWhenPress(Vec2 posTouch) {
  // With scale 1, the bottom at -3 and a touch at -1, the bar starts at 2 + 1 + 2 = 5. A touch
  // well below the bottom is raised to 0.5, which gives 2.5. Dividing by the scale turns world
  // units into the tile's own.
  cacheYHeight = std::max(posTouch.y - GetBottomPosition() + 1, 0.5f) / GetNode().WorldScale().y + kHeadStart;
  headObj->SetActive(true);
  tailObj->SetActive(true);
  dotObject->SetActive(false);
  m_effectTouch =
      FxManager::Instance().PlayOnceOn(GetNode(), Theme().EffectCompletedTouch, {Position().x, GetTopPosition()});
  if (IsCircleStyle()) FxManager::Instance().PlayOnce(Theme().EffectTouchNoteLong, Position() + kEffectOffset);
  SetupActiveHeight();
}

void NoteMulti::SetupActiveHeight() {
  if (isMoveComplete) return;
  const float height = std::min(cacheYHeight, heightInUnit);
  headObj->GetNode().SetY(height);
  tailObj->SetSize({*SonarraGamePlay::SIZE_TAIL_X, height});
  spriteMask->SetScale({kMaskWidth, height});
  if (!m_effectHold && Theme().FxKeepLongNote) {
    m_effectHold = FxManager::Instance().GetFx(Theme().FxKeepLongNote);
    m_effectHold->SetPosition(headObj->GetNode().WorldPosition());
    m_effectHold->Play();
  }
}

// The bar is drawn before the completion test, because SetupActiveHeight does nothing once the
// hold is complete. A tile 8 high completes at 7.1: a bar of 7 that grows by 0.2 is cut to 7.1 and
// finishes.
void NoteMulti::IncreaseActiveHeight(float addY) {
  const float full = heightInUnit - kCompleteMargin;
  cacheYHeight = std::min(cacheYHeight + addY, full);
  SetupActiveHeight();
  if (cacheYHeight < full) return;
  OnReleaseTouch();
  PostEvent(TonkaraEventID::KX_ExitNoteHold, m_indexColumn);
}

void NoteMulti::OnReleaseTouch() {
  if (std::exchange(isMoveComplete, true)) return;
  ReleaseHoldEffect(kHoldEffectLinger);
  m_gameController->IncreaseScore(m_tileData->score);
  headObj->SetActive(false);
  lineObj->SetActive(false);
  if (IsCircleStyle()) {
    noteNormal->SetActive(false);
    const Vec2 belowHead = headObj->GetNode().WorldPosition() - Vec2(0, 0.5f);
    // The tile goes away only when an effect plays in its place.
    if (FxManager::Instance().PlayOnce(Theme().EffectCompletedNoteLong, belowHead)) SetActive(false);
  } else {
    tailObj->SetActive(false);
    noteActived->SetSprite(Theme().NoteLongTapped);
  }
}

void NoteMulti::OnKeepTouchEnd() {
  ReleaseHoldEffect(kHoldEffectLinger);
  // Growth stops short of heightInUnit, so this passes only if the starting bar already covered
  // the tile, as 5 does on a tile 4 high, and the finger lifts before any growth.
  if (cacheYHeight >= heightInUnit) OnReleaseTouch();
  PostEvent(TonkaraEventID::KX_ExitNoteHold, m_indexColumn);
}

void NoteMulti::ReleaseHoldEffect(float delay) {
  // The member is cleared before the effect goes back, so a later OnDisable cannot return it a
  // second time or cut its linger short.
  ObjectFx* effect = std::exchange(m_effectHold, nullptr);
  if (!effect || !effect->GetNode().IsActive()) return;
  effect->Stop();
  FxManager::Instance().ReturnToPool(*effect, delay);
}

void NoteMulti::OnDisable() {
  ReleaseHoldEffect(0);
  // Pooled, it may already play somewhere else.
  if (ObjectFx* effect = m_effectTouch; effect && effect->GetNode().Parent() == &GetNode()) {
    FxManager::Instance().Detach(*effect);
  }
}

void NoteMulti::Update() {
  if (isActiveAuto && !isMoveComplete) IncreaseActiveHeight(m_gameController->FrameMovement());
  // The effect is placed by world position, so it is moved after the bar has grown to stay on the
  // head.
  if (m_effectHold) m_effectHold->SetPosition(headObj->GetNode().WorldPosition());
}

}  // namespace sonarra
