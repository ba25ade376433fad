/*
 * Turns the count of consumed tiles into stars, and stars into the speed of the tiles and the
 * pitch of the song. Reset must come first, as it derives the star thresholds and the base speed
 * that the rest reads. Score events then award stars during a pass, but the faster pace is held
 * back until the song has ended, so that it doesn't change in the middle of a pass. The ramps run
 * as routines that stand still while the game isn't being played.
 */
#include "gameplay/run/speed_game_controller.h"

#include <limits>

#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/frame_time.h"
#include "gameplay/hud/ui_main_game_controller.h"
#include "gameplay/level/song_music_data_model.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using Play = SonarraGamePlay;

namespace {

// Speed and pitch by the number of stars.
constexpr float m_speedTableNotes[] = {1, 1, 1, 1.2f, 1.2f, 1.4f, 1.6f};
constexpr float kEndlessStep = 0.1f;
constexpr float kEndlessRampSeconds = 0.5f;
constexpr float kMaxSpeedFactor = 10;
constexpr float kReferenceSecondsPerTile = 0.5f;
constexpr double kSongEndMargin = 0.2;
constexpr int kStarsOfOnePass = 3;

}  // namespace

void SpeedGameController::Awake() {
  RegisterListener(*this, TonkaraEventID::KX_OnIncreaseScore, &SpeedGameController::OnChangeTilesConsumed);
}

// Needs the song's tile list and music data to be loaded already, since thresholds and base speed
// come from them.
void SpeedGameController::Reset() {
  PrepareStarRecords();
  PrepareSpeedGameConfig();
  SetPitch(m_targetPitch = 1);
}

void SpeedGameController::PrepareStarRecords() {
  const int tiles = static_cast<int>(m_gameController.ListTilesData.size());
  // Rounds up, so that a star is never won before a full third: for 100 tiles the records are 34,
  // 67, 100, 134, 200 and 300. The last entry is a limit that won't be reached, there for the look
  // at the record after the current one.
  const auto thirds = [tiles](int count) { return (tiles * count + 2) / 3; };
  m_starRecords = {thirds(1), thirds(2), tiles, thirds(4), 2 * tiles, 3 * tiles, std::numeric_limits<int>::max()};
}

void SpeedGameController::PrepareSpeedGameConfig() {
  // Tiles move in world units, so the base speed is multiplied by the parent's vertical scale to
  // match their drawn size.
  speedFactor = Parent().Scale().y;
  m_baseRunSpeed = ConvertTilePerSec2Speed(GameManager::Instance().CurrentSongMusicData->TilePerSecond) * speedFactor;
  CurrentRunSpeed = m_baseRunSpeed;
  m_maxRunSpeed = kMaxSpeedFactor * m_baseRunSpeed;
  // Relative to half a second a tile: at 0.25 the ratio is 2.
  m_speedRatio = kReferenceSecondsPerTile / *Play::SECOND_PER_TILE;
}

float SpeedGameController::ConvertTilePerSec2Speed(float tilesPerSecond) {
  return Play::DEFAULT_SIZE_TILE_Y * tilesPerSecond;
}

float SpeedGameController::SpeedForStars(int stars) { return m_speedTableNotes[stars]; }

void SpeedGameController::SetPitch(float pitch) { SoundManager::Instance().ChangeSpeed(m_currentPitch = pitch); }

void SpeedGameController::OnChangeTilesConsumed() {
  const int stars = m_gameController.CurrentNumStar;
  const int consumed = *Play::NumTileConsumed;
  if (*CurrentRunSpeed >= m_maxRunSpeed || stars >= Play::MAX_SONG_STAR) return;
  // A star is due once the count reaches its record and while it is below the following one. With
  // 100 tiles and one star, 66 consumed gives nothing and 67 gives the second. One event awards at
  // most one star.
  if (m_starRecords[stars] <= consumed && consumed < m_starRecords[stars + 1]) IncreaseStar();
}

void SpeedGameController::IncreaseStar() {
  int& stars = GameManager::Instance().Song_CurrentStar;
  if (stars >= Play::MAX_SONG_STAR) return;
  // The song's count in GameManager leads and the run's copy follows; both must be up to date
  // before the star display reads them.
  m_gameController.CurrentNumStar = ++stars;
  m_uiController.ProcessShowStar();
}

// Sets the state of a finished first pass: for 100 tiles, 100 consumed, three stars and speed 1.2.
// Reset must have filled the records.
void SpeedGameController::SkipStar() {
  Play::NumTileConsumed = m_starRecords[kStarsOfOnePass - 1];
  m_gameController.CurrentNumStar = kStarsOfOnePass;
  m_uiController.ProcessShowStar();
  GameManager::Instance().Song_CurrentStar += kStarsOfOnePass;
  ChangeSpeedByCurrentStar();
}

// Gives each star an equal share of the bar and fills the current share by the tiles between two
// records. In the tutorial, with 100 tiles, one star and 50 consumed, that is (1 + 16/33) / 3, or
// about 0.49.
float SpeedGameController::GetCurrentPercentSong() const {
  const int marks = *GameManager::IsPlayingTutorialSong ? kStarsOfOnePass : Play::MAX_SONG_STAR;
  const int stars = m_gameController.CurrentNumStar;
  if (stars >= marks) return 1;
  const int from = stars > 0 ? m_starRecords[stars - 1] : 0;
  return (stars + static_cast<float>(*Play::NumTileConsumed - from) / (m_starRecords[stars] - from)) / marks;
}

// The handle lets FinishSongEnd cut the wait short.
void SpeedGameController::LastNoteCompleted() { m_songEnd = StartRoutine(IEWaitSongEnd()); }

engine::Routine SpeedGameController::IEWaitSongEnd() {
  const SoundManager& sound = SoundManager::Instance();
  while (sound.GetCurrentSongLength() - sound.GetCurrentSongTime() > kSongEndMargin) co_await engine::NextFrame();
  OnSongEnded();
}

// The check and the stop keep a song's end from being handled twice, once by the wait and once
// from here.
void SpeedGameController::FinishSongEnd() {
  if (!m_songEnd.IsRunning()) return;
  m_songEnd.Stop();
  OnSongEnded();
}

void SpeedGameController::OnSongEnded() {
  m_isCompletedSong = true;
  // The song is paused before its pitch changes, so the jump isn't heard.
  SoundManager::Instance().SetPauseSong(true);
  ChangeSpeedByCurrentStar();
}

void SpeedGameController::ChangeSpeedByCurrentStar() {
  const int stars = m_gameController.CurrentNumStar;
  // Without a star the base speed set by Reset stays.
  if (stars <= 0) return;
  // The factor is applied to the base speed, not the current one, so repeated calls don't add up:
  // five stars always give 1.4 times the base.
  CurrentRunSpeed = m_targetSpeed = m_baseRunSpeed * SpeedForStars(stars);
  SetPitch(m_targetPitch = SpeedForStars(stars));
}

// Calls must alternate. A second true in a row would save the 0 set by the first, and the tiles
// would then stay still after the false.
void SpeedGameController::ChangeSpeedBigNote(bool isNoteBig) {
  if (isNoteBig) m_speedBeforeBigNote = *CurrentRunSpeed;
  CurrentRunSpeed = isNoteBig ? 0 : m_speedBeforeBigNote;
}

void SpeedGameController::IncreaseGameSpeed(float startSpeed, float targetS, float duration) {
  m_targetSpeed = std::min(targetS, m_maxRunSpeed);
  if (startSpeed >= m_targetSpeed) return;
  StartRoutine(IncreasingSpeed(duration));
  m_speedRatio = *CurrentRunSpeed / m_baseRunSpeed * kReferenceSecondsPerTile / *Play::SECOND_PER_TILE;
}

engine::Routine SpeedGameController::IncreasingSpeed(float duration) {
  // The starting values are read once, so the ramp stays even although CurrentRunSpeed changes on
  // the way.
  const float fromSpeed = *CurrentRunSpeed;
  const float fromPitch = m_currentPitch;
  for (float share = 0; share < 1;) {
    co_await engine::NextFrame();
    // The share grows only during play, so a pause holds the ramp where it is. With a duration of
    // 0.5, a frame of 0.1 seconds adds 0.2; a duration of 0 jumps to the target in the next
    // playing frame.
    if (m_gameController.IsPlayingGame())
      share = duration > 0 ? std::min(1.0f, share + engine::Time::Delta() / duration) : 1;
    CurrentRunSpeed = engine::Lerp(fromSpeed, m_targetSpeed, share);
    SetPitch(engine::Lerp(fromPitch, m_targetPitch, share));
  }
}

void SpeedGameController::ChangeSpeedEndlessMode() {
  const int tiles = *Play::CountListTileData;
  // Holds when the count is one short of a full pass, for 100 tiles at 399 for instance, and only
  // once all stars are won.
  if (m_gameController.CurrentNumStar != Play::MAX_SONG_STAR || *Play::NumTileConsumed % tiles != tiles - 1) return;
  m_targetPitch = m_currentPitch * (1 + kEndlessStep);
  StartRoutine(WaitCompletedSong(*CurrentRunSpeed * (1 + kEndlessStep)));
}

engine::Routine SpeedGameController::WaitCompletedSong(float targetSpeed) {
  co_await engine::Until([this] { return m_isCompletedSong; });
  m_isCompletedSong = false;
  IncreaseGameSpeed(*CurrentRunSpeed, targetSpeed, kEndlessRampSeconds);
}

engine::Routine SpeedGameController::SmoothIncreasingSpeed(float startSpeed, float targetSpeed, float duration,
                                                           float timeStep) {
  // From 2 to 4 in one second with a timeStep of 0.1, a step is 0.2 and the target is reached in
  // ten. The loop doesn't run when the target isn't above the start, and steps taken outside play
  // change nothing.
  const float step = (targetSpeed - startSpeed) / duration * timeStep;
  while (step > 0 && *CurrentRunSpeed < targetSpeed) {
    if (m_gameController.IsPlayingGame()) CurrentRunSpeed = std::min(*CurrentRunSpeed + step, targetSpeed);
    co_await engine::Seconds(timeStep);
  }
}

}  // namespace sonarra
