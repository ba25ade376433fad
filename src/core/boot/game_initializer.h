#pragma once

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace sonarra {

// Brings the managers up behind a loading bar, gives the services a bounded time to answer, and opens the home scene.
class ZB_GameInitializer : public engine::Component {
 public:
  static constexpr float TIME_STEP_WAITING = 0.2f;
  static constexpr float TIME_LOADING_ANIMATION = 0.4f;

  // The bar never moves back.
  virtual void UpdateLoadingPercent(float percent);

  engine::Routine IEWaitAdsSDKInitialize();
  engine::Routine IEWaitRemoteConfig();
  engine::Routine IEShowAppOpenAds();
  engine::Routine IEWaitMusicGameDataReady();
  engine::Routine IEWaitConsentCheck();
  void IOSCheckATTracking() {}

 protected:
  // Start-up, the scene load and the waits go on under an app-open ad; the scene that follows pauses under it.
  void OnEnable() override { engine::App::Current().KeepRunningUnderCovers(); }
  void OnDisable() override { engine::App::Current().StopRunningUnderCovers(); }
  void Start() override;
  virtual engine::Routine IEWaitToStartGame();

  static bool HasJoinedBefore();
  // Gives the home scene once it is loaded and the services have had their time, still held back.
  engine::Task<std::shared_ptr<engine::SceneLoad>> PrepareMenuHome();
  engine::Routine PrepareFirstGame();

 private:
  friend struct SplashLayout;

  engine::Routine StartGame();
  engine::Seconds Poll();

  float m_maxTimeWait = 10;
  // One counter for all the waits, so that a slow service shortens the wait for the next.
  float m_timeWaiting = 0;
  float m_currentLoadingPercent = 0;
  ui::Image* m_loadingBar = nullptr;
  ui::Text* m_txtLoadingPercent = nullptr;
  tween::Tween m_barMotion;
};

// Also loads the catalogue, and takes a new player straight into the tutorial song.
class Piano_GameInitializer : public ZB_GameInitializer {
 public:
  void StartSongFirstGame();

 protected:
  engine::Routine IEWaitToStartGame() override;

 private:
  engine::Routine LoadMenuHome();
  engine::Routine StartFirstGame();
};

}  // namespace sonarra
