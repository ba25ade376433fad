/*
 * Takes pictures of the update prompts and the debug editor. The first two prompts come from
 * remote settings during a normal start, while the other pop-ups are created directly on an empty
 * scene.
 */
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "core/config/zb_game_config.h"
#include "core/debug/debug_layout.h"
#include "core/popups/ui_pop_up_manager.h"
#include "engine/data/json_value.h"
#include "screens/screens.h"
#include "support/fake_http.h"
#include "support/profiles.h"

namespace sonarra {
namespace {

// The key decides which prompt appears, as both tests send the same version. The answer is set
// before the restart because the home screen has to come up with it.
void ShootUpdate(const char* remoteKey, const std::string& name) {
  test::Phone phone{test::ForScreens(test::Profile::AfterTutorial())};
  phone.Http().On("RemoteConfig.json", {.body = engine::Json::Object().Set(remoteKey, "9.0").Dump()});
  phone.Restart().WaitForScene(SceneID::MenuHome);
  phone.Wait(1);
  test::Shoot(phone, name);
}

TEST(Update, Offered) { ShootUpdate("WUpdateTargetVersion", "update_offered"); }

TEST(Update, Forced) { ShootUpdate("WUpdateMinVersion", "update_forced"); }

TEST(Update, NewGame) {
  test::Phone phone{test::ForScreens(test::PhoneSetup::Blank())};
  // A blank phone has no pop-up manager of its own to rely on, so one is added to the root first.
  UIPopUpManager::AddTo(engine::Scenes::Root()).CreatePopUp(GameDataFilePath::UI_POPUP_UPDATE_GAME);
  phone.Wait(0.5);
  test::Shoot(phone, "update_new_game");
}

TEST(Debug, Editor) {
  test::Phone phone{test::ForScreens(test::PhoneSetup::Blank())};
  ZBGameConfig::Instance().DebugConfig.IsSkipAds = true;
  UIPopUpManager::AddTo(engine::Scenes::Root()).CreatePopUp(DebugLayout::EditorTemplate());
  phone.Wait(0.5);
  test::Shoot(phone, "debug_editor");
}

}  // namespace
}  // namespace sonarra
