#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "server/rooms/address_group.h"
#include "server/rooms/room_server.h"
#include "services/rooms/enet_host.h"
#include "services/rooms/room_client.h"
#include "services/rooms/wire.h"
#include "support/connect_flood.h"
#include "support/crowd.h"
#include "support/lockstep_link.h"

namespace rooms {
namespace {

using namespace std::chrono_literals;
using protocol::Encode;
using protocol::Request;
using News = std::vector<std::string>;

constexpr auto kPatience = 10s;

template <class Condition>
bool Eventually(Condition condition) {
  const auto giveUpAt = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUpAt) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

std::string Disconnected(DisconnectCause cause) { return fmt::format("disconnected {}", static_cast<int>(cause)); }

// A client that writes down its callbacks.
class Device : public RoomClient, private RoomCallbacks {
 public:
  Device(std::unique_ptr<Link> link, const std::string& name) : RoomClient(std::move(link)) {
    SetNickName(name);
    ConnectUsingSettings();
  }

  News Poll() {
    Dispatch(*this);
    return std::exchange(m_news, {});
  }

  bool Hears(const std::string& item) {
    return Eventually([&] { return std::ranges::count(Poll(), item) > 0; });
  }

  Value lastContent;

 private:
  void OnConnectedToMaster() override { m_news.push_back("connected"); }
  void OnDisconnected(DisconnectCause cause) override { m_news.push_back(Disconnected(cause)); }
  void OnJoinedRoom() override { m_news.push_back("joined " + CurrentRoom()->Name); }
  void OnJoinRandomFailed() override { m_news.push_back("no room"); }
  void OnLeftRoom() override { m_news.push_back("left"); }
  void OnPlayerEnteredRoom(const Player& player) override { m_news.push_back(player.NickName + " entered"); }
  void OnPlayerLeftRoom(const Player& player) override { m_news.push_back(player.NickName + " left"); }
  void OnPlayerPropertiesUpdate(const Player& player, const PropertyTable& changed) override {
    m_news.push_back(player.NickName + " set " + changed.Entries().front().first);
  }
  void OnEvent(std::uint8_t code, const Value& content) override {
    m_news.push_back(fmt::format("event {}", code));
    lastContent = content;
  }

  News m_news;
};

// Speaks ENet directly, to send what the real client never would, or to fall silent.
class Intruder {
 public:
  explicit Intruder(int port, std::uint32_t version = protocol::kVersion, const char* from = "127.0.0.1")
      : m_host(Bind(from)) {
    ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
    enet_address_set_host(&address, "127.0.0.1");
    m_peer = enet_host_connect(m_host.get(), &address, enet::kChannelCount, version);
    EXPECT_TRUE(Awaits(ENET_EVENT_TYPE_CONNECT));
    // Until this acknowledgement arrives, the server has not seen the connection through.
    enet_host_flush(m_host.get());
  }

  void Send(const std::string& bytes) { enet::Send(*m_peer, bytes); }
  void Flush() { enet_host_flush(m_host.get()); }
  void Leave() { enet_peer_disconnect(m_peer, enet::kClosedOnPurpose); }

  std::optional<enet_uint32> cause;  // of the disconnect

  void Join(const std::string& room) {
    Send(Encode<Request>(protocol::Join{protocol::JoinMode::JoinOrCreate, room, {}, "Eve", {}}));
    EXPECT_TRUE(Awaits(ENET_EVENT_TYPE_RECEIVE));
  }

  bool Awaits(ENetEventType type) {
    if (type == ENET_EVENT_TYPE_DISCONNECT && cause) return true;
    return Eventually([&] {
      ENetEvent event;
      while (enet_host_service(m_host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet::Consume(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) cause = event.data;
        if (event.type == type) return true;
      }
      return false;
    });
  }

  // Until the server has taken all that was sent, or the connection is over.
  void Drain() {
    Eventually([&] {
      ENetEvent event;
      while (enet_host_service(m_host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet::Consume(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) cause = event.data;
      }
      return cause || (enet_list_empty(&m_peer->sentReliableCommands) && enet_list_empty(&m_peer->outgoingCommands));
    });
  }

  // Bound to `from` of the loopback range, to stand for a player of another address.
  static enet::Host Bind(const char* from) {
    ENetAddress local{.host = ENET_HOST_ANY, .port = 0};
    enet_address_set_host_ip(&local, from);
    return enet::CreateHost(&local, 1, protocol::kMaxNoticeBytes);
  }

 private:
  enet::Host m_host;
  ENetPeer* m_peer = nullptr;
};

// Seated peers from one address that send large messages by hand, each but its last fragment, so that all they sent
// waits at the server for what never comes.
class Hoarder {
 public:
  Hoarder(int port, const char* from, std::size_t peers) : m_host(Bind(from, peers)) {
    ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
    enet_address_set_host(&address, "127.0.0.1");
    for (std::size_t i = 0; i < peers; ++i)
      enet_host_connect(m_host.get(), &address, enet::kChannelCount, protocol::kVersion);
    std::size_t connected = 0, seated = 0;
    EXPECT_TRUE(Eventually([&] {
      ENetEvent event;
      while (enet_host_service(m_host.get(), &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
          ++connected;
          enet::Send(*event.peer,
                     Encode<Request>(protocol::Join{protocol::JoinMode::JoinOrCreate, "Amateur", {}, "Hoarder", {}}));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          if (event.peer->data == nullptr) ++seated;
          event.peer->data = m_host.get();
          enet::Consume(event.packet);
        }
      }
      return seated == peers;
    }));
    // The last acknowledgements; from here on the host is never serviced, so that it sends only what is built below.
    enet_host_flush(m_host.get());
  }

  void Hoard(std::size_t messages, std::size_t bytes) {
    constexpr std::size_t kFragment = 1200;
    const std::size_t count = (bytes + kFragment - 1) / kFragment;
    const std::string data(kFragment, 'x');
    for (std::size_t p = 0; p < m_host->peerCount; ++p) {
      const ENetPeer& peer = m_host->peers[p];
      for (std::size_t message = 0; message < messages; ++message) {
        const auto first = static_cast<enet_uint16>(peer.channels[0].outgoingReliableSequenceNumber + 1 + m_numbered +
                                                    message * count);
        for (std::size_t k = 0; k + 1 < count; ++k) {
          struct [[gnu::packed]] {
            ENetProtocolHeader header;
            ENetProtocolSendFragment fragment;
          } head{};
          head.header.peerID = ENET_HOST_TO_NET_16(peer.outgoingPeerID | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME |
                                                   (peer.outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
          head.fragment.header.command =
              static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
          head.fragment.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(first + k));
          head.fragment.startSequenceNumber = ENET_HOST_TO_NET_16(first);
          head.fragment.dataLength = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(kFragment));
          head.fragment.fragmentCount = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(count));
          head.fragment.fragmentNumber = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(k));
          head.fragment.totalLength = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(bytes));
          head.fragment.fragmentOffset = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(k * kFragment));
          const ENetBuffer buffers[] = {{.data = &head, .dataLength = sizeof head},
                                        {.data = const_cast<char*>(data.data()), .dataLength = kFragment}};
          enet_socket_send(m_host->socket, &peer.address, buffers, 2);
          // A pause now and then, or the server's socket buffer would overflow and the server never see most of it.
          if (++m_sent % 200 == 0) std::this_thread::sleep_for(1ms);
        }
      }
    }
    m_numbered += messages * count;
  }

 private:
  static enet::Host Bind(const char* from, std::size_t peers) {
    ENetAddress local{.host = ENET_HOST_ANY, .port = 0};
    enet_address_set_host_ip(&local, from);
    return enet::CreateHost(&local, peers, protocol::kMaxNoticeBytes);
  }

  enet::Host m_host;
  std::size_t m_sent = 0;
  std::size_t m_numbered = 0;  // sequence numbers used by each peer
};

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

PropertyTable ManyProperties(const std::string& prefix, std::size_t count, const Value& value = 1) {
  PropertyTable table;
  for (std::size_t i = 0; i < count; ++i) table.Set(fmt::format("{}{}", prefix, i), value);
  return table;
}

class Rooms : public testing::Test {
 protected:
  LinkSettings Settings() const { return {.Host = "127.0.0.1", .Port = m_server->Port()}; }

  Device& Connect(const std::string& name) {
    Device& device = m_devices.emplace_back(std::make_unique<test::LockstepLink>(Settings()), name);
    EXPECT_EQ(device.Poll(), News{"connected"});
    return device;
  }

  Device& Seat(const std::string& name, const std::string& room, const RoomOptions& options = {}) {
    Device& device = Connect(name);
    device.JoinOrCreateRoom(room, options);
    for (Device& each : m_devices) each.Poll();
    EXPECT_TRUE(device.InRoom());
    return device;
  }

  std::optional<server::RoomServer> m_server{server::RoomServerSettings{}};
  std::deque<Device> m_devices;
};

TEST_F(Rooms, ANewcomerFindsTheRoomAndItsPlayerAsTheyWereLeft) {
  Device& ann = Seat("Ann", "Amateur", {.CustomRoomProperties = {{"song", 7}}});
  const PropertyTable typed{{"flag", true}, {"number", -5}, {"text", std::string("é")}, {"list", std::vector{1, 2}}};
  ann.SetPlayerProperties(typed);
  ann.Poll();

  Device& bob = Connect("Bob");
  bob.SetPlayerProperties({{"points", 30}});
  bob.JoinOrCreateRoom("Amateur", {.CustomRoomProperties = {{"song", 9}}});

  EXPECT_EQ(bob.Poll(), News{"joined Amateur"});
  EXPECT_EQ(ann.Poll(), News{"Bob entered"});
  EXPECT_EQ(bob.CurrentRoom()->CustomProperties.Get<int>("song"), 7);
  EXPECT_EQ(bob.PlayerListOthers().at(0).CustomProperties, typed);
  EXPECT_EQ(ann.PlayerListOthers().at(0).CustomProperties.Get<int>("points"), 30);
  EXPECT_EQ(typed.Get<int>("flag"), std::nullopt);
  EXPECT_TRUE(ann.IsMasterClient());
  EXPECT_FALSE(bob.IsMasterClient());
}

TEST_F(Rooms, ChangesEchoToTheWriterEventsDoNotAndNeitherLeavesTheRoom) {
  Device& ann = Seat("Ann", "Amateur");
  Device& bob = Seat("Bob", "Amateur");
  Device& cat = Seat("Cat", "SuperStar");

  ann.SetPlayerProperties({{"score", 12}});
  EXPECT_EQ(ann.LocalPlayer().CustomProperties.Get<int>("score"), std::nullopt);
  ann.RaiseEvent(2, std::vector{1, 19}, {}, {});
  ann.RaiseEvent(3, {}, {ReceiverGroup::All}, {});
  ann.SetRoomProperties({{"song", 1}});
  bob.SetRoomProperties({{"song", 2}});

  EXPECT_EQ(ann.Poll(), (News{"Ann set score", "event 3"}));
  EXPECT_EQ(bob.Poll(), (News{"Ann set score", "event 2", "event 3"}));
  EXPECT_EQ(cat.Poll(), News{});
  EXPECT_EQ(ann.LocalPlayer().CustomProperties.Get<int>("score"), 12);
  EXPECT_EQ(bob.LocalPlayer().CustomProperties.Get<int>("score"), std::nullopt);
  EXPECT_EQ(ann.CurrentRoom()->CustomProperties.Get<int>("song"), 2);
  EXPECT_EQ(bob.CurrentRoom()->CustomProperties.Get<int>("song"), 2);

  bob.RaiseEvent(2, std::vector{0, 4}, {}, {});
  ann.Poll();
  EXPECT_EQ(ann.lastContent, Value(std::vector{0, 4}));
}

TEST_F(Rooms, ANameLeadsOnlyToARoomThatWaitsForAPlayer) {
  Device& ann = Seat("Ann", "Amateur");
  Device& bob = Seat("Bob", "Amateur");
  EXPECT_EQ(ann.Poll(), News{});
  Device& cat = Seat("Cat", "Amateur");
  EXPECT_EQ(cat.CurrentRoom()->Players.size(), 1U);

  ann.SetRoomAccess(false, false);
  Seat("Dan", "Amateur");
  EXPECT_EQ(cat.CurrentRoom()->Players.size(), 2U);
  EXPECT_EQ(ann.CurrentRoom()->Players.size(), 2U);

  // The closed room still carries its players' next duel.
  bob.RaiseEvent(1, {}, {}, {});
  EXPECT_EQ(ann.Poll(), News{"event 1"});
  EXPECT_EQ(cat.Poll(), News{});

  // A hidden room waits only for those who know its name no more.
  Seat("Eve", "Hidden").SetRoomAccess(true, false);
  Device& fay = Connect("Fay");
  fay.JoinRandomRoom();
  EXPECT_EQ(fay.Poll(), News{"no room"});
  fay.JoinOrCreateRoom("Hidden", {});
  EXPECT_EQ(fay.Poll(), News{"joined Hidden"});
  EXPECT_EQ(fay.CurrentRoom()->Players.size(), 1U);

  Device& gus = Connect("Gus");
  gus.JoinRandomRoom();
  EXPECT_EQ(gus.Poll(), News{"joined Hidden"});
  EXPECT_EQ(fay.Poll(), News{"Gus entered"});
}

TEST_F(Rooms, OptionsThatNoGameSendsAreAFailedJoinForTheSenderAlone) {
  Device& ann = Connect("Ann");
  for (const int seats : {1, 3, 8}) {
    ann.JoinOrCreateRoom("Amateur", {.MaxPlayers = seats, .CustomRoomProperties = {}});
    ann.CreateRoom("Amateur", {.MaxPlayers = seats, .CustomRoomProperties = {}});
    EXPECT_EQ(ann.Poll(), News{}) << seats;
    EXPECT_FALSE(ann.InRoom());
  }
  Seat("Bob", "Amateur");
  ann.CreateRoom("Amateur", {});
  EXPECT_EQ(ann.Poll(), News{});
  ann.JoinOrCreateRoom("Amateur", {});
  EXPECT_EQ(ann.Poll(), News{"joined Amateur"});
}

TEST_F(Rooms, APeerOutsideAnyRoomIsLetGo) {
  m_server.emplace(server::RoomServerSettings{.lobby_grace = 300ms});
  Intruder idle(m_server->Port());
  Device& seated = Seat("Ann", "Amateur");
  Device& leaver = Seat("Bob", "Amateur");
  leaver.LeaveRoom();

  EXPECT_TRUE(idle.Awaits(ENET_EVENT_TYPE_DISCONNECT));
  EXPECT_TRUE(leaver.Hears(Disconnected(DisconnectCause::ByServer)));
  seated.SetPlayerProperties({{"score", 1}});
  EXPECT_EQ(seated.Poll(), (News{"Bob left", "Ann set score"}));
}

TEST_F(Rooms, TheMasterIsHandedOverAndAnEmptyRoomFreesItsName) {
  Device& ann = Seat("Ann", "Amateur");
  Device& bob = Seat("Bob", "Amateur");
  bob.SetRoomAccess(false, false);
  bob.Poll();
  EXPECT_TRUE(bob.CurrentRoom()->IsOpen);

  ann.LeaveRoom();
  EXPECT_EQ(ann.Poll(), News{"left"});
  EXPECT_EQ(bob.Poll(), News{"Ann left"});
  EXPECT_TRUE(bob.IsMasterClient());
  bob.SetRoomAccess(false, false);
  bob.Poll();
  EXPECT_FALSE(bob.CurrentRoom()->IsOpen);

  bob.Disconnect();
  EXPECT_EQ(bob.Poll(), News{Disconnected(DisconnectCause::ByClient)});
  ann.CreateRoom("Amateur", {});
  EXPECT_EQ(ann.Poll(), News{"joined Amateur"});
}

TEST_F(Rooms, WhatWasSentJustBeforeQuittingStillArrives) {
  Device& ann = Seat("Ann", "Amateur");
  {
    Device bob(std::make_unique<EnetLink>(Settings()), "Bob");
    ASSERT_TRUE(bob.Hears("connected"));
    bob.JoinRandomRoom();
    ASSERT_TRUE(bob.Hears("joined Amateur"));
    bob.RaiseEvent(2, 41, {}, {});
  }
  EXPECT_TRUE(ann.Hears("Bob left"));
  EXPECT_EQ(ann.lastContent, Value(41));
}

TEST_F(Rooms, AnUnpolledClientOutlastsTheTimeOutThatDropsASilentPeer) {
  m_server.emplace(server::RoomServerSettings{.silence_timeout = 1s});
  Device& paused = Seat("Ann", "Amateur");
  Device& witness = Seat("Bob", "SuperStar");
  Intruder silent(m_server->Port());
  silent.Join("SuperStar");
  const auto fellSilent = std::chrono::steady_clock::now();

  ASSERT_TRUE(witness.Hears("Eve left"));
  const auto noticedAfter = std::chrono::steady_clock::now() - fellSilent;
  EXPECT_GE(noticedAfter, 1s);
  EXPECT_LT(noticedAfter, 2s);
  std::this_thread::sleep_for(1s);

  paused.SetPlayerProperties({{"score", 1}});
  EXPECT_EQ(paused.Poll(), News{"Ann set score"});
}

TEST_F(Rooms, EachWayOfLosingTheServerHasItsCause) {
  Device& ann = Seat("Ann", "Amateur");
  LinkSettings settings = Settings();
  settings.ConnectTimeout = 100ms;
  m_server.reset();
  EXPECT_TRUE(ann.Hears(Disconnected(DisconnectCause::ByServer)));
  EXPECT_FALSE(ann.InRoom() || ann.IsConnected());

  for (const LinkSettings& nowhere : {settings, LinkSettings{}}) {
    EXPECT_TRUE(Device(std::make_unique<EnetLink>(nowhere), "Bob").Hears(Disconnected(DisconnectCause::CannotConnect)));
  }

  const ENetAddress anyPort{.host = ENET_HOST_ANY, .port = 0};
  const enet::Host frozen = enet::CreateHost(&anyPort, 1, protocol::kMaxRequestBytes);
  Device cat(std::make_unique<EnetLink>(LinkSettings{"127.0.0.1", frozen->address.port, kPatience, 200ms}), "Cat");
  ENetEvent event;
  ASSERT_TRUE(Eventually([&] { return enet_host_service(frozen.get(), &event, 0) > 0; }));
  EXPECT_TRUE(cat.Hears(Disconnected(DisconnectCause::Timeout)));
}

TEST_F(Rooms, NonsenseDropsItsSenderAndNobodyElse) {
  const auto set = [](const PropertyTable& table) { return Encode<Request>(protocol::SetPlayerProperties{table}); };
  const std::string valid = set({{"score", 1}});
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
      {"unknown kind", {"\xFF"}},
      {"cut short", {valid.substr(0, valid.size() - 1)}},
      {"bytes left over", {valid + "x"}},
      {"long text", {set({{"name", std::string(protocol::kMaxTextBytes + 1, 'x')}})}},
      {"growing table", {set(ManyProperties("a", 20)), set(ManyProperties("b", 20))}},
      {"second room", {Encode<Request>(protocol::Join{protocol::JoinMode::Create, "Other", {}, "Eve", {}})}},
      {"flood", std::vector(20000, valid)},
  };
  Device& ann = Seat("Ann", "Amateur");
  int from = 20;
  for (const auto& [name, packets] : cases) {
    SCOPED_TRACE(name);
    // Each from an address of its own: one that keeps breaking pairs is refused.
    const std::string address = fmt::format("127.0.0.{}", from++);
    Intruder eve(m_server->Port(), protocol::kVersion, address.c_str());
    eve.Join("Amateur");
    for (std::size_t i = 0; i < packets.size(); ++i) {
      eve.Send(packets[i]);
      // In waves that the server takes in, rather than all at once beyond what it lets wait.
      if (i % 100 == 99) eve.Drain();
    }
    EXPECT_TRUE(eve.Awaits(ENET_EVENT_TYPE_DISCONNECT));
    EXPECT_TRUE(ann.Hears("Eve left"));
    ann.SetPlayerProperties({{"score", 1}});
    EXPECT_EQ(ann.Poll(), News{"Ann set score"});
  }
  EXPECT_TRUE(Intruder(m_server->Port(), protocol::kVersion + 1).Awaits(ENET_EVENT_TYPE_DISCONNECT));
}

TEST_F(Rooms, AnAddressHoldsItsPlacesAndIsRefusedOneMoreAtOnce) {
  m_server.emplace(server::RoomServerSettings{.lobby_grace = 500ms, .max_peers_per_address = 3});
  std::deque<Intruder> held;
  for (int i = 0; i < 3; ++i) held.emplace_back(m_server->Port(), protocol::kVersion, "127.0.0.5");
  Intruder extra(m_server->Port(), protocol::kVersion, "127.0.0.5");
  EXPECT_TRUE(extra.Awaits(ENET_EVENT_TYPE_DISCONNECT));
  EXPECT_EQ(extra.cause, enet::kAddressFull);

  // The game hears it as a drop by the server, in a round trip rather than its connect time-out.
  LinkSettings settings = Settings();
  settings.LocalAddress = "127.0.0.5";
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_TRUE(Device(std::make_unique<EnetLink>(settings), "Bob").Hears(Disconnected(DisconnectCause::ByServer)));
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);
  settings.LocalAddress = "127.0.0.6";
  EXPECT_TRUE(Device(std::make_unique<EnetLink>(settings), "Cat").Hears("connected"));

  // A place is given back when its peer goes, however it goes: by itself, dropped, or refused for its version.
  held.front().Leave();
  for (Intruder& peer : held) EXPECT_TRUE(peer.Awaits(ENET_EVENT_TYPE_DISCONNECT));
  EXPECT_TRUE(Intruder(m_server->Port(), protocol::kVersion + 1, "127.0.0.5").Awaits(ENET_EVENT_TYPE_DISCONNECT));
  for (int i = 0; i < 3; ++i) held.emplace_back(m_server->Port(), protocol::kVersion, "127.0.0.5").Join("Amateur");
}

TEST_F(Rooms, AnAddressHoldsSixtyFourPlacesByDefault) {
  const test::Crowd crowd(m_server->Port(), 64, test::Crowd::Seats::Hidden, "127.0.0.7");
  crowd.AwaitAll();
  Intruder extra(m_server->Port(), protocol::kVersion, "127.0.0.7");
  EXPECT_TRUE(extra.Awaits(ENET_EVENT_TYPE_DISCONNECT));
  EXPECT_EQ(extra.cause, enet::kAddressFull);
  EXPECT_EQ(crowd.Held(), 64U);
  EXPECT_EQ(Connect("Ann").Poll(), News{});
}

TEST_F(Rooms, MessagesLargerThanARequestAreRefusedAtTheirFirstFragment) {
  std::deque<Hoarder> hoarders;
  for (const char* from : {"127.0.0.200", "127.0.0.201", "127.0.0.202", "127.0.0.203"}) {
    hoarders.emplace_back(m_server->Port(), from, 64);
  }
  // Far larger than a request, then many of the largest request: what waits is bounded as well as what is gathered.
  for (const auto& [messages, bytes] : {std::pair{3, 250 * 1024}, std::pair{20, 8 * 1024}}) {
    const std::size_t before = ResidentBytes();
    for (Hoarder& hoarder : hoarders) hoarder.Hoard(messages, bytes);
    std::this_thread::sleep_for(500ms);
    const std::size_t grown = ResidentBytes() - before;
    EXPECT_LT(grown, 16U << 20) << messages << " of " << bytes;
  }
  // The server still answers.
  Device& ann = Seat("Ann", "Alone");
  ann.SetPlayerProperties({{"score", 1}});
  EXPECT_EQ(ann.Poll(), News{"Ann set score"});
}

// A request to set properties, of exactly `bytes`.
std::string RequestOf(std::size_t bytes) {
  PropertyTable table = ManyProperties(std::string(50, 'k'), protocol::kMaxListLength - 1, std::string(200, 'v'));
  for (std::size_t last = 0; last <= protocol::kMaxTextBytes; ++last) {
    PropertyTable sized = table;
    sized.Set("last", std::string(last, 'v'));
    std::string request = Encode<Request>(protocol::SetPlayerProperties{sized});
    if (request.size() == bytes) return request;
  }
  ADD_FAILURE() << "no request of " << bytes << " bytes";
  return {};
}

TEST_F(Rooms, ARequestOfTheLargestSizeIsTakenAndANoticeMayBeFarLarger) {
  Device& ann = Seat("Ann", "Amateur");
  // Every property of the room and its master at its largest, in requests that each keep within the bound.
  const std::string key(protocol::kMaxTextBytes - 3, 'k');
  const Value value = std::string(protocol::kMaxTextBytes, 'v');
  for (int part = 0; part < 4; ++part) {
    ann.SetPlayerProperties(ManyProperties(fmt::format("{}{}", part, key), 8, value));
    ann.SetRoomProperties(ManyProperties(fmt::format("{}{}", part, key), 8, value));
  }
  ann.Poll();
  Device& bob = Connect("Bob");
  bob.JoinOrCreateRoom("Amateur", {});
  // All of it comes to the newcomer in one notice, some six times the largest request.
  EXPECT_EQ(bob.Poll(), News{"joined Amateur"});
  EXPECT_EQ(bob.PlayerListOthers().at(0).CustomProperties.Entries().size(), protocol::kMaxListLength);
  EXPECT_EQ(bob.CurrentRoom()->CustomProperties.Entries().size(), protocol::kMaxListLength);
  EXPECT_EQ(ann.Poll(), News{"Bob entered"});

  Intruder eve(m_server->Port());
  eve.Join("Edge");
  Device& fay = Seat("Fay", "Edge");
  eve.Send(RequestOf(protocol::kMaxRequestBytes));
  eve.Flush();
  EXPECT_TRUE(fay.Hears("Eve set " + std::string(50, 'k') + "0"));
  // One byte more is refused at its first fragment, and what its sender sends after it waits behind it for ever.
  eve.Send(RequestOf(protocol::kMaxRequestBytes + 1));
  eve.Send(Encode<Request>(protocol::SetPlayerProperties{{{"after", 1}}}));
  eve.Flush();
  std::this_thread::sleep_for(1s);
  for (const std::string& heard : fay.Poll()) EXPECT_FALSE(heard.starts_with("Eve set")) << heard;
  fay.SetPlayerProperties({{"score", 1}});
  EXPECT_TRUE(fay.Hears("Fay set score"));
}

// Two players who meet under a room name of their own, over the game's own link.
bool Meet(const LinkSettings& settings, const std::string& room) {
  Device ann(std::make_unique<EnetLink>(settings), "Ann");
  Device bob(std::make_unique<EnetLink>(settings), "Bob");
  if (!ann.Hears("connected") || !bob.Hears("connected")) return false;
  ann.JoinOrCreateRoom(room, {});
  if (!ann.Hears("joined " + room)) return false;
  bob.JoinOrCreateRoom(room, {});
  return bob.Hears("joined " + room) && ann.Hears("Bob entered");
}

TEST_F(Rooms, ConnectionsNeverSeenThroughHoldTheTableOnlyWhileTheFloodLasts) {
  const auto start = std::chrono::steady_clock::now();
  // More than the table holds, from 64 addresses at once, then a steady drip.
  const test::ConnectFlood flood(m_server->Port(), 64, 63, 400);
  {
    // The game asks again within its own connect time, and gets a place once the burst is let go.
    Device early(std::make_unique<EnetLink>(Settings()), "Ann");
    EXPECT_TRUE(early.Hears("connected"));
    EXPECT_GT(std::chrono::steady_clock::now() - start, 1s) << "the burst never filled the table";
  }
  std::this_thread::sleep_until(start + 3s);
  for (int pair = 0; std::chrono::steady_clock::now() < start + 9s; ++pair) {
    EXPECT_TRUE(Meet(Settings(), fmt::format("Pair {}", pair))) << pair;
    std::this_thread::sleep_for(250ms);
  }
  EXPECT_GT(flood.Sent(), 4032U + 2000U);
}

TEST(RoomAddress, IsCountedWholeForIpv4AndByItsSlash64ForIpv6) {
  const auto v6 = [](const char* text) {
    in6_addr address{};
    EXPECT_EQ(inet_pton(AF_INET6, text, &address), 1) << text;
    return server::GroupOf(address);
  };
  const auto v4 = [](const char* text) {
    in_addr address{};
    EXPECT_EQ(inet_pton(AF_INET, text, &address), 1) << text;
    return server::GroupOf(address);
  };
  EXPECT_EQ(v6("2001:db8:1:2::1"), v6("2001:db8:1:2:ffff:ee:dd:cc"));
  EXPECT_NE(v6("2001:db8:1:2::1"), v6("2001:db8:1:3::1"));
  EXPECT_EQ(v6("::ffff:10.0.0.1"), v4("10.0.0.1"));
  EXPECT_NE(v6("::ffff:10.0.0.1"), v6("::ffff:10.0.0.2"));
  EXPECT_NE(v4("10.0.0.1"), v4("10.0.0.2"));
  EXPECT_NE(v4("10.0.0.1"), v6("::a00:1"));
}

TEST(RoomAddress, FollowsTheServersUrl) {
  const std::tuple<const char*, const char*, int> cases[] = {{"http://127.0.0.1:7460/", "127.0.0.1", 7460},
                                                             {"https://play.example/a:b", "play.example", 443},
                                                             {"http://play.example", "play.example", 80}};
  for (const auto& [url, host, port] : cases) {
    EXPECT_EQ(LinkSettings::ForServer(url).Host, host);
    EXPECT_EQ(LinkSettings::ForServer(url).Port, port);
  }
}

TEST(RoomWire, DamagedMessagesAreRefusedOrReadWithinTheirBytes) {
  const PropertyTable table{{"a", true}, {"b", 1}, {"c", std::string("text")}, {"d", std::vector{1, 2}}, {"e", {}}};
  const std::string bytes = Encode<Request>(protocol::Join{protocol::JoinMode::Create, "Room", {}, "Ann", table});
  EXPECT_EQ(std::get<protocol::Join>(protocol::Decode<Request>(bytes).value()).Properties, table);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(protocol::Decode<Request>(bytes.substr(0, length))) << length;
  }
  std::mt19937 random(1);
  for (int round = 0; round < 5000; ++round) {
    std::string damaged = bytes;
    damaged[random() % damaged.size()] = static_cast<char>(random());
    if (const auto request = protocol::Decode<Request>(damaged)) {
      EXPECT_LE(Encode<Request>(*request).size(), bytes.size());
    }
  }
}

}  // namespace
}  // namespace rooms
