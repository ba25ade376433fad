/*
 * Drives the search board of a whole phone by taps and typing, and checks by song ID what it
 * lists. The fixture opens the search for a veteran profile before each test. Expectations mostly
 * read the song list on screen through `Listed`, while ownership, favourites and the current song
 * are read or set straight in the managers. Lists slide in over time: `TapAndSlide` is used where
 * the next step needs the list in place, a plain tap on a list's button where a test means to act
 * during the slide.
 */
#include <gmock/gmock.h>

#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "home/search/menu_items.h"
#include "home/search/ui_board_search.h"
#include "home/songs/kx_ui_song_list.h"
#include "support/browsing.h"
#include "support/event_log.h"
#include "support/profiles.h"
#include "support/rewarded_ad.h"

namespace test {
namespace {

using namespace sonarra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Stage = UIBoardSearch::BoardSearchStage;

class Search : public testing::Test {
 protected:
  Search() : phone(Profile::Veteran()) { OpenSearch(phone); }

  UIBoardSearch& Board() { return phone.Find<UIBoardSearch>(); }
  // Keeps the order of the rows, so a comparison checks the order too.
  std::vector<int> Listed() {
    std::vector<int> ids;
    for (const SongRef& song : phone.Find<KX_UISongList>().Songs()) ids.push_back(song->ID);
    return ids;
  }
  bool Owns(int id) { return ProfileManager::Instance().IsOwnSong(GameManager::Instance().GetSongData(id)); }
  void LeaveAndReturn() {
    TapAndSlide(phone, "HOME");
    TapAndSlide(phone, "SEARCH");
  }

  Phone phone;
};

TEST_F(Search, FindsNamesAndAuthorsInAnyCase) {
  phone.Tap("SearchField");
  EXPECT_EQ(Board().CurrentStage(), Stage::SearchName);
  EXPECT_THAT(Listed(), IsEmpty());

  const std::pair<const char*, std::vector<int>> cases[] = {{"BEETH", {2, 5}}, {"FÜR e", {5}}, {"zzz", {}}};
  for (const auto& [text, ids] : cases) {
    // Leaving the field between cases gives each text a fresh search.
    phone.Tap("Cancel");
    phone.Tap("SearchField");
    phone.Type(text);
    EXPECT_EQ(Listed(), ids) << text;
    EXPECT_EQ(phone.ShowsPart("No song matches"), ids.empty()) << text;
  }
  phone.Press(engine::Key::Back);
  EXPECT_TRUE(phone.CanTap("Extreme"));
  EXPECT_FALSE(phone.Shows("Cancel"));
}

TEST_F(Search, KeepsItsResultsAcrossTabs) {
  phone.Tap("SearchField");
  phone.Type("brahms");
  LeaveAndReturn();
  EXPECT_THAT(Listed(), ElementsAre(16));
}

TEST_F(Search, OpensEachListUnderItsTitle) {
  const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
      {"Extreme", "Extreme", {12, 13, 21, 23, 26}},
      {"New", "New Release", {6, 8, 13, 17, 23}},
      {"Favorites", "Favorite", {3}},
  };
  for (const auto& [button, title, ids] : cases) {
    TapAndSlide(phone, button);
    EXPECT_TRUE(phone.Shows(title));
    EXPECT_EQ(Listed(), ids) << title;
    EXPECT_FALSE(phone.Shows("Unlock album"));
    TapAndSlide(phone, "Back");
  }
  TapAndSlide(phone, "Recent");
  TapAndSlide(phone, "Keep browsing");
  EXPECT_TRUE(phone.CanTap("Recent"));
}

TEST_F(Search, ASlideIgnoresOtherListsAndYieldsToTheField) {
  // The plain tap leaves the favourites still sliding in. The calls that follow must not disturb
  // the search by name, which alone decides the list.
  phone.Tap("Favorites");
  Board().ChangeSearchDifficult(SongDifficult::Easy);
  Board().CloseSearchTag();
  Board().OnValueChangedSongName("brahms");
  phone.Wait(0.5);
  EXPECT_THAT(Listed(), ElementsAre(16));

  // Cancelling uncovers the favourites the search interrupted, not the board, hence the step back
  // after it.
  Board().OnButtonCancelSearchSong();
  EXPECT_THAT(Listed(), ElementsAre(3));
  TapAndSlide(phone, "Back");
  EXPECT_TRUE(phone.CanTap("Favorites"));
}

TEST_F(Search, NewReleasesLeadWithLockedSongsWhichAnAdUnlocks) {
  // The player owns the first new release, so it comes last in the row.
  phone.ScrollTo("Midnight Drift");
  engine::Node& row = engine::Scenes::Find<UISongSearchListHorizontal>()->GetNode();
  // The full list is 6, 8, 13, 17, 23. With the owned 6 moved to the end, the first cell holds 8.
  phone.Tap(*row.GetInChildren<ui::RecyclingList>()->CellAt(0));
  WatchRewardedAd(phone);
  EXPECT_EQ(GameManager::Instance().CurrentSong->ID, 8);
  EXPECT_TRUE(Owns(8));
  EXPECT_THAT(LoggedEvents(phone, "board_search_song_start"), IsEmpty());
}

TEST_F(Search, ARowShowsFiveSongsAndOffersTheRest) {
  // The favourites are written straight into the profile, so leaving and returning is what makes
  // the row pick them up. The row is looked up anew after each change.
  const auto refreshed = [&](std::vector<int> favourites) -> engine::Node& {
    ProfileManager::Instance().UserData.ListSongFavorited = std::move(favourites);
    LeaveAndReturn();
    return engine::Scenes::FindAll<UISongSearchListHorizontal>().at(2)->GetNode();
  };
  EXPECT_TRUE(refreshed({}).Find("Empty")->IsActive());
  EXPECT_FALSE(refreshed({1, 2, 3, 4, 5}).Find("See all")->IsActive());
  engine::Node& row = refreshed({1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(row.Find("See all")->IsActive());
  EXPECT_EQ(row.GetInChildren<ui::RecyclingList>()->RowCount(), 5);

  row.GetInChildren<ui::RecyclingList>()->CellAt(1)->Get<UISongSearchItem>()->OnButtonPlay();
  EXPECT_EQ(GameManager::Instance().CurrentSong->ID, 2);
  EXPECT_THAT(LoggedEvents(phone, "board_search_song_start"), ElementsAre(HasSubstr("YourFavorite")));
}

using Album = Search;

TEST_F(Album, AdsAddUpAcrossRestartsAndUnlockEverySong) {
  TapAndSlide(phone, "Quiet Hours");
  EXPECT_THAT(Listed(), ElementsAre(6, 9, 16, 19));
  // An ad left early adds nothing, so the offer still reads 0/2 and the next ad makes it 1/2.
  phone.Tap("0/2");
  LeaveRewardedAd(phone);
  phone.Tap("0/2");
  WatchRewardedAd(phone);
  EXPECT_FALSE(Owns(9));

  OpenSearch(phone.Restart());
  TapAndSlide(phone, "See all", "Albums");
  TapAndSlide(phone, "Quiet Hours");
  LeaveAndReturn();
  phone.Tap("1/2");
  WatchRewardedAd(phone);
  // Song 6 of the album was owned from the start, so these three complete it.
  EXPECT_TRUE(Owns(9) && Owns(16) && Owns(19));
  EXPECT_FALSE(phone.Shows("Unlock album"));
  EXPECT_THAT(LoggedEvents(phone, "album_unlock_ads_completed"), ElementsAre(HasSubstr("Quiet Hours")));

  TapAndSlide(phone, "Back");
  // The album was opened from the full album list, so going back ends there and not on the board.
  EXPECT_EQ(Board().CurrentStage(), Stage::SearchSongAlbumList);
}

TEST_F(Album, ASearchBegunDuringItsSlideCanBeCancelledAndTheOfferStillWorks) {
  phone.Tap("Quiet Hours");
  phone.Tap("SearchField");
  phone.Wait(0.5);
  TapAndSlide(phone, "Cancel");
  phone.Tap("0/2");
  WatchRewardedAd(phone);
  EXPECT_TRUE(phone.Shows("1/2"));
}

TEST_F(Album, TheOfferEndsOnceMoreThanHalfIsOwned) {
  TapAndSlide(phone, "Quiet Hours");
  // Of 6, 9, 16 and 19 the player owns 6. Adding 9 makes two of four, just half, and the offer
  // stays; 16 makes three and ends it.
  ProfileManager::Instance().UnlockSong(GameManager::Instance().GetSongData(9));
  EXPECT_TRUE(phone.Shows("Unlock album"));
  ProfileManager::Instance().UnlockSong(GameManager::Instance().GetSongData(16));
  EXPECT_FALSE(phone.Shows("Unlock album"));
}

}  // namespace
}  // namespace test
