#include "app/scenes.h"

#include "backend/nakama_manager.h"
#include "core/boot/splash_layout.h"
#include "core/events/singleton_mono.h"
#include "core/widgets/safe_area.h"

namespace sonarra {
namespace {

// The first scene also holds the managers that must start by themselves. They wake in this order.
void BuildSplash(engine::Node& scene) {
  UIFixNotchManager::AddTo(scene);
  scene.AddChild(Constants::SingletonName).Add<NakamaManager>();

  SplashLayout::Build(scene);
}

}  // namespace

std::vector<engine::SceneDefinition> AllScenes() {
  std::vector<engine::SceneDefinition> scenes(6, {"", [](engine::Node&) {}});
  scenes[0] = {"SplashScreen", BuildSplash};

  scenes[1].name = "LoadingScene";

  scenes[2].name = "MenuHome";

  scenes[3].name = "MainGame";

  scenes[4].name = "GameResult";

  scenes[5].name = "BattleResult";

  return scenes;
}

}  // namespace sonarra
