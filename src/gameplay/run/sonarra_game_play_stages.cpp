/*
 * Carries a run through its stages: the start, play, app pauses, failure, revive, and what follows
 * a finished pass. CurrentGameStage is the state these methods share; timed sequences are routines
 * that change it between their waits. After a pass's last tile two routines run side by side: one
 * here picks the next step by the stars won, the other, in the speed controller, waits for the
 * song to end. A revive takes two calls: ContinueGame sets the stage, then StartGame sets play
 * going again.
 */
#include <fmt/core.h>

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "battle/stage/battle_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "engine/frame_time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "gameplay/hud/ui_main_game_controller.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/run/main_game_scene_manager.h"
#include "gameplay/run/run_pop_ups.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/run/speed_game_controller.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/themes_in_game_controller.h"
#include "gameplay/tiles/note_simple.h"

namespace sonarra {

using engine::Routine;
using engine::Seconds;
using enum SonarraGamePlay::GameStage;

namespace {

constexpr int kStartColumn = 2;
constexpr double kIgnoredPause = 0.1;
constexpr int kBlinks = 5;
constexpr float kBlinkStep = 0.08f;
constexpr float kPullBackSeconds = 0.3f;
constexpr int kMostStarsForRevive = 2;
// The star counts at which the three passes end.
constexpr int kFirstPassStars = 3;
constexpr int kSecondPassStars = 5;
// Between the end of the first pass and the crown offer, in two steps.
constexpr float kBeforeCrownOffer = 2;

Routine Blink(NoteSimple* note) {
  for (int step = 0; step < 2 * kBlinks; ++step) {
    note->DisplayNoteView(step % 2 == 1);
    co_await Seconds(kBlinkStep);
  }
}

// The middle of the column under x; a touch beyond the last column shows in the middle of the screen.
float ColumnCenterAt(float x) {
  for (int column = 0; column < SonarraGamePlay::TILE_COLUMN; ++column) {
    // The right edges of the columns lie at -1, 0, 1 and so on times OFFSET_POSITION. An x of half
    // an offset passes the edges of columns 0 and 1 and falls in column 2; an x right on an edge
    // counts for the column to its left.
    if (x <= (column - 1) * SonarraGamePlay::OFFSET_POSITION) return SonarraGamePlay::ColumnX(column);
  }
  return 0;
}

}  // namespace

void SonarraGamePlay::SetupNoteStart() {
  m_noteStart->SetupGameController(*this);
  m_noteStart->GetNode().SetPosition({ColumnX(kStartColumn), *PerfectPositionY});
  // An online battle hides the start tile, so there the run has to be started by another caller of
  // StartGame, such as the countdown.
  m_noteStart->SetActive(!*BattleManager::IsBattleOnline);
}

void SonarraGamePlay::SetupThemes() { m_themesController->Initialize(); }

const ThemesInGameDataModel* SonarraGamePlay::CurrentThemes() const { return m_themesController->CurrentThemes(); }

// Starts a fresh run from Initialized or takes up a halted one from Continue. The startTime
// matters only in the second case, where kAtNextTile stands for the start time of the next tile to
// press.
void SonarraGamePlay::StartGame(float startTime) {
  if (CurrentGameStage == Initialized) {
    m_noteStart->SetActive(false);
    m_themesController->OnHitStartGame(m_noteStart->Position());
    m_uiController->ChangeUIGameRunning(true);
    TrackingManager::Instance().LogEvent(TrackingEventName::GAME_START_THEME, std::to_string(CurrentThemes()->ID));
  } else if (CurrentGameStage == Continue) {
    // Continue is also reached through OnApplicationPause, which doesn't turn the shield on, hence
    // the check.
    if (m_isInShieldMode) m_uiController->SetupContinueStatus();
    // Before a pass's first tile there is no song to go on with: that tile will start it.
    if (const NoteSimple* next = FirstClickable(); next && !next->IsFirstNote()) {
      SoundManager::Instance().ResumeSong(std::abs(startTime - kAtNextTile) > 1e-6f ? startTime
                                                                                    : next->Data().startTime);
    } else {
      // The wait for the finished pass's song may still be on. Settling it now pauses the song and
      // sets the new speed, so that it can't pause the next pass's song later.
      m_speedController->FinishSongEnd();
    }
  }
  // Any other stage becomes Playing, even one that took neither branch above.
  if (CurrentGameStage != Listening) CurrentGameStage = Playing;
}

// Counts down to zero inclusive: a delay of 3 shows 3, 2, 1 and 0 for a second each, then "Start"
// for one more, so StartGame runs after five seconds. A negative delay goes straight to "Start".
Routine SonarraGamePlay::WaitToStartGame(float delay) {
  for (; delay >= 0; --delay) {
    m_uiController->DisplayStart(fmt::format("{}", delay));
    co_await Seconds(1);
  }
  m_uiController->DisplayStart("Start");
  co_await Seconds(1);
  m_uiController->OffTextStart();
  StartGame(kAtNextTile);
}

void SonarraGamePlay::StartAutoPlayMusic() {
  GameManager::Instance().ClearButtonBackAction();
  // Has to come before PlaySong, because finishing a pending song end pauses the song.
  m_speedController->FinishSongEnd();
  SoundManager::Instance().PlaySong(ListTilesData.front().startTime);
}

// Leaving the app during play moves the run to Continue. On return, a gap under kIgnoredPause
// seconds, say 0.05, puts it straight back to Playing; after 0.1 or more it stays in Continue
// until StartGame is called.
void SonarraGamePlay::OnApplicationPause(bool paused) {
  SoundManager& sound = SoundManager::Instance();
  if (paused) {
    if (CurrentGameStage == Playing) {
      CurrentGameStage = Continue;
      timeBetweenPause = engine::Time::SinceStartup();
      // Tiles can be moving while no song plays, as before a pass's first tile; a short pause must
      // not start one then.
      m_wasSongPlaying = sound.IsSongPlaying();
    }
    return sound.SetPauseSong(true);
  }
  // The time is taken out whatever the outcome, so one pause can't be measured twice.
  const std::optional<double> since = std::exchange(timeBetweenPause, std::nullopt);
  if (CurrentGameStage != Continue || !since || engine::Time::SinceStartup() - *since >= kIgnoredPause) return;
  CurrentGameStage = Playing;
  if (m_wasSongPlaying) sound.SetPauseSong(false);
}

void SonarraGamePlay::PauseGame() {
  // Otherwise the sequence after a pass could still end the run or offer crowns once the stage is
  // GameOver.
  m_passEnd.Stop();
  CurrentGameStage = GameOver;
  SoundManager::Instance().SetPauseSong(true);
}

bool SonarraGamePlay::CanContinue() const {
  return GameManager::Instance().Song_CurrentScore != 0 && CurrentNumStar <= kMostStarsForRevive;
}

// Leaves the run waiting in Continue with the shield on; tiles and song go on at the next
// StartGame. ResetGame sets NumContinue to 1, so the first revive makes it 2.
void SonarraGamePlay::ContinueGame() {
  TimeShieldCountdown = GameConfig::CONTINUE_TIME_SHIELD;
  m_isInShieldMode = true;
  CurrentGameStage = Continue;
  ++NumContinue;
  _dynamicObject->SetActive(true);
}

void SonarraGamePlay::Fail() {
  CurrentGameStage = GameOver;
  SoundManager::Instance().SetPauseSong(true);
  SoundManager::Instance().PlaySound(SoundManager::ERROR_PIANO);
}

// Slides the whole container, and with it all its tiles, until the note's bottom is
// PERFECT_POSITION_TILE tile heights above the bottom of the screen. If the screen ended at -10, a
// tile were 4 high, the factor 1 and the note's bottom at -12, the shift would be 6 upwards.
void SonarraGamePlay::PullBack(const NoteSimple& note) {
  engine::Node& container = poolContainer->GetNode();
  const float shift = bottomOfScreenPosition + DEFAULT_SIZE_TILE_Y * PERFECT_POSITION_TILE - note.GetBottomPosition();
  tween::MoveWorld(container, container.WorldPosition() + engine::Vec2(0, shift), kPullBackSeconds);
}

// Shows a copy of m_notePressWrong blinking in the touched column, then pulls the tiles back to
// the one that should have been pressed. Blinking, gap and pull take 0.8, 0.1 and 0.3 seconds, so
// the game over event comes after about 1.2.
Routine SonarraGamePlay::EndGameByPressWrong(engine::Vec2 touchPos) {
  Fail();
  NoteSimple* ghost = m_notePressWrong->GetNode().Copy().Get<NoteSimple>();
  ghost->SetUp(*this, m_notePressWrong->Data(), m_notePressWrong->GetNode().Position().y, 0);
  // SetUp has just placed the copy in column 0, so the move to the touched column must follow it.
  ghost->GetNode().SetX(ColumnCenterAt(touchPos.x));
  ghost->ChangeThemes(*CurrentThemes(), nullptr);
  ghost->MarkAsWrong();
  co_await Blink(ghost);
  ghost->Reset();
  ghost->GetNode().Destroy();
  co_await Seconds(0.1);
  // GetNoteNeedTouch gives null when there are no active tiles, so this relies on at least one
  // being in the list.
  PullBack(*GetNoteNeedTouch());
  co_await Seconds(kPullBackSeconds);
  ProcessEndGame();
}

Routine SonarraGamePlay::EndGameByMissing(NoteSimple* noteDie) {
  Fail();
  // The pull runs while the note blinks: its 0.3 seconds end well within the 0.8 of blinking, so
  // no further wait is needed.
  PullBack(*noteDie);
  co_await Blink(noteDie);
  ProcessEndGame();
}

void SonarraGamePlay::ProcessEndGame() {
  CurrentGameStage = GameOver;
  PostEvent(TonkaraEventID::KX_GameOver);
}

void SonarraGamePlay::CheckPassCompleted(const NoteSimple& pressed) {
  if (pressed.IsLastNote()) m_isLastNotePressed = true;
  // The last tile may have been pressed before its twin, and the pass's last star comes with that one.
  const NoteSimple* next = FirstClickable();
  // The pass is over when nothing clickable is left or the next clickable tile opens a new pass.
  // Until then the flag stays set for a later press; clearing it afterwards makes a pass complete
  // once.
  if (!m_isLastNotePressed || (next && !next->IsFirstNote())) return;
  m_isLastNotePressed = false;
  LastNoteCompleted();
}

void SonarraGamePlay::LastNoteCompleted() {
  m_speedController->LastNoteCompleted();
  // The handle is kept so that PauseGame can stop the sequence.
  m_passEnd = StartRoutine(ProcessEndGameAfterSongCompleted());
}

// Chooses by the stars held when the pass ends: the tutorial or a full count ends the run, five
// stars start the faster third pass, three lead to the crown offer. With any other count nothing
// happens here.
Routine SonarraGamePlay::ProcessEndGameAfterSongCompleted() {
  if (*GameManager::IsPlayingTutorialSong || CurrentNumStar == MAX_SONG_STAR) {
    co_await Seconds(GameConfig::TIME_BETWWEN_SONG);
    GameManager::IsPlayingTutorialSong = false;
    m_sceneController->EndGame();
  } else if (CurrentNumStar == kSecondPassStars) {
    co_await Seconds(GameConfig::TIME_BETWWEN_SONG);
    _startSpeedModeFx->Play();
    m_speedController->ChangeSpeedByCurrentStar();
  } else if (CurrentNumStar == kFirstPassStars) {
    co_await Seconds(kBeforeCrownOffer);
    // From here the offer depends on the stage staying Paused: both the pop-up and
    // StartChallengeMode check it, so a stage set meanwhile, such as GameOver, cancels the offer.
    CurrentGameStage = Paused;
    co_await Seconds(kBeforeCrownOffer);
    const auto offerCrowns = engine::Bind(*this, &SonarraGamePlay::CreatePopupChallengeMode);
    // A false result means the callback won't come, so the offer is made directly; without that
    // the run would stay in Paused.
    if (!AdsManager::Instance().InterstitialForceShow(offerCrowns, AdsManager::SONG_COMPLETED, true, 1, 0, true)) {
      CreatePopupChallengeMode();
    }
  }
}

// An upper figure for three full passes, in seconds. For a 60 second song the passes take 60, 50
// and about 42.9 at speeds 1, 1.2 and 1.4, and the waits are added to that.
double SonarraGamePlay::LongestRun(double songSeconds) {
  // The waits up to and in the crown offer, then after the second and the third pass.
  double seconds = 2 * kBeforeCrownOffer + UIPopUpChallengeMode::m_timeClose + 2 * GameConfig::TIME_BETWWEN_SONG;
  for (const int stars : {0, kFirstPassStars, kSecondPassStars}) {
    seconds += songSeconds / SpeedGameController::SpeedForStars(stars);
  }
  return seconds;
}

void SonarraGamePlay::CreatePopupChallengeMode() {
  // A battle may have been decided while the ad was up.
  if (CurrentGameStage == Paused) m_sceneController->CreatePopupChallengeMode();
}

void SonarraGamePlay::StartChallengeMode(engine::Vec2 hitPos) {
  if (CurrentGameStage != Paused) return;
  _startSpeedModeFx->Play();
  m_themesController->OnHitNoteSpecial(hitPos, false);
  m_themesController->ResetBackground();
  // If the song of the first pass hasn't ended yet, its pending wait would pause the song in the
  // middle of the next pass.
  m_speedController->FinishSongEnd();
  CurrentGameStage = Playing;
}

// Mode 1 begins as if the first pass had been played: three stars, all its tiles consumed and
// three points a tile, so 300 for 100 tiles. It needs PrepareNewGame first, which sets the star
// records and the tile count.
void SonarraGamePlay::ChangeModeGame(int mode) {
  if (mode != 1) return;
  m_noteStart->ChangeEndlessNote();
  m_speedController->SkipStar();
  IncreaseScore(kFirstPassStars * *CountListTileData);
}

const LevelDataModel& SonarraGamePlay::CurrentLevelData() const { return m_levelLoader->LevelData; }

float SonarraGamePlay::GetSpeedRatio() const { return m_speedController->GetSpeedRatio(); }

void SonarraGamePlay::ChangeSpeedBigNote(bool isNoteBig) { m_speedController->ChangeSpeedBigNote(isNoteBig); }

float SonarraGamePlay::GetCurrentSongPercent() const { return m_speedController->GetCurrentPercentSong(); }

float SonarraGamePlay::GetCurrentSongPercentChallenge() const {
  // NumTileConsumed runs on over the passes, so the share is held at 1 from the end of the first
  // one.
  return std::min(1.0f, static_cast<float>(*NumTileConsumed) / *CountListTileData);
}

// With 100 tiles, 3 stars and 120 tiles consumed, the fourth star is due at 134, so 14 remain.
// Gives -1 for no stars or a count above the maximum.
int SonarraGamePlay::GetNumTileTillNextStar(int currentStar) const {
  if (currentStar < 1 || currentStar > MAX_SONG_STAR) return -1;
  return m_speedController->StarRecord(currentStar) - *NumTileConsumed;
}

void SonarraGamePlay::SetGlobalScale(engine::Node& objTransform, engine::Vec2 globalScale) {
  // At local scale 1 the world scale is that of the parents alone, which is what to divide by: for
  // parents scaled by 2 and a wanted 3, the local scale becomes 1.5.
  objTransform.SetScale(1);
  objTransform.SetScale(globalScale / objTransform.WorldScale());
}

}  // namespace sonarra
