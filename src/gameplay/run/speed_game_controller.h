#pragma once

#include <array>

#include "engine/scene/component.h"

namespace sonarra {

class SonarraGamePlay;
class UIMainGameController;

// Awards stars by the tiles consumed, and speeds up tiles and song together between passes.
class SpeedGameController : public engine::Component {
 public:
  // World units a second.
  static inline engine::AppLocal<float> CurrentRunSpeed{0};

  SpeedGameController(SonarraGamePlay& gameController, UIMainGameController& uiController)
      : m_gameController(gameController), m_uiController(uiController) {}

  void Reset();
  void PrepareNewGame() { Reset(); }
  void IncreaseStar();
  void SkipStar();
  // The tiles consumed at which the star after that many is won.
  int StarRecord(int stars) const { return m_starRecords[stars]; }
  // For the star bar, from 0 to 1.
  float GetCurrentPercentSong() const;

  // Waits for the song to play out, then pauses it and speeds up.
  void LastNoteCompleted();
  // The same at once, for a song that was interrupted and will never get there. Nothing when no such wait is on.
  void FinishSongEnd();
  void ChangeSpeedByCurrentStar();
  float GetSpeedRatio() const { return m_speedRatio; }
  float SpeedFactor() const { return speedFactor; }
  static float ConvertTilePerSec2Speed(float tilesPerSecond);
  // Of tiles and song, for a pass begun with that many stars.
  static float SpeedForStars(int stars);

  // Stops the tiles, or lets them go on as they were.
  void ChangeSpeedBigNote(bool isNoteBig);
  // Ramps speed and pitch to their targets.
  void IncreaseGameSpeed(float startSpeed, float targetS, float duration);
  // A tenth faster for each pass after the last crown.
  void ChangeSpeedEndlessMode();
  engine::Routine SmoothIncreasingSpeed(float startSpeed, float targetSpeed, float duration, float timeStep);

 protected:
  void Awake() override;

 private:
  void PrepareStarRecords();
  void PrepareSpeedGameConfig();
  void OnChangeTilesConsumed();
  void OnSongEnded();
  void SetPitch(float pitch);
  engine::Routine IEWaitSongEnd();
  engine::Routine IncreasingSpeed(float duration);
  engine::Routine WaitCompletedSong(float targetSpeed);

  SonarraGamePlay& m_gameController;
  UIMainGameController& m_uiController;
  std::array<int, 7> m_starRecords{};
  engine::RoutineHandle m_songEnd;
  float speedFactor = 1;
  float m_baseRunSpeed = 0.75f;
  float m_maxRunSpeed = 3;
  float m_targetSpeed = 10;
  float m_speedBeforeBigNote = 0;
  float m_speedRatio = 1;
  float m_currentPitch = 1;
  float m_targetPitch = 1;
  bool m_isCompletedSong = false;
};

}  // namespace sonarra
