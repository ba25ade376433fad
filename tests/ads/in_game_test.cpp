#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>
#include <thread>

#include "ads/analytics/tracking_event_name.h"
#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "ads/manager/ui_banner_auto_resize.h"
#include "core/config/scene_id.h"
#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "engine/frame_time.h"
#include "engine/ports/display.h"
#include "engine/ports/file_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "gameplay/run/sonarra_game_play.h"
#include "services/ads/house_ad_screens.h"
#include "services/analytics/local_analytics.h"
#include "support/battle.h"
#include "support/bot.h"
#include "support/browsing.h"
#include "support/event_log.h"
#include "support/fake_device.h"
#include "support/home.h"
#include "support/rewarded_ad.h"
#include "support/test_server.h"

// The whole game, with the house ads and the event files that it ships with.
namespace test {
namespace {

using namespace sonarra;
using engine::Json;
using testing::ElementsAre;

constexpr int kLockedLook = 7;

AdsManager& Ads() { return AdsManager::Instance(); }

PhoneSetup ServedBy(TestServer& server, std::string_view remoteDocument) {
  server.Put("RemoteConfig.json", remoteDocument);
  return Profile::Veteran({}, {.serverUrl = server.Url()});
}

std::optional<engine::Rect> BannerOnScreen() {
  const engine::Node* banner = engine::Scenes::PersistentRoot().Find("HouseBanner");
  if (!banner || !banner->IsActiveSelf()) return std::nullopt;
  return banner->Find("View")->WorldRect();
}

std::vector<Json> ReadLines(const std::string& file) {
  std::istringstream text(engine::Files::Read(file, engine::FileSystem::kAnySize).value_or(""));
  std::vector<Json> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(Json::Parse(line).value());
  return lines;
}

// Each event as its name and its values.
std::vector<std::string> EventsAbout(std::string_view part, const std::string& file) {
  std::vector<std::string> events;
  for (const Json& line : ReadLines(file)) {
    const std::string name = line["event"].AsText();
    if (name.find(part) != name.npos) events.push_back(name + line["values"].Dump());
  }
  return events;
}

TEST(HouseAds, OfflineARewardedRequestGivesTheNoticeAndWorksOnceTheNetworkIsBack) {
  HomePhone phone{Profile::Veteran({}, {.online = false})};
  OpenProfile(phone);
  TapProfileItem(phone, kLockedLook);
  phone.Tap("Unlock");
  phone.WaitFor("No network available, please connect to the network and try again!", 1);
  phone.Tap("OK");

  phone.Device().reachable = true;
  phone.WaitUntil([] { return Ads().HasVideoRewawrded(); });
  phone.Tap("Unlock");
  WatchRewardedAd(phone);
  EXPECT_FALSE(phone.CanTap("Unlock"));
}

TEST(HouseAds, ARewardedAdStopsTheGameAndPaysOnlyAfterFiveSeconds) {
  HomePhone phone;
  for (const double seconds : {4.8, 5.2}) {
    phone.WaitUntil([] { return Ads().HasVideoRewawrded(); });
    std::vector<bool> results;
    Ads().ViewRewardedVideo([&] { results.push_back(true); }, [&] { results.push_back(false); });
    phone.Step();
    const double shownAt = engine::Time::Now();
    phone.Wait(seconds);
    EXPECT_TRUE(phone.Shows("Ad"));
    EXPECT_EQ(engine::Time::Now(), shownAt);
    LeaveRewardedAd(phone);
    EXPECT_THAT(results, ElementsAre(seconds > 5));
  }
}

TEST(HouseAds, AnInterstitialClosesAfterTwoSecondsAndIsNotTakenForAReturnToTheApp) {
  TestServer server;
  HomePhone phone{ServedBy(server, R"({"AppOpenEnable": true})")};
  phone.WaitUntil([] { return Ads().IsAppOpenAdsLoaded() && Ads().IsInterstitialAdsLoaded(); });
  Ads().InterstitialForceShow({}, {}, false);
  phone.Wait(1.9);
  EXPECT_FALSE(phone.CanTap("CloseAd"));
  phone.Wait(0.2);
  ASSERT_TRUE(phone.CanTap("CloseAd"));
  phone.Tap("CloseAd");
  phone.Wait(1);
  EXPECT_FALSE(phone.Shows("HouseAd"));

  phone.Pause();
  phone.Resume();
  phone.Tap("CloseAd");
  phone.Wait(1);
  EXPECT_FALSE(phone.Shows("HouseAd"));
  EXPECT_EQ(LoggedEvents(phone, "ads_appopen_closed").size(), 1u);
}

// Stands between the game and its display, and notes the pictures read on the thread that runs the frames.
class PictureReads : public engine::Display {
 public:
  void Wrap(engine::Display*& port) { m_inner = std::exchange(port, this); }

  engine::Vec2i Size() const override { return m_inner->Size(); }
  engine::Pixels DecodeImage(const std::string& file) const override {
    if (std::this_thread::get_id() == m_frames) onFrameThread.push_back(file);
    return m_inner->DecodeImage(file);
  }
  bool SavePng(const engine::Pixels& pixels, const std::string& file) const override {
    return m_inner->SavePng(pixels, file);
  }
  engine::TextureId CreateTexture(const engine::Pixels& pixels) override { return m_inner->CreateTexture(pixels); }
  void UpdateTexture(engine::TextureId texture, int x, int y, const engine::Pixels& pixels) override {
    m_inner->UpdateTexture(texture, x, y, pixels);
  }
  void DestroyTexture(engine::TextureId texture) override { m_inner->DestroyTexture(texture); }
  void Present(const engine::DrawList& list) override { m_inner->Present(list); }

  mutable std::vector<std::string> onFrameThread;

 private:
  engine::Display* m_inner = nullptr;
  const std::thread::id m_frames = std::this_thread::get_id();
};

// An interstitial comes up in the middle of a run, where no frame may wait for a file.
TEST(HouseAds, AnInterstitialShowsItsPictureWithoutReadingAFileAsItOpens) {
  PictureReads reads;
  Phone phone{Profile::Veteran({}, {.editPorts = [&](engine::Ports& ports) { reads.Wrap(ports.display); }})};
  phone.SetDrawEveryFrame(true);
  Bot bot{phone};
  bot.Open(kFreeSong);
  bot.TapStart();
  bot.PlayUntil([&] { return !bot.Game()->IsPlayingGame(); });
  reads.onFrameThread.clear();
  phone.WaitFor("HouseAd");
  phone.Wait(0.5);
  EXPECT_THAT(reads.onFrameThread, testing::IsEmpty());
  const engine::Node* picture = engine::Scenes::SystemRoot().Find("Picture");
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->IsActive());
  EXPECT_TRUE(picture->Get<ui::Image>()->GetSprite());
  EXPECT_FALSE(phone.Shows("Tap the tiles. Feel the song.")) << "loaded before the catalogue, it advertises no song";
}

// The next ad is fetched and counted before play goes on, and the count is kept though the game is quit at once.
TEST(HouseAds, TheNextInterstitialIsReadyBeforeTheRunGoesOnAndItsCountOutlivesAQuit) {
  Phone phone{Profile::Veteran()};
  Bot bot{phone};
  bot.Open(kFreeSong);
  bot.TapStart();
  bot.PlayUntil([&] { return !bot.Game()->IsPlayingGame(); });
  phone.WaitFor("HouseAd");
  const char* counter = TrackingEventName::ADS_INTERSTITIAL_REQUEST_SUCCESS;
  const int before = engine::Prefs::GetInt(counter);
  phone.Wait(house_ads::kSecondsBeforeClose);
  phone.Tap("CloseAd");
  EXPECT_TRUE(Ads().IsInterstitialAdsLoaded());
  EXPECT_EQ(engine::Prefs::GetInt(counter), before + 1);
  phone.Restart();
  EXPECT_EQ(engine::Prefs::GetInt(counter), before + 1);
}

TEST(HouseAds, TheConsentFormIsAskedOnce) {
  Phone phone{PhoneSetup::Blank()};
  Ads().InitConsent(true);
  phone.Tap("No, thanks");
  phone.WaitUntil([] { return Ads().IsConsentCompleted(); }, 1);
  phone.Restart();
  Ads().InitConsent(true);
  phone.WaitUntil([] { return Ads().IsConsentCompleted(); }, 1);
  EXPECT_FALSE(Ads().IsConsentShowing());
}

TEST(RemoteDocument, ChangesThePacingAndHoldsWhileTheServerIsAway) {
  TestServer server;
  HomePhone phone{ServedBy(server, R"({"IsFirstUserShowInterstitial": true})")};
  const auto songEndsInAnAd = [&] {
    phone.WaitForScene(SceneID::MenuHome);
    phone.Wait(10);
    phone.FinishRun();
    return phone.Await([&] { return phone.Shows("HouseAd"); }, 5);
  };
  EXPECT_FALSE(songEndsInAnAd());
  phone.Restart([&] { server.Put("RemoteConfig.json", R"({"InterstitialFirstTimeShow": 8})"); });
  EXPECT_TRUE(songEndsInAnAd());
  phone.Restart([&] { server.Stop(); });
  EXPECT_TRUE(songEndsInAnAd());
}

TEST(RemoteDocument, PutsUpABannerThatTheScreensMakeRoomForAndTheRunIsFreeOf) {
  TestServer server;
  HomePhone phone{ServedBy(server, "{}")};
  phone.Wait(2);
  EXPECT_FALSE(BannerOnScreen());

  const auto expectRoom = [&](bool atBottom) {
    phone.WaitUntil([] { return BannerOnScreen().has_value(); }, 3);
    const engine::Rect banner = *BannerOnScreen();
    const engine::Rect board = phone.Find<UIBannerAutoResize>().GetNode().WorldRect();
    const float gap = atBottom ? board.min.y - banner.max.y : banner.min.y - board.max.y;
    EXPECT_THAT(gap, testing::AllOf(testing::Ge(-0.001f), testing::Le(0.05f)));
  };
  for (const auto& [position, secondSdk] :
       {std::pair(kBannerAtBottom, false), {kBannerAtTop, false}, {kBannerAtBottom, true}}) {
    const std::string document = Json::Object().Set("BannerPosition", position).Set("UseBannerAdmob", secondSdk).Dump();
    SCOPED_TRACE(document);
    server.Put("RemoteConfig.json", document);
    phone.Restart().WaitForScene(SceneID::MenuHome);
    expectRoom(position == kBannerAtBottom);
    Bot(phone).Open(kFreeSong);
    EXPECT_FALSE(BannerOnScreen());
    phone.FinishRun();
    expectRoom(position == kBannerAtBottom);
  }
}

TEST(RemoteDocument, ATopBannerLeavesTheBattleRankingItsWayOut) {
  TestServer server;
  BattlePhone phone{ServedBy(server, R"({"BannerPosition": 2})")};
  phone.WaitUntil([] { return BannerOnScreen().has_value(); });
  TapAndSlide(phone, "Ranking");
  EXPECT_TRUE(phone.CanTap("Back"));
}

TEST(EventFiles, HoldAPlayedSongsEventsInOrder) {
  constexpr int kTiles = 12;
  HomePhone phone;
  Bot bot(phone);
  bot.Open(kFreeSong);
  bot.TapStart();
  bot.FailAfter(kTiles);
  const double percent = std::nearbyint(kTiles * 100.0 / *SonarraGamePlay::CountListTileData);
  phone.Tap("Give up");
  phone.WaitForScene(SceneID::GameResult);
  phone.Wait(1);

  const std::string song = phone.Song(kFreeSong)->SongNameDownload;
  const auto ending = [&](const char* event, double progress) {
    return fmt::format(R"({}{{"song_name":"{}","song_unlock_type":"Free","song_play_type":"free","song_mode":"normal",)"
                       R"("song_order":"1","song_progress":{},"song_last_note":{},"die_reason":"",)"
                       R"("connection":"online","accumulated_count":0}})",
                       event, song, static_cast<int>(progress), kTiles);
  };
  EXPECT_THAT(EventsAbout("song", local_analytics::kEventFile),
              ElementsAre(R"(y_play_song_with_order_1{"song_name":")" + song + R"("})",
                          R"(song_start{"song_name":")" + song +
                              R"(","song_mode":"normal","song_unlock_type":"Free","song_play_type":"free",)"
                              R"("song_order":"1","connection":"online","accumulated_count":0})",
                          ending("song_fail", percent), ending("song_end", 0)));

  std::vector<std::string> names;
  for (const Json& line : ReadLines(local_analytics::kEventFile)) {
    const std::string name = line["event"].AsText();
    if (line.Has("event") && !name.starts_with("ads_")) names.push_back(name);
  }
  EXPECT_THAT(names,
              ElementsAre("game_open", "user_location_detected", "scene_menuhome_open", "y_play_song_with_order_1",
                          "song_start", "maingame_click_theme_ui", "game_start_theme", "song_fail", "song_end"));

  const std::string level = R"({"af_level":"1","af_type":"free","af_name":")" + song + R"("})";
  EXPECT_THAT(EventsAbout("af_level", local_analytics::kAttributionFile),
              ElementsAre("af_level_start" + level, "af_level_fail" + level, "af_level_completed" + level));
}

TEST(EventFiles, StayBoundedAcrossRunsAndKeepTheNewestLinesWhole) {
  constexpr int kRuns = 3;
  constexpr int kEventsInARun = 220;
  const std::string filler(1000, 'x');
  HomePhone phone;
  int count = 0;
  for (int run = 0; run < kRuns; ++run) {
    for (int i = 0; i < kEventsInARun; ++i) {
      TrackingManager::Instance().LogVirtualCurrencyEarn("coin", ++count, filler, 1);
    }
    phone.Restart().WaitForScene(SceneID::MenuHome);
  }

  EXPECT_EQ(engine::Files::List("Analytics").size(), 4u);
  for (const auto& [name, key] : {std::pair<std::string, const char*>(local_analytics::kEventFile, "value"),
                                  {local_analytics::kAttributionFile, "af_value"}}) {
    std::vector<int> kept;
    for (const std::string& file : {name + ".old", name}) {
      EXPECT_LE(engine::Files::Read(file, engine::FileSystem::kAnySize).value().size(), local_analytics::kMaxFileBytes);
      for (const Json& line : ReadLines(file)) {
        if (line["values"].Has(key)) kept.push_back(std::stoi(line["values"][key].AsText()));
      }
    }
    ASSERT_GT(std::ssize(kept), 200);
    EXPECT_GT(kept.front(), 1);
    for (int i = 0; i < std::ssize(kept); ++i) ASSERT_EQ(kept[i], count + 1 - std::ssize(kept) + i);
  }
}

}  // namespace
}  // namespace test
