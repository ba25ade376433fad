/*
 * Runs one frame of the tile game: it reads the touches, moves the tiles down, and presses or
 * fails those that got past the lower edge. Touches come first, so a held tile grows by the
 * distance of the frame before. The search for the next tile and the search for missed ones both
 * rely on m_listNoteActive being ordered lowest first. Accepted touches and automatic presses meet
 * in Press, while a wrong tap or a miss starts a routine that ends the run.
 */
#include "gameplay/run/sonarra_game_play.h"

#include "ads/analytics/tracking_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_config.h"
#include "core/config/list_extension.h"
#include "core/config/zb_game_config.h"
#include "core/events/event_dispatcher.h"
#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/tween/animator.h"
#include "gameplay/hud/ui_main_game_controller.h"
#include "gameplay/run/speed_game_controller.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/themes_in_game_controller.h"
#include "gameplay/tiles/note_multi.h"

namespace sonarra {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using enum SonarraGamePlay::GameStage;

namespace {

// From the perfect line: either side of it for a perfect, and up to here for a great.
constexpr float kPerfectReach = SonarraGamePlay::DEFAULT_SIZE_TILE_Y / 4;
// With tiles 4.8 high this is 2.4 units, against 1.2 for a perfect.
constexpr float kGreatReach = SonarraGamePlay::DEFAULT_SIZE_TILE_Y / 2;
constexpr int kPerfect = 3;
constexpr int kGreat = 2;
constexpr int kEarly = 1;

// Between these run speeds a touch comes to reach downwards, so that a fast tile just past the finger is still caught.
constexpr float startSpeedToOverlap = 10;
constexpr float maxSpeedOverlapRect = 35;
constexpr float maxRectTouch = SonarraGamePlay::DEFAULT_SIZE_TILE_Y;

constexpr engine::Key kColumnKeys[] = {engine::Key::D, engine::Key::F, engine::Key::J, engine::Key::K};

// Gives the lower end of the line that a touch is tested along. Up to speed 10 it reaches no
// further down than the finger; at 22.5 the share is 0.5 and it reaches 2.4 units down; from 35 on
// it stays at a full tile, 4.8.
Vec2 DiagonPointYWithSpeedNote(Vec2 touch) {
  const float share =
      (*SpeedGameController::CurrentRunSpeed - startSpeedToOverlap) / (maxSpeedOverlapRect - startSpeedToOverlap);
  // The small step sideways keeps the line from shrinking to a single point when the share is 0.
  return {touch.x + 0.001f, touch.y - maxRectTouch * engine::Clamp01(share)};
}

}  // namespace

void SonarraGamePlay::Awake() {
  DefineVariablesForNewGame();
  RegisterListener(*this, TonkaraEventID::KX_LoadSongCompleted, &SonarraGamePlay::PrepareNewGame);
  RegisterListener(*this, TonkaraEventID::KX_GameOver, [] { IsEndGame = true; });
}

void SonarraGamePlay::DefineVariablesForNewGame() {
  IsEndGame = false;
  bottomOfScreenPosition = -engine::Camera::OrthographicSize();
  // The line lies one tile height above the lower edge: with an orthographic size of 10 the edge
  // is at -10 and the line at -5.2.
  PerfectPositionY = bottomOfScreenPosition + DEFAULT_SIZE_TILE_Y;
  fxWave->GetNode().SetWorldPosition({0, *PerfectPositionY});
  for (int column = 0; column < TILE_COLUMN; ++column) {
    // The columns are centred on 0, at -4.05, -1.35, 1.35 and 4.05, and each key acts as a finger
    // in its own column.
    engine::Input::MapKeyToTouch(*this, kColumnKeys[column], {ColumnX(column), *PerfectPositionY + kKeyHeight});
  }
}

void SonarraGamePlay::Start() {
  m_isFirstTime = GameManager::Instance().IsFirstTime;
  if (m_isFirstTime) TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_START);
  SoundManager::Instance().UpdateMusicLatency();
  SetupNoteStart();
}

void SonarraGamePlay::Update() {
  OnProcessInputControl();
  // Cleared after the touches have used it and before the stage check, so FrameMovement gives 0 in
  // stages where nothing moves.
  cacheDeltaMove = 0;
  if (CurrentGameStage != Playing && CurrentGameStage != Listening) return;
  CountdownShield();
  MoveNote();
  // A miss has just started the end of the run, so no new tiles are made in that frame.
  if (CheckMissingNote()) return;
  CheckGenerateNewTile();
  TrackingFirstUserStart();
}

void SonarraGamePlay::OnProcessInputControl() {
  for (const Touch& touch : engine::Input::Touches()) {
    // A touch on the UI is left out here, so pressing a button can't count as a wrong tap.
    if (touch.onUi) continue;
    if (touch.phase == TouchPhase::Began) {
      OnTouchBegan(touch);
    } else if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
      OnHoldTouch(touch.fingerId);
    } else {
      ResetTouch(touch.fingerId);
    }
  }
}

void SonarraGamePlay::OnTouchBegan(const Touch& touch) {
  const Vec2 point = engine::Camera::ScreenToWorld(touch.position);
  const auto* hit = engine::BoxCollider::Linecast(point, DiagonPointYWithSpeedNote(point), LayersMask::TileNote);
  NoteSimple* note = hit ? hit->GetNode().Get<NoteSimple>() : nullptr;
  // The start tile takes its press before any stage is looked at, and gets no position with it.
  if (note == m_noteStart) return note->OnPress(&touch, std::nullopt);

  if (CurrentGameStage == Continue) {
    // A tile that can't be pressed now is no place for the song to go on from.
    StartGame(note && CanTouchNote(*note) ? note->Data().startTime : kAtNextTile);
  } else if (!note && CurrentGameStage == Playing && !m_isInShieldMode && CheckGameOver(point)) {
    // CheckGameOver comes last in the condition because it also records the tile that was missed,
    // which must not happen under a shield or outside play.
    StartRoutine(EndGameByPressWrong(point));
  }
  // The stage is read afresh: if StartGame has set it to Playing, the touch that resumed the song
  // also presses the tile under it.
  if (note && CurrentGameStage == Playing && CanTouchNote(*note)) Press(*note, &touch, point, point);
}

// The touch may be null, as it is for an automatic press while the first finger is busy. Long
// tiles also get the point from which their hold is drawn.
void SonarraGamePlay::Press(NoteSimple& note, const Touch* touch, Vec2 position, Vec2 holdFrom) {
  if (note.Data().IsSpecial) m_themesController->ChangeFxByNoteSpecial(note.Position(), true);
  note.OnPress(touch, position);
  if (auto* held = dynamic_cast<NoteMulti*>(&note)) held->OnShowUIWhenPress(holdFrom);
}

// The lowest tile not yet pressed, or its neighbour in the list when that one is of a pair.
bool SonarraGamePlay::CanTouchNote(const NoteSimple& note) const {
  const auto next = std::ranges::find_if(m_listNoteActive, &NoteSimple::IsClickable);
  if (next == m_listNoteActive.end() || !note.IsClickable()) return false;
  // With a pair A, B in the list, B may be pressed while A is still open, and A stays the first
  // clickable one afterwards. The end check has to come before next[1] is read.
  return *next == &note || ((*next)->Data().IsDual() && next + 1 != m_listNoteActive.end() && next[1] == &note);
}

// Only a miss in the row of the next tile ends the run.
bool SonarraGamePlay::CheckGameOver(Vec2 touchPos) {
  NoteSimple* next = FirstClickable();
  const bool isInItsRow = next && touchPos.y >= next->GetBottomPosition() && touchPos.y <= next->GetTopPosition();
  // Cleared when the tap was outside the row, so no tile from an earlier tap is left behind.
  m_notePressWrong = isInItsRow ? next : nullptr;
  return isInItsRow;
}

void SonarraGamePlay::CacheTouchForNote(const Touch& touch, NoteMulti& multi) {
  // A finger holds one tile at a time. Its old hold is ended first, which keeps the lookups by
  // finger unambiguous.
  ResetTouch(touch.fingerId);
  dicTouch.push_back({touch.fingerId, &multi});
}

void SonarraGamePlay::OnHoldTouch(int fingerId) {
  const Hold* hold = FindBy(dicTouch, fingerId, &Hold::fingerId);
  if (!hold) return;
  // cacheDeltaMove still has the previous frame's distance here, because touches are handled
  // before MoveNote.
  hold->note->IsMoveComplete() ? ResetTouch(fingerId) : hold->note->IncreaseActiveHeight(cacheDeltaMove);
}

void SonarraGamePlay::ResetTouch(int fingerId) {
  const auto hold = std::ranges::find(dicTouch, fingerId, &Hold::fingerId);
  if (hold == dicTouch.end()) return;
  // The tile is copied out because erasing invalidates the iterator. The entry goes before the
  // tile is told, so a call back into this list no longer finds the hold.
  NoteMulti* note = hold->note;
  dicTouch.erase(hold);
  note->OnKeepTouchEnd();
}

void SonarraGamePlay::CountdownShield() {
  // The time is taken off inside the condition, and the first test keeps it from running down
  // without a shield.
  if (!m_isInShieldMode || (TimeShieldCountdown -= engine::Time::Delta()) > 0) return;
  m_isInShieldMode = false;
  m_uiController->DisableShield();
}

void SonarraGamePlay::MoveNote() {
  const double distance = *SpeedGameController::CurrentRunSpeed * engine::Time::SmoothDelta();
  // At run speed 10, a frame of 0.02 seconds and a speed factor of 2, the tiles move 0.1 units.
  // All of them move by the same amount, so the gaps between them are kept.
  cacheDeltaMove = static_cast<float>(distance / m_speedController->SpeedFactor());
  for (const NoteSimple* note : m_listNoteActive) note->GetNode().SetY(note->GetNode().Position().y - cacheDeltaMove);
}

// True when a miss has ended the run.
bool SonarraGamePlay::CheckMissingNote() {
  for (NoteSimple* note : m_listNoteActive) {
    if (note->GetFinish()) continue;
    // The list runs from the lowest tile up, so the first one still above the edge ends the
    // search.
    if (bottomOfScreenPosition <= note->GetTopHeightForPass()) break;
    // While listening, under a shield or in auto-play, a tile that got past is pressed for the
    // player instead, and the loop goes on to the next.
    if (CurrentGameStage == Playing && !m_isInShieldMode && !ZBGameConfig::Instance().DebugConfig.IsAutoPlay) {
      StartRoutine(EndGameByMissing(note));
      return true;
    }
    // In the name of the first finger, unless that is busy holding a tile of its own.
    const Touch firstFinger{.phase = TouchPhase::Cancelled};
    // Handing over a busy finger could end the hold it has, since CacheTouchForNote releases a
    // finger's old tile before it stores the new one.
    const bool isBusy = FindBy(dicTouch, firstFinger.fingerId, &Hold::fingerId);
    Press(*note, isBusy ? nullptr : &firstFinger, note->Position(), {0, note->GetTopHeightForPass()});
  }
  return false;
}

void SonarraGamePlay::IncreaseScore(float posY) {
  if (CurrentGameStage == Listening) return;
  fxWave->Play("Wave");
  const float line = *PerfectPositionY;
  const bool isPerfect = posY >= line - kPerfectReach && posY <= line + kPerfectReach;
  // With the line at -5.2, a perfect lies between -6.4 and -4.0 and a great reaches up to -2.8;
  // anything higher is early. A press below the perfect band also counts as a great, never as
  // early.
  const int quality = isPerfect ? kPerfect : posY <= line + kGreatReach ? kGreat : kEarly;
  *NumPerfectTiles += quality == kPerfect;
  *NumGreatTiles += quality == kGreat;
  // Even a great breaks the combo.
  CurrentPerfectComboCount = isPerfect ? *CurrentPerfectComboCount + 1 : 0;
  GameManager::Instance().Song_CurrentScore += quality;
  PostEvent(TonkaraEventID::KX_OnIncreaseScore, quality);
}

// The argument's type picks the overload: an int adds that many points, while a float is judged as
// a height. This one leaves the combo and the tile counters alone, and ignores negative amounts.
void SonarraGamePlay::IncreaseScore(int _score) {
  if (_score < 0 || CurrentGameStage == Listening) return;
  GameManager::Instance().Song_CurrentScore += _score;
  PostEvent(TonkaraEventID::KX_OnIncreaseScore);
}

void SonarraGamePlay::TileFinished() {
  ++*NumTileConsumed;
  // Outside the tutorial song, one finished tile ends the tutorial, so the next failure takes the
  // normal way in MainGameSceneManager::OnGameOver.
  if (!*GameManager::IsPlayingTutorialSong) IsTutorialFirstGame = false;
}

void SonarraGamePlay::TrackingFirstUserStart() {
  // Update gets here only while tiles are moving, so time spent waiting or paused doesn't count.
  // Clearing m_isFirstTime below makes this a single report.
  if (!m_isFirstTime || (m_timeCountFirstTime += engine::Time::Delta()) < GameConfig::TIME_USER_START) return;
  m_isFirstTime = false;
  TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_USER_START);
  GameManager::Instance().IsFirstUserStart = true;
}

}  // namespace sonarra
