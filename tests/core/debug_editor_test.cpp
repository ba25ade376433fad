/*
 * Operates the debug editor the way a user would, by tapping, typing and erasing on a simulated
 * phone, and checks the configuration objects behind its fields. Edits reach those objects while
 * the editor is open, and the debug settings go to a save file when it closes. Most tests build
 * the button on a blank phone; the last one starts from the home scene.
 */
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "core/config/zb_game_config.h"
#include "core/debug/debug_layout.h"
#include "core/popups/ui_pop_up_manager.h"
#include "support/blank_phone.h"
#include "support/profiles.h"

namespace sonarra {
namespace {

struct DebugEditor : test::BlankPhone {
  DebugEditor() { UIPopUpManager::AddTo(engine::Scenes::Root()); }

  static void AddButton() { DebugLayout::EditorButton(AddCanvas().Child("Debug").Center(100, 100)); }

  void Open() {
    // Set before the button is added, because without debug mode the button does not show, as the
    // first test checks.
    config.IsDebugMode = true;
    AddButton();
    phone.Tap("Debug");
  }

  void Focus(std::string_view field) {
    phone.ScrollTo(field);
    // Its input lies below the caption.
    if (!phone.CanTap("Input", field)) phone.Drag({0, -4}, {0, -1}, 1);
    phone.Tap("Input", field);
  }

  void Erase(int characters) {
    while (characters-- > 0) phone.Press(engine::Key::Backspace);
  }

  // Both members refer to the live objects, so a test sees an edit without reloading anything.
  ZBGameConfig& config = ZBGameConfig::Instance();
  RemoteConfigDataModel& remote = GameManager::Instance().RemoteConfigData();
};

TEST_F(DebugEditor, IsOutOfReachInANormalRun) {
  AddButton();
  phone.Step();
  EXPECT_FALSE(phone.Shows("Debug"));
}

TEST_F(DebugEditor, SwitchesActAtOnceAndAreSavedOnClosing) {
  Open();
  phone.Tap("Switch", "IsSkipAds");
  EXPECT_TRUE(config.IsSkipAds());
  Focus("CurrentCountry");
  phone.Type("VN");
  EXPECT_FALSE(engine::SaveFile::Exists(GameDataFilePath::DEBUG_DATA));
  phone.Tap("Back");

  // Clearing the copy in memory first makes sure that the values checked next come from the save
  // file.
  config.DebugConfig = {};
  config.LoadCachedDebug();
  EXPECT_TRUE(config.DebugConfig.IsSkipAds);
  EXPECT_EQ(config.DebugConfig.CurrentCountry, "VN");

  // Changes the value while the editor is closed. Showing FR afterwards proves that opening reads
  // the configuration again instead of keeping the old text.
  config.DebugConfig.CurrentCountry = "FR";
  phone.Tap("Debug");
  EXPECT_TRUE(phone.Shows("FR"));
  EXPECT_FALSE(phone.Shows("VN"));
  Focus("CurrentCountry");
  Erase(2);
  EXPECT_EQ(config.DebugConfig.CurrentCountry, "");
}

TEST_F(DebugEditor, NumbersChangeOnlyWhenTheyParse) {
  remote.DefaultThemeInGame = 4;
  remote.InterstitialFirstTimeShow = 2.5f;
  Open();
  Focus("DefaultThemeInGame");
  // The field starts as "4". Typing 2 gives 42, and the x is refused because "42x" is no number.
  phone.Type("2x");
  EXPECT_EQ(remote.DefaultThemeInGame, 42);
  EXPECT_TRUE(phone.Shows("42"));
  // The first backspace leaves "4", which is stored. The second leaves an empty field, and then a
  // lone minus; neither parses, so the value stays 4 until the 7 completes -7.
  Erase(2);
  phone.Type("-");
  EXPECT_EQ(remote.DefaultThemeInGame, 4);
  phone.Type("7");
  EXPECT_EQ(remote.DefaultThemeInGame, -7);

  Focus("InterstitialFirstTimeShow");
  phone.Type("5");
  phone.Type("x");
  EXPECT_FLOAT_EQ(remote.InterstitialFirstTimeShow, 2.55f);
}

TEST_F(DebugEditor, PacingEditsReachTheAdsAtOnce) {
  AdsManager& ads = AdsManager::Instance();
  phone.Wait(1);
  EXPECT_FALSE(ads.IsEnoughTimeShowInterstitial());
  Open();
  Focus("InterstitialFirstTimeShow");
  // Presses backspace more often than the default is expected to need, so that 0.5 goes into an
  // empty field. The second already waited then exceeds the new limit.
  Erase(8);
  phone.Type("0.5");
  EXPECT_TRUE(ads.IsEnoughTimeShowInterstitial());
}

TEST_F(DebugEditor, ALongTextSurvivesAnEdit) {
  // Long enough to show up a field that cuts its text on opening or on editing.
  const std::string document(1000, 'a');
  remote.LocalizeSupport = document;
  Open();
  Focus("LocalizeSupport");
  phone.Type("b");
  EXPECT_EQ(remote.LocalizeSupport, document + "b");
}

TEST(DebugEditorAtHome, OpensFromTheUserStripAndClosesWithTheBackKey) {
  test::Phone phone{test::Profile::AfterTutorial()};
  ZBGameConfig::Instance().IsDebugMode = true;
  phone.WaitForScene(SceneID::MenuHome);
  phone.Tap("Debug");
  EXPECT_TRUE(phone.CanTap("Switch", "IsAutoPlay"));
  phone.Press(engine::Key::Back);
  phone.Step();
  EXPECT_FALSE(phone.Shows("Debug Config"));
  // Leaving with the back key has to save just as the on-screen Back button does.
  EXPECT_TRUE(engine::SaveFile::Exists(GameDataFilePath::DEBUG_DATA));
}

}  // namespace
}  // namespace sonarra
