#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/config/scene_id.h"
#include "core/events/singleton_mono.h"

namespace sonarra {

class ZBSceneManager : public SingletonMono<ZBSceneManager> {
 public:
  // With `loadAsync` the way leads through the loading scene, which first runs the action and waits for its song.
  void LoadScene(int sceneIndex, std::function<void()> loadingAction = {}, bool loadAsync = true);
  void LoadSceneAsync(std::string targetScene, float minTimeLoading);

  static int CurrentScene() { return engine::Scenes::ActiveIndex(); }
  int CurrentSceneSave() const { return m_currentSceneSave; }
  static std::optional<std::string> GetSceneName(int buildIndex) { return engine::Scenes::NameOf(buildIndex); }
  // Kept, like the target, so that the loading scene can try again.
  const std::function<void()>& LoadingAction() const { return m_loadingAction; }

  int NewTargetScene = 0;

 protected:
  void InitSingleton() override;

 private:
  engine::Routine IELoadSceneAsync(std::string targetScene, float minTimeLoading);

  std::function<void()> m_loadingAction;
  int m_currentSceneSave = 0;
};

}  // namespace sonarra
