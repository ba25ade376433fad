/*
 * Changes scenes directly or by way of the loading scene, for which the target and the action are
 * left in fields. Each change of the active scene is passed to tracking and its index kept.
 */
#include "core/boot/zb_scene_manager.h"

#include "ads/analytics/tracking_manager.h"

namespace sonarra {

using engine::Scenes;

void ZBSceneManager::InitSingleton() {
  Scenes::ActiveSceneChanged().Connect(*this, [this](int index) {
    TrackingManager::Instance().SetCurrentScreen(Scenes::ActiveName());
    m_currentSceneSave = index;
  });
}

void ZBSceneManager::LoadScene(int sceneIndex, std::function<void()> loadingAction, bool loadAsync) {
  m_loadingAction = std::move(loadingAction);
  // A direct load leaves the former target alone, though the action is replaced either way.
  if (loadAsync) NewTargetScene = sceneIndex;
  Scenes::Load(loadAsync ? SceneID::LoadingScene : sceneIndex);
}

void ZBSceneManager::LoadSceneAsync(std::string targetScene, float minTimeLoading) {
  StartRoutine(IELoadSceneAsync(std::move(targetScene), minTimeLoading));
}

engine::Routine ZBSceneManager::IELoadSceneAsync(std::string targetScene, float minTimeLoading) {
  const auto load = Scenes::LoadAsync(Scenes::IndexOf(targetScene).value_or(-1));
  // Held back so that the new scene can't take over before minTimeLoading seconds have passed.
  load->AllowActivation(false);
  co_await engine::Seconds(minTimeLoading);
  load->AllowActivation(true);
}

}  // namespace sonarra
