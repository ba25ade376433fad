/*
 * Leads from the loading action to the target scene. Start listens for the outcome, runs the
 * action if there is one and starts LoadSceneAsync, which waits for success, loads the scene in
 * the background and lets it in. Meanwhile Update draws the percent and the cancel buttons from
 * the same flags. After a failure the routine goes on waiting while the panel offers a reload or
 * the way home.
 */
#include "core/boot/loading_scene_controller.h"

#include "core/boot/zb_scene_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/storage/storage_manager.h"
#include "engine/frame_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using engine::LoadingPriority;
using engine::Scenes;

namespace {

constexpr float kFirstVisitSeconds = 2;

}  // namespace

void LoadingSceneController::Start() {
  // The exchange gives false just once, on the first visit, so the clock then starts at -2. It has
  // to reach MIN_TIME_LOADING, which is 0, so that visit lasts at least two seconds and later ones
  // have no minimum.
  m_timeLoading = std::exchange(*m_isFirstTimeLoading, true) ? 0 : -kFirstVisitSeconds;
  Scenes::SetLoadingPriority(LoadingPriority::Normal);
  if (const std::function<void()> action = ZBSceneManager::Instance().LoadingAction()) {
    // Registered before the action runs, as it may report its outcome at once.
    RegisterListener(*this, ZBEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
    RegisterListener(*this, ZBEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
    m_isShowDownloadPercent = m_isWaitLoadingAction = true;
    action();
  }
  StartRoutine(LoadSceneAsync());
}

void LoadingSceneController::LoadingFailed() {
  Scenes::SetLoadingPriority(LoadingPriority::Low);
  // Takes back an earlier success, so that isActionOver holds the target scene back even if it is
  // already loading.
  m_isLoadingDone = false;
  m_objLoading->SetActive(false);
  m_objLoadingFailed->SetActive(true);
}

engine::Routine LoadingSceneController::LoadSceneAsync() {
  const auto isActionOver = [this] { return !m_isWaitLoadingAction || m_isLoadingDone; };
  co_await engine::Until(isActionOver);
  engine::Sprite::UnloadUnused();
  const auto load = Scenes::LoadAsync(ZBSceneManager::Instance().NewTargetScene);
  load->AllowActivation(false);
  while (true) {
    m_timeLoading += engine::Time::Delta();
    m_loadingScenePercent = load->Progress();
    if (load->Progress() >= engine::SceneLoad::kReady && m_timeLoading >= MIN_TIME_LOADING && isActionOver()) break;
    co_await engine::NextFrame();
  }
  Scenes::SetLoadingPriority(LoadingPriority::Low);
  load->AllowActivation(true);
}

void LoadingSceneController::Update() {
  const SoundManager& sound = SoundManager::Instance();
  SetupPercent(m_isShowDownloadPercent ? sound.CurrentDownloadProcess : m_loadingScenePercent);
  const bool isDownloading = m_isWaitLoadingAction && sound.IsDownloading();
  m_btnCancel->SetActive(isDownloading && !m_isLoadingDone);
  // A failed level leaves the audio's download running, which the failure panel can still stop.
  m_btnCancelFailed->SetInteractable(isDownloading);
}

void LoadingSceneController::SetupPercent(float percent) {
  m_imgLoadingPercent->SetFillAmount(percent);
  m_sliderLoading->SetValue(percent);
  m_txtLoadingPercent->SetText(std::to_string(static_cast<int>(percent * 100)) + PERCENT_STRING);
}

// Starts this scene over, and with it the action. The first-visit delay doesn't come again.
void LoadingSceneController::OnButtonReload() { Scenes::Load(SceneID::LoadingScene); }

void LoadingSceneController::OnButtonBack() { ZBSceneManager::Instance().LoadScene(SceneID::MenuHome, {}, true); }

void LoadingSceneController::OnButtonCancelDownload() { StorageManager::Instance().CancelDownloadFile(); }

}  // namespace sonarra
