/*
 * Walks one new player through a whole first session by touch, then restarts the phone and checks
 * that what was earned, bought and chosen has been kept. The fixture's steps share one phone and
 * one bot, and each step starts on the screen where the one before it stopped, so their order in
 * the test matters. Steps wait for scenes and texts before touching anything, and look into the
 * game's singletons only to compare results.
 */
#include <gmock/gmock.h>

#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "gameplay/sound/sound_manager.h"
#include "support/bot.h"
#include "support/browsing.h"
#include "support/event_log.h"
#include "support/profiles.h"
#include "support/rewarded_ad.h"

namespace test {
namespace {

using namespace sonarra;

constexpr int kLockedLook = 7;
constexpr int kNeonTheme = 1;

// One player, from a fresh install, by touch alone. The game's state is only ever read.
class FirstDay : public testing::Test {
 protected:
  static const UserDataModel& User() { return ProfileManager::Instance().UserData; }

  // Takes the first match, so a name has to be specific enough to put the intended song at the
  // head of the results.
  static SongRef Song(std::string_view name) { return GameManager::Instance().Music_SearchSong(name).at(0); }
  static bool Owns(std::string_view name) { return ProfileManager::Instance().IsOwnSong(Song(name)); }

  void PlayTheTutorial() {
    phone.WaitForScene(SceneID::MainGame);
    bot.PlaySong();
    phone.WaitForScene(SceneID::GameResult);
  }

  // Three stars bring the ad; declining the crowns after it leads to the chest.
  void PlayTheRewardSong() {
    // Starts from the result screen that the tutorial leaves open.
    phone.Tap("Next song");
    phone.WaitForScene(SceneID::MainGame);
    bot.PlayFirstPass();
    phone.Tap("No");
    phone.WaitForScene(SceneID::GameResult);
    EXPECT_FALSE(LoggedEvents(phone, "ads_interstitial_closed").empty());
  }

  void CollectTheChestAndTheDailyReward() {
    phone.WaitFor("Free song");
    phone.Tap("Continue");
    phone.WaitFor("Daily reward");
    phone.Tap("Claim x2");
    WatchRewardedAd(phone);
    phone.Wait(1.5);
    phone.Tap("Home");
    phone.WaitForScene(SceneID::MenuHome);
  }

  void PreviewAndFavourite(std::string_view name) {
    phone.Tap("Preview", name);
    // The tap alone proves little; this waits until the sound manager reports this very song as
    // playing.
    phone.WaitUntil([&] { return SoundManager::Instance().IsPlayingSong(Song(name)->ID); });
    phone.Tap("Favorite", name);
  }

  // The unlocked song starts at once; the player gives it up after a few tiles.
  void UnlockByAd(std::string_view name) {
    ScrollToButton("WatchAd", name);
    phone.Tap("WatchAd", name);
    WatchRewardedAd(phone);
    phone.WaitForScene(SceneID::MainGame);
    bot.TapStart();
    bot.FailAfter(5);
    phone.Tap("Give up");
    phone.WaitForScene(SceneID::GameResult);
    phone.Tap("Home");
    phone.WaitForScene(SceneID::MenuHome);
  }

  void Buy(std::string_view name) {
    ScrollToButton("Buy", name);
    // Copied before the tap, because User() refers to the live profile and would already show the
    // reduced balance afterwards. With 500 coins and a price of 200, 300 must be left.
    const int coins = User().Coin;
    phone.Tap("Buy", name);
    EXPECT_EQ(User().Coin, coins - GameManager::Instance().ListSong().GetPriceOfSong(Song(name)->ID));
  }

  void SearchAndUnlockAnAlbum() {
    OpenSearch(phone);
    phone.Tap("SearchField");
    phone.Type("BRAHMS");
    // The query isn't part of this title, so the search has to look at more than titles.
    EXPECT_TRUE(phone.CanTap("WatchAd", "Cradle Song"));
    phone.Tap("Cancel");
    TapAndSlide(phone, "After Dark");
    // The album's button is found by its progress text, so the tap on "1/3" also proves that the
    // first ad was counted. Three ads complete the album.
    for (const char* progress : {"0/3", "1/3", "2/3"}) {
      phone.Tap(progress);
      WatchRewardedAd(phone);
    }
  }

  void ChangeEveryLook() {
    OpenShop(phone);
    phone.Tap("Neon");
    UnlockSelection();
    TapAndSlide(phone, "HOME");
    OpenProfile(phone);
    for (const char* board : {"Avatars", "Frames"}) {
      phone.Tap(board);
      // The same index is unlocked on both boards, which is why the avatar and the frame are
      // compared with one constant at the end.
      TapProfileItem(phone, kLockedLook);
      UnlockSelection();
    }
    TapAndSlide(phone, "Edit name");
    phone.Type("Mira");
    phone.Tap("Save");
    phone.Tap("Close");
  }

  // Must be declared before the bot, which is built from it.
  Phone phone;
  Bot bot{phone};

 private:
  void UnlockSelection() {
    phone.Tap("Unlock");
    WatchRewardedAd(phone);
  }

  void ScrollToButton(std::string_view button, std::string_view song) {
    phone.ScrollTo(song);
    // A song can be in view while its button is still out of reach. The drag then moves the list
    // up by another 2.5 units.
    if (!phone.CanTap(button, song)) phone.Drag({0, -4}, {0, -1.5f}, 1);
    phone.Wait(1);
  }
};

TEST_F(FirstDay, EverythingEarnedIsStillThereAfterARestart) {
  PlayTheTutorial();
  PlayTheRewardSong();
  CollectTheChestAndTheDailyReward();
  PreviewAndFavourite("Twinkle, Little Star");
  UnlockByAd("Jingle Bells");
  phone.Tap("Don't ask again");  // the second visit home asks for a rating
  Buy("Canon in D");
  SearchAndUnlockAnAlbum();
  ChangeEveryLook();
  // Read once all the earning and spending is over, so that the restart is the only thing between
  // the two balances.
  const int coins = User().Coin;

  phone.Restart().WaitForScene(SceneID::MenuHome);
  EXPECT_TRUE(phone.Shows("Mira"));
  EXPECT_EQ(User().Coin, coins);
  EXPECT_GE(User().StarCollected, 6);
  // Exactly one favourite is expected, so a lost entry fails as well as a doubled one.
  EXPECT_THAT(User().ListSongFavorited, testing::ElementsAre(kTutorialSong));
  for (const char* name : {"Jingle Bells", "Canon in D", "Hyperdrive", "Blossom Sprint"})
    EXPECT_TRUE(Owns(name)) << name;
  EXPECT_EQ(User().AvatarID, kLockedLook);
  EXPECT_EQ(User().FrameID, kLockedLook);
  EXPECT_TRUE(ProfileManager::Instance().IsThemeOwned(kNeonTheme));
  // The theme in use is kept in the preferences, apart from the profile that records which themes
  // are owned, so both are checked.
  EXPECT_EQ(engine::Prefs::GetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME), kNeonTheme);
}

}  // namespace
}  // namespace test
