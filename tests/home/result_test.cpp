/*
 * Checks the result screen after a run: what is recorded, which song comes next and at what price,
 * and when an ad or the chest steps in. FinishRun() brings the phone to this screen with the given
 * song, awards and score, and the tests then tap a button and ask which song started. The next
 * song can be owned, locked behind an ad, or replaced by the daily song. Settings that affect the
 * choice have to be made before the run is finished.
 */
#include <gtest/gtest.h>

#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/profile/profile_manager.h"
#include "home/result/kx_result_controller.h"
#include "home/songs/kx_ui_song_list.h"
#include "support/fake_audio_out.h"
#include "support/home.h"
#include "support/rewarded_ad.h"

namespace test {

namespace {

using namespace sonarra;

// The veteran has two stars on the one, and the other is their first locked song.
constexpr int kPlayed = 5;
constexpr int kSuggested = 8;

TEST(Result, RecordsTheRunAndOnlyTheFirstThreeStarsUnlockASong) {
  HomePhone phone{Profile::Veteran(OwnOnlyPlayedSongs)};
  // Awards run on from stars to crowns, so 5 means three stars and two crowns. The veteran had two
  // stars on this song, which makes this the first time it reaches three.
  phone.FinishRun({.song = kPlayed, .awards = 5, .score = 700});
  const ProfileManager& profile = ProfileManager::Instance();
  EXPECT_EQ(profile.Music_GetCrownTaked(kPlayed), 2);
  EXPECT_EQ(phone.Coins(), Profile::kVeteranCoins);
  EXPECT_TRUE(phone.Owns(kSuggested));
  for (const char* text : {"Score: 700", "Perfect: 104/126", "Great: 18/126", "NextFree"})
    EXPECT_TRUE(phone.Shows(text)) << text;
  // The awards are revealed one after another, so their sounds can be counted only after a while.
  phone.Wait(1.5);
  EXPECT_EQ(phone.Audio().TimesPlayed("result_crown"), 2);
  EXPECT_EQ(phone.Audio().TimesPlayed("result_star_3"), 1);

  // Three stars again: the song has paid its reward already, so the next locked one stays locked.
  // The lower score of 400 leaves the record at 700.
  phone.FinishRun({.song = kPlayed, .awards = 3, .score = 400});
  EXPECT_FALSE(phone.Owns(kSuggested + 1));
  EXPECT_EQ(profile.Music_GetHighscoreTaked(kPlayed), 700);
}

TEST(Result, TheDailySongStandsInForALockedNextSong) {
  HomePhone phone{Profile::Veteran(OwnOnlyPlayedSongs)};
  phone.SetDailySong(12);
  phone.FinishRun({.song = kPlayed, .awards = 0});
  EXPECT_TRUE(phone.Shows("FREE TODAY"));
  phone.Tap("NextFree");
  EXPECT_EQ(phone.StartedSong(), 12);
  // The daily song is lent for the run and not given away.
  EXPECT_FALSE(phone.Owns(12));
}

TEST(Result, ALockedNextSongCostsAnAd) {
  HomePhone phone{Profile::Veteran(OwnOnlyPlayedSongs)};
  // With the daily song on, it would stand in for the locked one and there would be no ad to
  // watch.
  GameManager::Instance().UI_EnableSongDaily = false;
  phone.FinishRun({.song = kPlayed});
  phone.Tap("NextByAd");
  WatchRewardedAd(phone);
  EXPECT_EQ(phone.StartedSong(), kSuggested);
  EXPECT_TRUE(phone.Owns(kSuggested));
}

TEST(Result, WithNoSuggestionLeftTheNextSongIsTheOneJustPlayed) {
  HomePhone phone;
  // Only the tutorial song is left in the catalogue, so there is nothing to suggest and the button
  // falls back on the song just played.
  phone.CutCatalogue(1);
  phone.FinishRun({.song = kTutorialSong});
  EXPECT_TRUE(phone.Find<KX_UISongList>().Songs().empty());
  phone.Tap("Next song");
  EXPECT_EQ(phone.StartedSong(), kTutorialSong);
}

TEST(Result, ReplaysAndGoesHome) {
  HomePhone phone;
  phone.FinishRun({.song = kPlayed});
  phone.Tap("Replay");
  EXPECT_EQ(phone.StartedSong(), kPlayed);
  phone.FinishRun();
  phone.Tap("Home");
  phone.WaitForScene(SceneID::MenuHome);
}

TEST(Result, TheTutorialRewardIsAnySongOfTheListForFree) {
  // The first round takes the song behind the main button, the second picks one from the list by
  // the title next to its button. Both have to be free.
  for (const auto& [button, near, song] : {std::tuple{"Next song", "", kFreeSong}, {"Play", "Canon in D", 7}}) {
    HomePhone phone{Profile::AfterTutorial()};
    ProfileManager& profile = ProfileManager::Instance();
    profile.SetIsTutorialSongPlaying(true);
    profile.SetIsTutorialSongReward(false);
    phone.FinishRun({.song = kTutorialSong, .afterAd = true});
    // A run that follows an ad would normally bring up the chest. Here neither the chest nor a way
    // out may show, so that the player picks the reward first.
    EXPECT_FALSE(phone.Shows("Free song") || phone.CanTap("Home") || phone.CanTap("Replay"));
    EXPECT_EQ(AdsManager::Instance().CountGamePlayAds, 0);
    phone.ScrollTo(phone.Song(song)->Name, {0, -8});
    phone.Tap(button, near);
    EXPECT_EQ(phone.StartedSong(), song);
    EXPECT_TRUE(phone.Owns(song));
    EXPECT_TRUE(profile.IsKeepPlayingAffterCompleteTutorial());
    EXPECT_FALSE(profile.IsTutorialSongPlaying());
  }
}

TEST(Result, ADueInterstitialHoldsTheButtonsAndLeadsToTheChest) {
  HomePhone phone;
  RemoteConfigDataModel& config = GameManager::Instance().RemoteConfigData();
  config.IsFirstUserShowInterstitial = true;
  config.InterstitialFirstTimeShow = 0;
  // An ad that is not loaded cannot be shown, so the run has to wait for it.
  phone.WaitUntil([] { return AdsManager::Instance().IsInterstitialAdsLoaded(); });
  phone.FinishRun();
  // Called directly and not tapped, to show that the handler itself ignores the press while the ad
  // is due. Otherwise the game would leave for the home scene and the chest would not appear.
  phone.Find<KX_ResultController>().OnButtonHome();
  phone.WaitFor("CloseAd");
  EXPECT_FALSE(phone.Shows("Free song"));
  phone.Tap("CloseAd");
  phone.WaitFor("Free song");
}

}  // namespace

}  // namespace test
