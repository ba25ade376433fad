/*
 * Has a bot play the whole catalogue on test phones and checks that a flawless run is shown on the
 * result screen and kept with three stars and three crowns. Each test instance has its own server
 * and veteran profile, plays its share of the songs in turn and restarts the phone after each one.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "gameplay/run/sonarra_game_play.h"
#include "support/bot.h"
#include "support/profiles.h"
#include "support/test_server.h"

namespace test {
namespace {

using namespace sonarra;

// The catalogue is dealt out over several tests, so that they run side by side.
constexpr int kShares = 8;

class EverySong : public testing::TestWithParam<int> {};

TEST_P(EverySong, GivesSixAwardsToTwoFingers) {
  TestServer server{TestServer::Storage::Built};
  Phone phone{Profile::Veteran({}, {.serverUrl = server.Url()})};
  phone.WaitForScene(SceneID::MenuHome);
  const SongList songs = GameManager::Instance().Music_GetListSong();
  ASSERT_GE(std::ssize(songs), kShares);

  // Share 3, for instance, takes songs 3, 11, 19 and so on, so no song is played twice. With fewer
  // than eight songs the last share would pass without playing.
  for (int index = GetParam(); index < std::ssize(songs); index += kShares) {
    SCOPED_TRACE(songs[index]->Name);
    Bot bot{phone};
    bot.Open(songs[index]->ID);
    bot.PlaySong();
    EXPECT_EQ(*SonarraGamePlay::NumPerfectTiles, *SonarraGamePlay::NumTileConsumed);
    phone.WaitForScene(SceneID::GameResult);
    phone.WaitFor(fmt::format("Perfect: {0}/{0}", *SonarraGamePlay::NumTileConsumed));
    phone.Restart();
    const auto results = StoredProfile().value().ListMusicData;
    const auto result = std::ranges::find(results, songs[index]->ID, &MuiscSongDataModel::SongID);
    ASSERT_NE(result, results.end());
    EXPECT_EQ(result->HighStar, 3);
    EXPECT_EQ(result->HighCrown, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Share, EverySong, testing::Range(0, kShares));

}  // namespace
}  // namespace test
