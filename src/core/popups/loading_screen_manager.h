/*
 * Covers the game with one of two screens and runs a caller's action when the screen closes. The
 * base class keeps that action and the countdown settings, and each derived screen adds its own
 * timer and the parts it animates, which OverlayLayout fills in as a friend. Callers go through
 * the manager, which activates a screen before calling its Show.
 */
#pragma once

#include <functional>

#include "core/events/singleton_mono.h"

namespace sonarra {

enum class LoadingScreenType { Default = 0, BreakAds = 1, Custom = 2 };

// A cover over the game while an ad is on its way. Each closes by itself, so an ad that never comes can't trap anyone.
class UILoadingScreenBase : public engine::Component {
 public:
  // A Show during an earlier showing replaces the pending action without running it.
  virtual void Show(std::function<void()> onClose, float timeCountdownShow, bool isDisplayTimeClose);
  // Runs the close action, at most once for each showing.
  virtual void Close();
  virtual void HideUI() { SetActive(false); }

 protected:
  // Emptied by Close before the action is called, so a second Close finds nothing to run.
  std::function<void()> m_onClose;
  // Seconds until the ad is due to start; 0 means there is no such wait.
  float m_timeCountdownShow = 0;
  bool m_isDisplayTimeClose = false;
};

class UILoadingScreenDefault : public UILoadingScreenBase {
 public:
  static constexpr float MAX_TIME_LOADING = 10;
  static constexpr float TIME_ANIMATION_STEP = 0.3f;
  static constexpr char TEXT_LOADING[] = "Loading";

  void Show(std::function<void()> onClose, float timeCountdownShow, bool isDisplayTimeClose) override;

 protected:
  void Update() override;

 private:
  friend struct OverlayLayout;

  ui::Text* m_txtLoading = nullptr;
  engine::Node* m_loadingCircle = nullptr;
  // The number of dots now shown, 0 to 3.
  int m_dotLoadingText = 0;
  float m_timeCount = 0;
  // Unscaled seconds since Show, which sets it back to 0 because the same screen serves every
  // showing.
  float m_totalTimeWait = 0;
};

class UILoadingScreenBreakAds : public UILoadingScreenBase {
 public:
  // Seconds the screen stays once any wait is over, and also the value at which the ring is full.
  static constexpr float TIME_AUTO_CLOSE = 5;
  static constexpr char DES_AD_BREAK[] = "Ad Break...";
  static constexpr char DES_FORMAT[] = "Ads will start in {0}s";

  void Show(std::function<void()> onClose, float timeCountdownShow, bool isDisplayTimeClose) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend struct OverlayLayout;

  void ShowCountdowns();

  ui::Text* m_txtAdsBreak = nullptr;
  engine::Node* m_groupCountdownClose = nullptr;
  ui::Image* m_imgLoadingPercent = nullptr;
  ui::Text* m_txtCountdownClose = nullptr;
  // Seconds until the screen closes itself, with the wait for the ad included.
  float m_timeCountdown = 0;
  // Kept apart from the countdown, which reaches 0 while its text still has to be written.
  bool m_hasCountdownShow = false;
};

class LoadingScreenManager : public SingletonMono<LoadingScreenManager> {
 public:
  void Init() {}
  void Show(LoadingScreenType type, std::function<void()> onClose = {}, float timeCountdownShow = 0,
            bool isDisplayCountdown = false);
  void Close();
  void CloseLoadingScreen(LoadingScreenType type);
  bool IsLoading() const { return m_isLoading; }

 protected:
  void InitSingleton() override;

 private:
  UILoadingScreenBase* ScreenOf(LoadingScreenType type) const;

  // Both screens are null until InitSingleton has built them.
  UILoadingScreenDefault* m_loadingScreen = nullptr;
  UILoadingScreenBreakAds* m_breakAdsScreen = nullptr;
  bool m_isLoading = false;
};

}  // namespace sonarra
