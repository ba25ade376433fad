// The server under load: a page of 100 rows with the caller's own rank from a board of 100,000 players; 200 players
// finding each other in the battle rooms while one address tries to fill them, honest players getting to play while
// squatters hold places, and players on slow links searching without being turned away; pairs meeting while connections
// that are never seen through flood the room port; an honest request while 300 and 3,000 slow connections press on the
// HTTP port, and while 96 send long heads a byte at a time; what the kernel holds for downloads that are abandoned
// unread; and a room's round trip with the server full of peers.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include "battle/pvp_constant.h"
#include "server/http/doorway.h"
#include "server/rooms/room_server.h"
#include "server/store/board.h"
#include "server/store/data_folder.h"
#include "services/rooms/enet_host.h"
#include "services/rooms/enet_link.h"
#include "services/rooms/room_client.h"
#include "services/rooms/wire.h"
#include "support/api_player.h"
#include "support/connect_flood.h"
#include "support/crowd.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using sonarra::PvPConstant;

constexpr int kPlayers = 100'000;
constexpr int kPageRows = 100;
constexpr int kSamples = 400;
constexpr int kMaxStars = 600;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double Percentile(std::vector<double> values, int percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

// Straight into the database: as many logins over HTTP would take minutes.
void FillBoard(const server::Options& options) {
  server::Database database(options.database, server::PrepareSqliteFile(options.dataDir));
  server::Transaction transaction(database, server::Access::Write);
  server::Board board(transaction, "leaderboard_all_time");
  std::mt19937 random(1);
  for (int i = 1; i < kPlayers; ++i) {
    const server::Player player{fmt::format("{:08x}-0000-0000-0000-{:012x}", random(), i)};
    transaction.Execute("INSERT INTO accounts (id, username, display_name) VALUES (:id, :id, :id)",
                        {{"id", player.id}});
    board.Submit(player, std::uniform_int_distribution(1, kMaxStars)(random), options.clock());
  }
  transaction.Commit();
}

double TimePage(const test::ApiPlayer& player) {
  const auto start = Clock::now();
  auto page = player.Page(kPageRows).body;
  const double taken = Milliseconds(Clock::now() - start);
  if (page["records"].size() != kPageRows || page["owner_record"]["rank"] != kPlayers) {
    throw std::runtime_error("the page is wrong");
  }
  return taken;
}

void MeasurePages() {
  const test::TestServer server;
  FillBoard(server.Options());
  // The last place is the dearest to rank.
  const test::ApiPlayer player(server, "Last");
  player.Submit(0);
  std::vector<double> times(kSamples);
  std::ranges::generate(times, [&] { return TimePage(player); });
  fmt::print("server.page_p95_ms_100k {:.2f}\n", Percentile(times, 95));
}

// What a game does in the lobby, and no more: join the mode's room, be ready at once, and the master starts the battle
// when both are; with nobody there when the countdown ends, it plays the computer.
class Contender : public rooms::RoomClient, private rooms::RoomCallbacks {
 public:
  static constexpr auto kCountdown = 30s;

  Contender(const rooms::LinkSettings& settings, std::string mode, Clock::time_point arrival)
      : RoomClient(std::make_unique<rooms::EnetLink>(settings)), m_mode(std::move(mode)), m_arrival(arrival) {}

  void Step(Clock::time_point now) {
    if (!m_arrived && now >= m_arrival) {
      m_arrived = true;
      ConnectUsingSettings();
    }
    Dispatch(*this);
    if (m_joinSent && !Done() && now - *m_joinSent > kCountdown) m_playsComputer = true;
  }

  bool Done() const { return m_started || m_playsComputer || m_lost; }
  bool MetAPlayer() const { return m_started.has_value(); }
  double MatchMilliseconds() const { return Milliseconds(*m_started - *m_joinSent); }

 private:
  void OnConnectedToMaster() override {
    m_joinSent = Clock::now();
    JoinOrCreateRoom(m_mode, {.MaxPlayers = 2, .CustomRoomProperties = {{PvPConstant::CustomRoom_BattleSongID, 7}}});
  }
  void OnJoinedRoom() override { SetPlayerProperties({{PvPConstant::CustomPlayer_IsReady, true}}); }
  // Refused, or no server to be reached: the game shows a failed match.
  void OnDisconnected(rooms::DisconnectCause) override { m_lost = true; }
  void OnPlayerPropertiesUpdate(const rooms::Player&, const rooms::PropertyTable&) override {
    const auto players = PlayerList();
    const bool allReady = std::ranges::all_of(players, [](const rooms::Player& player) {
      return player.CustomProperties.Get<bool>(PvPConstant::CustomPlayer_IsReady).value_or(false);
    });
    if (IsMasterClient() && players.size() == 2 && allReady && !m_started) {
      SetRoomAccess(false, false);
      RaiseEvent(PvPConstant::EventCode_LoadLevel, {}, {}, {});
      m_started = Clock::now();
    }
  }
  void OnEvent(std::uint8_t code, const rooms::Value&) override {
    if (code == PvPConstant::EventCode_LoadLevel && !m_started) m_started = Clock::now();
  }

  std::string m_mode;
  Clock::time_point m_arrival;
  bool m_arrived = false;
  std::optional<Clock::time_point> m_joinSent;
  std::optional<Clock::time_point> m_started;
  bool m_playsComputer = false;
  bool m_lost = false;
};

// 100 pairs over the three modes, arriving at random over 10 s, three players to an address; those who met stay in
// their closed room, as a result screen does. From the start one more address tries to hold 4,000 places, each peer
// alone in a hidden room of its own.
void MeasureMatching() {
  constexpr int kPairs = 100;
  constexpr auto kArrivals = 10s;
  constexpr int kPlayersPerAddress = 3;
  const test::TestServer server;
  const test::Crowd squatter(server.Port(), 4000, test::Crowd::Seats::Hidden, "127.0.0.250");
  rooms::LinkSettings settings{.Host = "127.0.0.1", .Port = server.Port()};
  const char* modes[] = {"Amateur", "Professional", "SuperStar"};
  // Its first places are taken before anybody arrives, and it asks for more throughout.
  std::this_thread::sleep_for(1s);
  std::mt19937 random(2);
  std::uniform_int_distribution<Clock::rep> arrival(0, std::chrono::duration_cast<Clock::duration>(kArrivals).count());
  const auto start = Clock::now();
  std::deque<Contender> contenders;
  for (int i = 0; i < 2 * kPairs; ++i) {
    settings.LocalAddress = fmt::format("127.0.0.{}", 2 + i / kPlayersPerAddress);
    contenders.emplace_back(settings, modes[i / 2 % 3], start + Clock::duration(arrival(random)));
  }
  while (!std::ranges::all_of(contenders, &Contender::Done)) {
    for (Contender& contender : contenders) contender.Step(Clock::now());
    std::this_thread::sleep_for(1ms);
  }
  std::vector<double> times;
  for (const Contender& contender : contenders) {
    if (contender.MetAPlayer()) times.push_back(contender.MatchMilliseconds());
  }
  // It is to have held all that an address may, and no more.
  if (squatter.Held() != server.Options().roomPeersPerAddress)
    throw std::runtime_error("the squatter held as it may not");
  fmt::print("rooms.matched_share_200 {:.3f}\n", static_cast<double>(times.size()) / contenders.size());
  fmt::print("rooms.match_p95_ms_200 {:.1f}\n", Percentile(times, 95));
}

// A link served only when it is read, on the game's own thread: when the game stops, so does its link, as a device that
// has lost its network does, and the server hears nothing more from it.
class SteppedLink : public rooms::Link {
 public:
  explicit SteppedLink(rooms::LinkSettings settings) : m_settings(std::move(settings)) {}
  ~SteppedLink() override { SteppedLink::Close(); }

  void Open() override {
    Close();
    ENetAddress local{.host = ENET_HOST_ANY, .port = 0};
    enet_address_set_host_ip(&local, m_settings.LocalAddress.c_str());
    ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(m_settings.Port)};
    enet_address_set_host(&address, m_settings.Host.c_str());
    m_host = rooms::enet::CreateHost(&local, 1, rooms::protocol::kMaxNoticeBytes);
    m_peer = enet_host_connect(m_host.get(), &address, rooms::enet::kChannelCount, rooms::protocol::kVersion);
  }
  void Close() override {
    if (m_peer) enet_peer_disconnect_now(m_peer, rooms::enet::kClosedOnPurpose);
    m_peer = nullptr;
    m_host.reset();
    m_opened = false;
  }
  void Send(const rooms::protocol::Request& request) override {
    if (m_opened) rooms::enet::Send(*m_peer, rooms::protocol::Encode<rooms::protocol::Request>(request));
  }
  std::vector<Event> Receive() override {
    std::vector<Event> events;
    ENetEvent event;
    while (m_host && enet_host_service(m_host.get(), &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        m_opened = true;
        rooms::enet::SetTimeout(*m_peer, m_settings.SilenceTimeout);
        events.emplace_back(Opened{});
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        auto notice = rooms::protocol::Decode<rooms::protocol::Notice>(rooms::enet::Consume(event.packet));
        if (notice) events.emplace_back(std::move(*notice));
      } else {
        const bool opened = std::exchange(m_opened, false);
        m_peer = nullptr;
        m_host.reset();
        events.emplace_back(Lost{opened ? rooms::DisconnectCause::ByServer : rooms::DisconnectCause::CannotConnect});
      }
    }
    return events;
  }

 private:
  rooms::LinkSettings m_settings;
  rooms::enet::Host m_host;
  ENetPeer* m_peer = nullptr;
  bool m_opened = false;
};

// A game's search as the launcher makes it: join or create the mode's room and load its song, saying ready once it is
// in. The master starts once both are ready, or at the end of its countdown with whoever is there, its song in or not:
// it closes the room and raises the start at once. A player who is not master waits for the start until 35 s after
// joining. A started player whose song is in plays at once; one started before its song is in says ready when it
// comes, and plays then. It publishes its score through its battle and then leaves.
class Searcher : public rooms::RoomClient, private rooms::RoomCallbacks {
 public:
  static constexpr auto kCountdown = 30s;
  static constexpr auto kStartGrace = 5s;
  // The shortest song (54 s) after the versus popup (2.5 s) and the battle's countdown (4 s).
  static constexpr auto kBattle = 60s;
  static constexpr auto kScoreEvery = 1500ms;
  static constexpr const char* kMode = "Amateur";

  // What a player may do besides, this long after it first sees an opponent.
  struct Whims {
    std::optional<Clock::duration> cancel;    // taps Cancel
    std::optional<Clock::duration> loseLink;  // its network goes, and the game with it
  };
  enum class Outcome { Searching, Played, Computer, Failed };

  Searcher(const rooms::LinkSettings& settings, Clock::time_point arrival, Clock::duration load, Whims whims = {})
      : RoomClient(whims.loseLink ? std::unique_ptr<rooms::Link>(std::make_unique<SteppedLink>(settings))
                                  : std::make_unique<rooms::EnetLink>(settings)),
        m_arrival(arrival),
        m_load(load),
        m_whims(whims) {}

  void Step(Clock::time_point now) {
    if (!m_arrived) {
      if (now < m_arrival) return;
      m_arrived = true;
      // The lobby's countdown runs from the tap, before the connection.
      m_countdownEnds = now + kCountdown;
      SetPlayerProperties({{PvPConstant::CustomPlayer_IsReady, false}, {PvPConstant::CustomPlayer_Score, 0}});
      ConnectUsingSettings();
    }
    if (m_left) return;
    Dispatch(*this);
    if (m_left) return;
    if (m_metAt && !m_started) {
      if (m_whims.cancel && now >= *m_metAt + *m_whims.cancel) return Leave(Outcome::Failed);
      // Not even a goodbye: the server is to find out for itself.
      if (m_whims.loseLink && now >= *m_metAt + *m_whims.loseLink) {
        m_outcome = Outcome::Failed;
        m_left = true;
        return;
      }
    }
    if (m_joinedAt && !m_songIn && now >= *m_joinedAt + m_load && InRoom()) {
      m_songIn = true;
      SetPlayerProperties({{PvPConstant::CustomPlayer_IsReady, true}});
      if (m_started) Play(now);
    }
    if (!m_started && now >= m_countdownEnds && !m_countdownRan) {
      m_countdownRan = true;
      // Never seated by the end of its countdown: the game shows a failed match.
      if (!m_joinedAt) return Leave(Outcome::Failed);
      if (IsMasterClient()) {
        Start(now);
      } else {
        m_giveUpAt = std::max(now, *m_joinedAt + kCountdown) + kStartGrace;
      }
    }
    if (!m_started && m_giveUpAt && now >= *m_giveUpAt) return Leave(Outcome::Failed);
    if (m_battleAt && now >= m_nextScore) {
      m_nextScore = now + kScoreEvery;
      SetPlayerProperties({{PvPConstant::CustomPlayer_Score, ++m_score}});
    }
    if (m_battleAt && now >= *m_battleAt + kBattle) Leave(m_heard ? Outcome::Played : Outcome::Computer);
  }

  bool Done() const { return m_left; }
  Outcome Result() const { return m_outcome; }
  // Its battle was with a person: the opponent said ready or published a score while it played. A peer that never says
  // ready leaves it a score stuck at 0; one that comes late, within the battle, is played.
  bool Played() const { return m_outcome == Outcome::Played; }
  // Seated beside another player at some time in its search.
  bool Met() const { return m_metAt.has_value(); }
  // The server refused it at connection or dropped it, before it was through.
  bool TurnedAway() const { return m_turnedAway; }

 private:
  void OnConnectedToMaster() override {
    JoinOrCreateRoom(kMode, {.MaxPlayers = 2, .CustomRoomProperties = {{PvPConstant::CustomRoom_BattleSongID, 7}}});
  }
  void OnJoinedRoom() override {
    m_joinedAt = Clock::now();
    if (PlayerList().size() == 2) m_metAt = m_joinedAt;
  }
  void OnDisconnected(rooms::DisconnectCause cause) override {
    if (m_left) return;
    m_turnedAway = cause != rooms::DisconnectCause::ByClient;
    m_outcome = Outcome::Failed;
    m_left = true;
  }
  void OnPlayerEnteredRoom(const rooms::Player&) override {
    if (!m_metAt) m_metAt = Clock::now();
  }
  void OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) override {
    const bool ready = changed.Get<bool>(PvPConstant::CustomPlayer_IsReady) == true;
    if (m_battleAt && player.ActorNumber != LocalPlayer().ActorNumber &&
        (ready || changed.Get<int>(PvPConstant::CustomPlayer_Score))) {
      m_heard = true;
    }
    if (ready && !m_started && IsMasterClient() && BothReady()) Start(Clock::now());
  }
  void OnPlayerLeftRoom(const rooms::Player&) override {
    // Its countdown ran out while the start was the master's to give; now it is its own.
    if (!m_started && m_countdownRan && IsMasterClient()) Start(Clock::now());
  }
  void OnEvent(std::uint8_t code, const rooms::Value&) override {
    if (code != PvPConstant::EventCode_LoadLevel || IsMasterClient() || m_started) return;
    m_started = true;
    if (m_songIn) Play(Clock::now());
  }

  // As the game reads a player who has not said: ready.
  bool BothReady() const {
    const auto players = PlayerList();
    return players.size() == 2 && std::ranges::all_of(players, [](const rooms::Player& player) {
             return player.CustomProperties.Get<bool>(PvPConstant::CustomPlayer_IsReady).value_or(true);
           });
  }
  // The master's start, with whoever is there: it goes out at once, and its own battle begins once its song is in.
  void Start(Clock::time_point now) {
    m_started = true;
    SetRoomAccess(false, false);
    RaiseEvent(PvPConstant::EventCode_LoadLevel, {}, {}, {});
    if (m_songIn) Play(now);
  }
  void Play(Clock::time_point now) {
    if (m_battleAt) return;
    m_battleAt = now;
    m_nextScore = now + kScoreEvery;
    // As the game's own start does on the device that was given it; the master has raised it already.
    if (!IsMasterClient()) RaiseEvent(PvPConstant::EventCode_LoadLevel, {}, {}, {});
  }
  void Leave(Outcome outcome) {
    m_outcome = outcome;
    m_left = true;
    Disconnect();
  }

  Clock::time_point m_arrival;
  Clock::duration m_load;
  Whims m_whims;
  bool m_arrived = false;
  bool m_left = false;
  bool m_turnedAway = false;
  Clock::time_point m_countdownEnds;
  std::optional<Clock::time_point> m_joinedAt;
  std::optional<Clock::time_point> m_metAt;
  bool m_songIn = false;
  bool m_countdownRan = false;
  std::optional<Clock::time_point> m_giveUpAt;
  // The start was given or received.
  bool m_started = false;
  std::optional<Clock::time_point> m_battleAt;
  // The opponent said ready or published a score during this player's battle.
  bool m_heard = false;
  Clock::time_point m_nextScore;
  int m_score = 0;
  Outcome m_outcome = Outcome::Searching;
};

struct PlayedShares {
  double all = 0;
  double late = 0;  // of those who arrived after the first two minutes
};

// Honest players, one every 2 s for 4 minutes, a third of them from one household's address and one in five slow to
// load its song, while `squat` holds places from addresses of its own, on a server of the run's own. The first octet
// after 127 keeps each run's addresses apart.
template <class Squat>
PlayedShares PlaySquatted(int run, Squat squat) {
  constexpr int kArrivals = 120;
  constexpr auto kEvery = 2s;
  constexpr int kCountedFrom = 60;
  const server::RoomServer rooms(server::RoomServerSettings{});
  const auto squatters = squat(rooms.Port(), run);
  for (const auto& crowd : squatters) crowd->AwaitAll();
  std::mt19937 random(run);
  std::uniform_int_distribution<int> quick(1000, 2000);
  std::uniform_int_distribution<int> slow(12000, 20000);
  rooms::LinkSettings settings{.Host = "127.0.0.1", .Port = rooms.Port()};
  const auto start = Clock::now() + 1s;
  std::deque<Searcher> searchers;
  for (int i = 0; i < kArrivals; ++i) {
    settings.LocalAddress =
        i % 3 == 0 ? fmt::format("127.{}.1.1", 10 + run) : fmt::format("127.{}.2.{}", 10 + run, 1 + i);
    const auto load = std::chrono::milliseconds(i % 5 == 1 ? slow(random) : quick(random));
    searchers.emplace_back(settings, start + i * kEvery, load);
  }
  while (!std::ranges::all_of(searchers, &Searcher::Done)) {
    for (Searcher& searcher : searchers) searcher.Step(Clock::now());
    std::this_thread::sleep_for(2ms);
  }
  const auto played = [&](int from) {
    return static_cast<double>(
               std::count_if(searchers.begin() + from, searchers.end(), std::mem_fn(&Searcher::Played))) /
           (kArrivals - from);
  };
  return {played(0), played(kCountedFrom)};
}

// The share of honest players whose battle was with a person who played, while squatters hold one address's 64 places
// in each shape that keeps a player from its battle, or 16 addresses hold 3 places each in all of them; the five runs
// go side by side.
void MeasurePlayedUnderSquatters() {
  using Seats = test::Crowd::Seats;
  using Crowds = std::vector<std::unique_ptr<test::Crowd>>;
  constexpr Seats kShapes[] = {Seats::Waiting, Seats::Refill, Seats::Joiner, Seats::Closer};
  const std::vector<std::string> mode{Searcher::kMode};
  std::vector<std::future<PlayedShares>> runs;
  for (int run = 0; run < 4; ++run) {
    runs.push_back(std::async(std::launch::async, [&, run] {
      return PlaySquatted(run, [&](int port, int) {
        Crowds crowds;
        crowds.push_back(
            std::make_unique<test::Crowd>(port, 64, kShapes[run], fmt::format("127.{}.250.1", 10 + run), mode));
        return crowds;
      });
    }));
  }
  runs.push_back(std::async(std::launch::async, [&] {
    return PlaySquatted(4, [&](int port, int) {
      // Those that sit first open together, before the joiners come, so that no open room keeps another from being
      // made.
      Crowds crowds;
      for (int i = 0; i < 16; ++i) {
        if (kShapes[i % 4] == Seats::Joiner) continue;
        crowds.push_back(
            std::make_unique<test::Crowd>(port, 3, kShapes[i % 4], fmt::format("127.14.250.{}", 1 + i), mode, false));
      }
      for (const auto& crowd : crowds) crowd->AwaitMade();
      for (const auto& crowd : crowds) crowd->Open();
      for (int i = 2; i < 16; i += 4) {
        crowds.push_back(
            std::make_unique<test::Crowd>(port, 3, Seats::Joiner, fmt::format("127.14.250.{}", 1 + i), mode));
      }
      return crowds;
    });
  }));
  // One that plays as a player on a slow link would, which the server can't tell from one: what it can do is only
  // told, not bounded.
  runs.push_back(std::async(std::launch::async, [&] {
    return PlaySquatted(5, [&](int port, int) {
      Crowds crowds;
      crowds.push_back(std::make_unique<test::Crowd>(port, 64, Seats::Loader, "127.15.250.1", mode));
      return crowds;
    });
  }));
  runs.push_back(std::async(std::launch::async, [&] {
    return PlaySquatted(6, [&](int port, int) {
      Crowds crowds;
      for (int i = 0; i < 16; ++i) {
        crowds.push_back(
            std::make_unique<test::Crowd>(port, 3, Seats::Loader, fmt::format("127.16.250.{}", 1 + i), mode));
      }
      return crowds;
    });
  }));
  std::vector<PlayedShares> shares;
  for (auto& run : runs) shares.push_back(run.get());
  const char* names[] = {"sit", "refill", "joiner", "closer", "mixed", "loader", "mixed loader"};
  for (std::size_t i = 0; i < shares.size(); ++i) {
    fmt::print(stderr, "rooms: {} played {:.3f} of all, {:.3f} after two minutes\n", names[i], shares[i].all,
               shares[i].late);
  }
  shares.resize(5);
  const double lowest = std::ranges::min(shares, {}, &PlayedShares::late).late;
  const double lowestAll = std::min({shares[0].all, shares[1].all, shares[2].all, shares[3].all});
  fmt::print("rooms.played_share_squatted {:.3f}\n", lowest);
  fmt::print("rooms.played_share_squatted_all {:.3f}\n", lowestAll);
}

// One search of a player on a slow link, beside a partner on a fast one.
struct SlowSearch {
  bool joins = true;  // it joins the partner who waits, or else waits for the partner to join it
  std::chrono::seconds song{};
  Searcher::Whims own{};
  Searcher::Whims partner{};
  // It is to be seated beside its partner.
  bool meets = false;
};

const char* OutcomeName(Searcher::Outcome outcome) {
  constexpr const char* kNames[] = {"searching", "played", "computer", "failed"};
  return kNames[static_cast<int>(outcome)];
}

// One player on a slow link from one address searching again and again, on a server of its own, each time beside a
// partner on a fast link from an address of its own: its searches that the server refused or dropped, or in which it
// was to meet its partner and didn't. The first octet after 127 keeps each case's addresses apart.
int RefusedOnSlowLink(int index, const std::string& name, const std::vector<SlowSearch>& searches) {
  // The one who waits is seated, and its song in, before the other comes.
  constexpr auto kLater = 3s;
  const server::RoomServer rooms(server::RoomServerSettings{});
  rooms::LinkSettings settings{.Host = "127.0.0.1", .Port = rooms.Port()};
  std::mt19937 random(index);
  std::uniform_int_distribution<int> quick(1000, 2000);
  // A partner whose link has gone says no goodbye until the end, long after the server has dropped it.
  std::deque<Searcher> partners;
  int refused = 0;
  std::vector<std::string> outcomes;
  for (std::size_t i = 0; i < searches.size(); ++i) {
    const SlowSearch& search = searches[i];
    const auto start = Clock::now() + 100ms;
    settings.LocalAddress = fmt::format("127.{}.2.{}", 20 + index, 1 + i);
    Searcher& partner = partners.emplace_back(settings, start + (search.joins ? 0s : kLater),
                                              std::chrono::milliseconds(quick(random)), search.partner);
    settings.LocalAddress = fmt::format("127.{}.1.1", 20 + index);
    Searcher slow(settings, start + (search.joins ? kLater : 0s), search.song, search.own);
    // Both are through, so that the next search meets nobody but its own partner.
    while (!(slow.Done() && partner.Done())) {
      if (Clock::now() > start + search.song + 3min) throw std::runtime_error("a slow search never ended");
      slow.Step(Clock::now());
      partner.Step(Clock::now());
      std::this_thread::sleep_for(2ms);
    }
    const bool failed = slow.TurnedAway() || (search.meets && !slow.Met());
    refused += failed;
    outcomes.emplace_back(failed ? "refused" : OutcomeName(slow.Result()));
  }
  fmt::print(stderr, "rooms: slow {}: {} of {} searches refused or dropped ({})\n", name, refused, searches.size(),
             fmt::join(outcomes, ", "));
  return refused;
}

// Players whose songs take 100 to 200 s to come, as they do at the slowest that a game still downloads, each three
// times in a pair that starts without its song or that the other side or its own change of mind breaks up; then it must
// still meet a player who waits, and be met while it waits. The four cases go side by side.
int SlowLinkRefusals() {
  const Searcher::Whims cancels{.cancel = 5s};
  const Searcher::Whims losesLink{.loseLink = 5s};
  const Searcher::Whims changesMind{.cancel = 500ms};
  const auto thenMeets = [](std::vector<SlowSearch> searches) {
    searches.push_back({.joins = true, .song = 100s, .meets = true});
    searches.push_back({.joins = false, .song = 100s, .meets = true});
    return searches;
  };
  const std::pair<std::string, std::vector<SlowSearch>> cases[] = {
      // Joins a player who starts at its countdown, long before the song is in, and plays when it comes.
      {"joiner", thenMeets({{.song = 100s}, {.song = 150s}, {.song = 200s}})},
      // Waits, and starts at its countdown, long before the song is in: its partner plays that battle, and it plays
      // its own when the song comes.
      {"creator",
       thenMeets({{.joins = false, .song = 100s}, {.joins = false, .song = 150s}, {.joins = false, .song = 200s}})},
      // Joins a player who is ready, and who taps Cancel or loses its link while the song comes.
      {"newcomer", thenMeets({{.song = 100s, .partner = cancels},
                              {.song = 150s, .partner = losesLink},
                              {.song = 200s, .partner = cancels}})},
      // Taps Cancel just after meeting, joining and waiting.
      {"changed mind", thenMeets({{.song = 100s, .own = changesMind},
                                  {.joins = false, .song = 150s, .own = changesMind},
                                  {.song = 200s, .own = changesMind}})},
  };
  std::vector<std::future<int>> runs;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    runs.push_back(
        std::async(std::launch::async, [&, i] { return RefusedOnSlowLink(i, cases[i].first, cases[i].second); }));
  }
  int refused = 0;
  for (auto& run : runs) refused += run.get();
  return refused;
}

// A connection that holds on as long as the server lets it, from an address of the loopback range that honest
// requests don't come from, in one of the shapes that once held a worker or a place.
class SlowConnection {
 public:
  enum class Shape { TrickledHead, TrickledBody, TrickledChunks, WholeThenTrickle, SlowReader, Count };

  SlowConnection(int port, std::string from, Shape shape) : m_port(port), m_from(std::move(from)), m_shape(shape) {}
  SlowConnection(SlowConnection&& other) noexcept
      : m_port(other.m_port),
        m_from(std::move(other.m_from)),
        m_shape(other.m_shape),
        m_socket(std::exchange(other.m_socket, -1)) {}
  ~SlowConnection() { Close(); }

  // Opens again whatever the server has closed or turned away, then sends a byte, or reads a few of a song.
  void Press(size_t readBytes) {
    if (m_socket >= 0 && !Read(m_shape == Shape::SlowReader ? readBytes : std::numeric_limits<size_t>::max())) {
      Close();
    }
    if (m_socket < 0) Open();
    if (m_shape != Shape::SlowReader) ::send(m_socket, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  }

 private:
  // False once the server has closed.
  bool Read(size_t bytes) const {
    std::array<char, 4096> block;
    while (bytes > 0) {
      const ssize_t count = ::recv(m_socket, block.data(), std::min(bytes, block.size()), MSG_DONTWAIT);
      if (count < 0) return errno == EAGAIN;
      if (count == 0) return false;
      bytes -= static_cast<size_t>(count);
    }
    return true;
  }
  void Open() {
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // So that the kernel doesn't take the song in on the reader's behalf.
    const int buffer = 4096;
    if (m_shape == Shape::SlowReader) ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    sockaddr_in source{AF_INET, 0, {}};
    ::inet_pton(AF_INET, m_from.c_str(), &source.sin_addr);
    ::bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(m_port)), {htonl(INADDR_LOOPBACK)}};
    ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const std::string start = [&]() -> std::string {
      switch (m_shape) {
        case Shape::TrickledHead:
          return "GET /storage/page.txt HTTP/1.1\r\n";
        case Shape::TrickledBody:
          return "POST /v1/login/device HTTP/1.1\r\nContent-Length: 10000\r\n\r\n";
        case Shape::TrickledChunks:
          return "POST /v1/login/device HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2710\r\n";
        case Shape::WholeThenTrickle:
          return "GET /storage/page.txt HTTP/1.1\r\n\r\n";
        default:
          return "GET /storage/song.ogg HTTP/1.1\r\n\r\n";
      }
    }();
    ::send(m_socket, start.data(), start.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  void Close() {
    if (m_socket >= 0) ::close(m_socket);
    m_socket = -1;
  }

  int m_port;
  std::string m_from;
  Shape m_shape;
  int m_socket = -1;
};

struct HonestRequests {
  std::vector<double> times;
  int failed = 0;
};

// A small file's request, `count` times in turn.
HonestRequests TimeHonestRequests(const test::TestServer& server, int count) {
  HonestRequests honest;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    httplib::Client client(server.Url());
    client.set_read_timeout(60s);
    const auto reply = client.Get("/storage/page.txt");
    if (!reply || reply->status != 200) ++honest.failed;
    honest.times.push_back(Milliseconds(Clock::now() - start));
    std::this_thread::sleep_for(10ms);
  }
  return honest;
}

// The server's ends of connections to `port`, as the kernel counts them, with their state: the listening socket is in
// 0A, and one in time-wait, 06, holds nothing more. One the server has closed has no inode.
struct ServerEnd {
  std::string state;
  bool open;
};
std::vector<ServerEnd> ServerEnds(int port) {
  std::ifstream table("/proc/net/tcp");
  const std::string local = fmt::format(":{:04X}", port);
  std::vector<ServerEnd> ends;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string slot, from, to, state, queues, timer, retransmits, user, timeout, inode;
    fields >> slot >> from >> to >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
    if (from.ends_with(local) && state != "0A") ends.push_back({state, inode != "0"});
  }
  return ends;
}

int OpenAtServer(int port) { return static_cast<int>(std::ranges::count(ServerEnds(port), true, &ServerEnd::open)); }

// Closed by the server and kept by the kernel, outside every count of its own.
int OrphansAtServer(int port) {
  return static_cast<int>(
      std::ranges::count_if(ServerEnds(port), [](const ServerEnd& end) { return !end.open && end.state != "06"; }));
}

// Honest requests for a small file from 127.0.0.1, while `slowCount` connections from `addresses` others hold on in
// every shape, each address within what one may hold.
void MeasureHttpUnderSlowClients(int slowCount, int addresses) {
  constexpr int kHonest = 500;
  constexpr auto kPress = 200ms;
  constexpr size_t kReadEachPress = 1024 * kPress / 1s;
  // Its own connections and the server's ends of them.
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);

  test::TestServer server;
  server.Put("page.txt", std::string(2000, 'x'));
  server.Put("song.ogg", std::string(20 << 20, 's'));
  std::atomic<bool> done = false;
  std::jthread pressure([&] {
    std::vector<SlowConnection> slow;
    constexpr int kShapes = static_cast<int>(SlowConnection::Shape::Count);
    for (int i = 0; i < slowCount; ++i) {
      slow.emplace_back(server.Port(), fmt::format("127.0.0.{}", 2 + i % addresses),
                        static_cast<SlowConnection::Shape>(i / addresses % kShapes));
    }
    while (!done) {
      for (SlowConnection& connection : slow) connection.Press(kReadEachPress);
      std::this_thread::sleep_for(kPress);
    }
  });
  std::this_thread::sleep_for(2s);
  // Refusals would measure nothing: all but those that are being opened again must be held.
  const int held = OpenAtServer(server.Port());
  if (held < slowCount * 9 / 10) throw std::runtime_error(fmt::format("only {} slow connections are held", held));
  const auto [times, failed] = TimeHonestRequests(server, kHonest);
  done = true;
  if (failed > 0) throw std::runtime_error(fmt::format("{} of {} honest requests failed", failed, kHonest));
  fmt::print("http.honest_p99_ms_{}_slow {:.1f}\n", slowCount, Percentile(times, 99));
}

// 12 KB of empty headers, then a byte at a time, so that the head never ends: each byte that arrives costs the doorway
// a look for the head's end, which a head of short lines makes dear.
class LongHead {
 public:
  LongHead(int port, std::string from) : m_port(port), m_from(std::move(from)) {}
  LongHead(LongHead&& other) noexcept
      : m_port(other.m_port), m_from(std::move(other.m_from)), m_socket(std::exchange(other.m_socket, -1)) {}
  ~LongHead() {
    if (m_socket >= 0) ::close(m_socket);
  }

  // Opens again once the server has closed, at the request's time-out, and sends the next byte.
  void Press() {
    std::array<char, 4096> block;
    ssize_t count = 0;
    while (m_socket >= 0 && (count = ::recv(m_socket, block.data(), block.size(), MSG_DONTWAIT)) > 0) {
    }
    if (m_socket >= 0 && (count == 0 || errno != EAGAIN)) {
      ::close(m_socket);
      m_socket = -1;
    }
    if (m_socket < 0) Open();
    ::send(m_socket, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  }

 private:
  void Open() {
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in source{AF_INET, 0, {}};
    ::inet_pton(AF_INET, m_from.c_str(), &source.sin_addr);
    ::bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(m_port)), {htonl(INADDR_LOOPBACK)}};
    ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    std::string head = "GET /storage/page.txt HTTP/1.1\r\n";
    while (head.size() < 12 * 1024) head += "X:\r\n";
    ::send(m_socket, head.data(), head.size(), MSG_NOSIGNAL);
  }

  int m_port;
  std::string m_from;
  int m_socket = -1;
};

// Honest requests for a small file while 96 connections from 3 addresses, as many as each may hold, send long heads a
// byte at a time.
void MeasureHttpUnderLongHeads() {
  constexpr int kHonest = 500;
  constexpr int kAddresses = 3;
  constexpr int kEach = 32;
  test::TestServer server;
  server.Put("page.txt", std::string(2000, 'x'));
  std::atomic<bool> done = false;
  // A client at each address, with a byte for each of its connections every 300 µs or so.
  std::vector<std::jthread> clients;
  for (int address = 0; address < kAddresses; ++address) {
    clients.emplace_back([&, from = fmt::format("127.0.0.{}", 2 + address)] {
      std::vector<LongHead> heads;
      for (int i = 0; i < kEach; ++i) heads.emplace_back(server.Port(), from);
      while (!done) {
        for (LongHead& head : heads) head.Press();
        std::this_thread::sleep_for(300us);
      }
    });
  }
  std::this_thread::sleep_for(1s);
  const auto [times, failed] = TimeHonestRequests(server, kHonest);
  done = true;
  if (failed > 0) throw std::runtime_error(fmt::format("{} of {} honest requests failed", failed, kHonest));
  fmt::print("http.honest_p99_ms_96_long_heads {:.1f}\n", Percentile(times, 99));
}

// The kernel's count of TCP memory, in pages, for all of this machine.
long KernelTcpPages() {
  std::ifstream table("/proc/net/sockstat");
  for (std::string word; table >> word;) {
    if (word != "TCP:") continue;
    for (std::string name, value; table >> name >> value;) {
      if (name == "mem") return std::stol(value);
    }
  }
  throw std::runtime_error("no TCP memory in /proc/net/sockstat");
}

// One address holds all the places it may, each asking for a large file and reading none of it, and each time they have
// stalled out opens as many again while keeping the old ones: what the kernel holds for the server's ends once they are
// given up.
void MeasureAbandonedDownloads() {
  constexpr int kPlaces = 32;
  constexpr auto kRound = server::Doorway::kStallLimit + 1s;
  // Three rounds given up, and the last held for a while.
  constexpr auto kLength = 3 * kRound + 10s;
  test::TestServer server;
  server.Put("song.ogg", std::string(20 << 20, 's'));
  const long before = KernelTcpPages();
  // The kernel's count is the whole machine's, so a median of its last seconds, for others' sockets come and go.
  std::deque<long> last;
  int mostOrphans = 0;
  std::vector<int> sockets;
  const auto start = Clock::now();
  auto nextRound = start;
  while (Clock::now() - start < kLength) {
    if (Clock::now() >= nextRound) {
      nextRound += kRound;
      for (int i = 0; i < kPlaces; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // So that what is not read stays with the server.
        const int buffer = 4096;
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in source{AF_INET, 0, {}};
        ::inet_pton(AF_INET, "127.0.0.2", &source.sin_addr);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(server.Port())), {htonl(INADDR_LOOPBACK)}};
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        const std::string request = "GET /storage/song.ogg HTTP/1.1\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        sockets.push_back(socket);
      }
    }
    std::this_thread::sleep_for(500ms);
    last.push_back(KernelTcpPages());
    if (last.size() > 20) last.pop_front();
    mostOrphans = std::max(mostOrphans, OrphansAtServer(server.Port()));
  }
  for (const int socket : sockets) ::close(socket);
  fmt::print("http.orphans_most_abandoned {}\n", mostOrphans);
  const double pageBytes = static_cast<double>(::sysconf(_SC_PAGESIZE));
  const double growth = Percentile(std::vector<double>(last.begin(), last.end()), 50) - static_cast<double>(before);
  fmt::print("http.kernel_growth_mb_abandoned {:.1f}\n", growth * pageBytes / (1 << 20));
}

// A property change's way to the server and back, with every other place taken by a seated peer.
void MeasureFullHouse() {
  constexpr std::size_t kSamples = 200;
  // The crowd comes from one address, which may then hold every place.
  const server::RoomServerSettings settings{.max_peers_per_address = server::RoomServerSettings{}.max_peers};
  const server::RoomServer rooms(settings);
  const test::Crowd crowd(rooms.Port(), settings.max_peers - 1, test::Crowd::Seats::Taken);
  crowd.AwaitAll();

  struct Echo : rooms::RoomCallbacks {
    void OnPlayerPropertiesUpdate(const rooms::Player&, const rooms::PropertyTable&) override { heard = true; }
    void OnJoinedRoom() override { heard = true; }
    void OnConnectedToMaster() override { heard = true; }
    bool heard = false;
  } echo;
  rooms::RoomClient client(
      std::make_unique<rooms::EnetLink>(rooms::LinkSettings{.Host = "127.0.0.1", .Port = rooms.Port()}));
  const auto await = [&] {
    while (!std::exchange(echo.heard, false)) {
      client.Dispatch(echo);
      std::this_thread::sleep_for(100us);
    }
  };
  client.ConnectUsingSettings();
  await();
  client.JoinOrCreateRoom("Alone", {});
  await();
  std::vector<double> times;
  for (std::size_t i = 0; i < kSamples; ++i) {
    const auto start = Clock::now();
    client.SetPlayerProperties({{PvPConstant::CustomPlayer_Score, static_cast<int>(i)}});
    await();
    times.push_back(Milliseconds(Clock::now() - start));
  }
  if (crowd.Dropped() > 0) throw std::runtime_error("the server dropped a seated peer");
  fmt::print("rooms.echo_p95_ms_{}_peers {:.1f}\n", settings.max_peers, Percentile(times, 95));
}

// Two players who meet under a room name of their own; the time from asking to connect to both being seated.
std::optional<double> TimeMeeting(const rooms::LinkSettings& settings, const std::string& room) {
  struct Seated : rooms::RoomCallbacks {
    void OnConnectedToMaster() override { connected = true; }
    void OnJoinedRoom() override { joined = true; }
    void OnPlayerEnteredRoom(const rooms::Player&) override { met = true; }
    void OnDisconnected(rooms::DisconnectCause) override { lost = true; }
    bool connected = false, joined = false, met = false, lost = false;
  };
  const auto start = Clock::now();
  rooms::RoomClient first(std::make_unique<rooms::EnetLink>(settings));
  rooms::RoomClient second(std::make_unique<rooms::EnetLink>(settings));
  Seated firstSeen, secondSeen;
  first.ConnectUsingSettings();
  second.ConnectUsingSettings();
  bool firstAsked = false, secondAsked = false;
  while (!(firstSeen.met && secondSeen.joined)) {
    if (firstSeen.lost || secondSeen.lost || Clock::now() - start > 10s) return std::nullopt;
    first.Dispatch(firstSeen);
    second.Dispatch(secondSeen);
    if (firstSeen.connected && !std::exchange(firstAsked, true)) first.JoinOrCreateRoom(room, {});
    if (firstSeen.joined && secondSeen.connected && !std::exchange(secondAsked, true))
      second.JoinOrCreateRoom(room, {});
    std::this_thread::sleep_for(100us);
  }
  return Milliseconds(Clock::now() - start);
}

// 4,032 connect requests from 64 addresses at once, more than the table holds, then 400 a second for a minute, none
// ever seen through; from 3 s after the burst, a pair tries to meet every half second.
void MeasureHalfMadeFlood() {
  const server::RoomServer rooms(server::RoomServerSettings{});
  const rooms::LinkSettings settings{.Host = "127.0.0.1", .Port = rooms.Port()};
  const auto start = Clock::now();
  const test::ConnectFlood flood(rooms.Port(), 64, 63, 400);
  std::this_thread::sleep_until(start + 3s);
  std::vector<double> times;
  int tried = 0;
  for (; Clock::now() < start + 63s; ++tried) {
    if (const auto taken = TimeMeeting(settings, fmt::format("Pair {}", tried))) times.push_back(*taken);
    std::this_thread::sleep_for(500ms);
  }
  fmt::print("rooms.met_share_under_connect_flood {:.3f}\n", static_cast<double>(times.size()) / tried);
  fmt::print("rooms.meet_p95_ms_under_connect_flood {:.1f}\n", Percentile(times, 95));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view only = argc > 1 ? argv[1] : "";
  // The squatters' figures alone, or the slow links', each of which takes some minutes.
  if (only == "PlayedUnderSquatters") {
    MeasurePlayedUnderSquatters();
    return 0;
  }
  // The abandoned downloads' figures alone, which take two minutes.
  if (only == "AbandonedDownloads") {
    MeasureAbandonedDownloads();
    return 0;
  }
  if (only == "SlowLinks") {
    fmt::print("rooms.slow_link_refusals {}\n", SlowLinkRefusals());
    return 0;
  }
  // The longest of all, and light on the machine, so it goes on beside the rest.
  auto slowLinks = std::async(std::launch::async, SlowLinkRefusals);
  MeasureHalfMadeFlood();
  MeasureFullHouse();
  MeasurePages();
  MeasureMatching();
  MeasurePlayedUnderSquatters();
  MeasureHttpUnderSlowClients(300, 50);
  MeasureHttpUnderSlowClients(3000, 100);
  MeasureHttpUnderLongHeads();
  MeasureAbandonedDownloads();
  fmt::print("rooms.slow_link_refusals {}\n", slowLinks.get());
}
