/*
 * Lists the game's scenes, each with the function that builds it and, for some, the resource paths
 * it names. The first scene does more than show a splash: it also creates the managers, so they
 * exist before the player reaches another scene. The position in the list matters, because it has
 * to match SceneID.
 */
#include "app/scenes.h"

#include "ads/analytics/firebase_manager.h"
#include "ads/attribution/zb_mmp_manager.h"
#include "backend/nakama_manager.h"
#include "battle/result/battle_result_layout.h"
#include "core/boot/loading_layout.h"
#include "core/boot/splash_layout.h"
#include "core/boot/zb_core_force_update.h"
#include "core/boot/zb_deeplink_manager.h"
#include "core/boot/zb_scene_manager.h"
#include "core/config/zb_game_config.h"
#include "core/events/singleton_mono.h"
#include "core/widgets/safe_area.h"
#include "gameplay/run/main_game_layout.h"
#include "home/result/result_layout.h"
#include "home/shell/home_layout.h"

namespace sonarra {
namespace {

// The first scene also holds the managers that must start by themselves. They wake in this order.
void BuildSplash(engine::Node& scene) {
  // Comes before the managers, and the splash layout after them, so that the layout is built with
  // all of them in place.
  ZBCoreForceUpdate::Init();
  AddManager<ZBGameConfig>(scene);
  AddManager<ZBSceneManager>(scene);
  AddManager<FirebaseManager>(scene);
  AddManager<ZB_MMPManager>(scene);
  AddManager<ZBDeeplinkManager>(scene);
  UIFixNotchManager::AddTo(scene);
  // Unlike the managers above, this one is added directly to a child node named by
  // Constants::SingletonName.
  scene.AddChild(Constants::SingletonName).Add<NakamaManager>();

  SplashLayout::Build(scene);
}

}  // namespace

std::vector<engine::SceneDefinition> AllScenes() {
  // In the order of SceneID.
  return {
      {"SplashScreen", BuildSplash},
      {"LoadingScene", LoadingLayout::Build},
      {"MenuHome", HomeLayout::Build, {"UI/ground", "UI/star"}},
      {"MainGame", MainGameLayout::Build, {"UI/star"}},
      {"GameResult", ResultLayout::Build, {"UI/ground", "UI/star"}},
      {"BattleResult", BattleResultLayout::Build},
  };
}

}  // namespace sonarra
