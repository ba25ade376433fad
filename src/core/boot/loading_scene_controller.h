/*
 * Keeps the flags and the clock that the routine, the event handlers and the per-frame update
 * share. LoadingLayout, as a friend, fills in the widget pointers, which have to be set before the
 * first Update.
 */
#pragma once

#include "engine/scene/component.h"

namespace sonarra {

// Runs the loading action, shows how it goes, and then brings on the target scene.
class LoadingSceneController : public engine::Component {
 public:
  static constexpr char PERCENT_STRING[] = "%";
  static constexpr float MIN_TIME_LOADING = 0;

  void SetupPercent(float percent);
  void OnButtonReload();
  void OnButtonBack();
  void OnButtonCancelDownload();

  // While this is false, LoadSceneAsync doesn't wait for an outcome. Start sets it when there is
  // an action.
  bool m_isWaitLoadingAction = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  friend struct LoadingLayout;

  void LoadingSuccess() { m_isLoadingDone = true; }
  void LoadingFailed();
  engine::Routine LoadSceneAsync();

  // True means that a first visit has already been made: Start sets it and nothing here clears it.
  static inline engine::AppLocal<bool> m_isFirstTimeLoading{false};

  engine::Node* m_objLoading = nullptr;
  engine::Node* m_objLoadingFailed = nullptr;
  engine::Node* m_btnCancel = nullptr;
  ui::Button* m_btnCancelFailed = nullptr;
  ui::Image* m_imgLoadingPercent = nullptr;
  ui::Slider* m_sliderLoading = nullptr;
  ui::Text* m_txtLoadingPercent = nullptr;
  float m_timeLoading = 0;
  float m_loadingScenePercent = 0;
  bool m_isLoadingDone = false;
  bool m_isShowDownloadPercent = false;
};

}  // namespace sonarra
