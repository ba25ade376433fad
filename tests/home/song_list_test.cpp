/*
 * Checks the home song list on a whole phone: which songs it shows in what order, and what the
 * buttons in a row do. Most tests start a phone, tap through the list and compare the result with
 * the profile or the running song. The song of the day is set before the home scene is reloaded,
 * since the list takes it up at that point.
 */
#include <gtest/gtest.h>

#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "home/songs/ui_home_song_list.h"
#include "support/fake_audio_out.h"
#include "support/home.h"
#include "support/rewarded_ad.h"

namespace test {

namespace {

using namespace sonarra;

constexpr int kDailySong = 12;

TEST(SongList, TheDailySongIsTheThirdRowAndTheCatalogueKeepsItsOrder) {
  HomePhone phone;
  // A copy, so that a change made to the catalogue in place would show in the comparison below.
  const SongList catalogue = GameManager::Instance().Music_GetListSong();
  phone.SetDailySong(kDailySong);
  phone.ReloadHome();
  const SongList& rows = phone.Find<UIHomeSongList>().Songs();
  EXPECT_EQ(rows[2]->ID, kDailySong);
  // The daily song is moved, not added a second time.
  EXPECT_EQ(rows.size(), catalogue.size());
  EXPECT_EQ(GameManager::Instance().Music_GetListSong(), catalogue);

  phone.Tap("Play", "FREE TODAY");
  EXPECT_EQ(phone.StartedSong(), kDailySong);
  EXPECT_FALSE(phone.Owns(kDailySong));
}

TEST(SongList, InAShortListTheDailyRowComesLast) {
  HomePhone phone;
  // With two songs there is no third row, so the daily song goes to the end.
  phone.CutCatalogue(2);
  phone.SetDailySong(1);
  phone.ReloadHome();
  EXPECT_EQ(phone.Find<UIHomeSongList>().Songs(), (SongList{phone.Song(2), phone.Song(1)}));
  EXPECT_TRUE(phone.Shows("FREE TODAY"));
}

TEST(SongList, TheCountdownStopsAtZero) {
  PhoneSetup setup;
  // Starts 20 seconds before the refresh. Start-up takes a moment, so just the first digit of 10
  // to 19 is compared; 25 seconds later the countdown is well over.
  setup.unixTime += 12 * 3600 - 20;
  HomePhone phone{Profile::Veteran({}, setup)};
  EXPECT_TRUE(phone.ShowsPart("Refresh in: 00:00:1"));
  phone.Wait(25);
  EXPECT_TRUE(phone.Shows("Refresh in: 00:00:00"));
}

TEST(SongList, OffersEveryCategorySayingWhyOneIsEmptyAndOnlyAllHasADailyRow) {
  HomePhone phone;
  EXPECT_FALSE(phone.ShowsPart("No songs in this category"));
  phone.Tap("K-Pop");
  EXPECT_TRUE(phone.Find<UIHomeSongList>().Songs().empty());
  EXPECT_TRUE(phone.ShowsPart("No songs in this category"));
  phone.Tap("Rock");
  EXPECT_FALSE(phone.ShowsPart("No songs in this category"));
  EXPECT_EQ(phone.Find<UIHomeSongList>().Songs(), (SongList{phone.Song(11), phone.Song(17)}));
  EXPECT_FALSE(phone.Shows("FREE TODAY"));
  phone.Tap("All");
  EXPECT_TRUE(phone.Shows("FREE TODAY"));
}

TEST(SongCell, BuyingTakesExactlyThePriceOrNothing) {
  HomePhone phone{Profile::Veteran([](UserDataModel& user) { user.Coin = 200; })};
  phone.Tap("Rock");
  phone.Tap("Buy", "Thunder Run");
  EXPECT_TRUE(phone.Owns(17));
  EXPECT_EQ(phone.Coins(), 0);
  EXPECT_TRUE(phone.Shows("0"));
  EXPECT_TRUE(phone.CanTap("Play", "Thunder Run"));

  // The 200 coins paid for song 17, so buying the one still on offer, song 11, must fail without
  // touching the balance.
  phone.Tap("Buy");
  EXPECT_TRUE(phone.Shows("You don't have enough coin to buy this song!"));
  EXPECT_FALSE(phone.Owns(11));
  EXPECT_EQ(phone.Coins(), 0);
}

TEST(SongCell, ASongUnlockedElsewhereIsNoLongerForSale) {
  HomePhone phone;
  phone.Tap("Phonk");
  ASSERT_TRUE(phone.CanTap("Buy"));
  ProfileManager::Instance().UnlockSong(phone.Song(8));
  // The row on screen follows the profile without a reload.
  EXPECT_FALSE(phone.CanTap("Buy"));
  EXPECT_TRUE(phone.CanTap("PlayFeatured"));
}

TEST(SongCell, AnAdUnlocksAndStartsTheSong) {
  HomePhone phone;
  phone.Tap("Rock");
  phone.Tap("WatchAd", "Hall of the Mountain King");
  WatchRewardedAd(phone);
  EXPECT_EQ(phone.StartedSong(), 11);
  EXPECT_TRUE(phone.Owns(11));
}

TEST(SongCell, PreviewsStopsAndFavourites) {
  HomePhone phone;
  const std::string file = phone.Song(kFreeSong)->SongNameDownload;
  phone.Tap("Preview", "Ode to Joy");
  phone.WaitUntil([&] { return phone.Audio().IsSounding(file); });
  EXPECT_TRUE(phone.CanTap("Listening", "Ode to Joy"));
  // The button keeps its name while the preview sounds; a second tap stops it.
  phone.Tap("Preview", "Ode to Joy");
  EXPECT_FALSE(phone.Audio().IsSounding(file));
  EXPECT_FALSE(phone.Shows("Listening"));

  phone.Tap("Favorite", "Ode to Joy");
  EXPECT_TRUE(ProfileManager::Instance().IsFavoritedSong(kFreeSong));
}

TEST(SongCell, CutsANameAfter33Characters) {
  HomePhone phone;
  // Ü takes two bytes in UTF-8, so this name has 33 characters but 34 bytes, and has to stay
  // whole. The other has 34 characters and loses its last.
  const std::string fits = "Ü" + std::string(32, 'a');
  const std::string start = "É" + std::string(32, 'b');
  phone.Find<UIHomeSongList>().SetUp(
      SongList{std::make_shared<SongDataModel>(SongDataModel{.ID = 101, .Name = fits}),
               std::make_shared<SongDataModel>(SongDataModel{.ID = 102, .Name = start + "c"})});
  EXPECT_TRUE(phone.Shows(fits));
  EXPECT_TRUE(phone.Shows(start + "..."));
}

}  // namespace

}  // namespace test
