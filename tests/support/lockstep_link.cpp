#include "support/lockstep_link.h"

#include <atomic>
#include <thread>
#include <utility>

#include "battle/realtime.h"
#include "services/rooms/room_client.h"

namespace test {
namespace {

// Counts what any link has done, so that quiet frames cost no round trip.
std::atomic<unsigned> g_networkChanges = 0;

constexpr std::chrono::microseconds kNap{50};

}  // namespace

LockstepLink::LockstepLink(rooms::LinkSettings settings) : m_link(std::move(settings)) {}

LockstepLink::~LockstepLink() { LockstepLink::Close(); }

void LockstepLink::Install(const std::string& serverUrl, const std::string& from) {
  rooms::LinkSettings settings = rooms::LinkSettings::ForServer(serverUrl);
  settings.LocalAddress = from;
  auto link = std::make_unique<LockstepLink>(std::move(settings));
  sonarra::Realtime::Install(std::make_unique<rooms::RoomClient>(std::move(link)));
}

void LockstepLink::NetworkChanged() { ++g_networkChanges; }

void LockstepLink::Open() {
  Close();
  m_link.Open();
  m_isOpen = true;
  AwaitAnswer();
}

void LockstepLink::Close() {
  // The server would notice the goodbye by itself, but at no moment that we could wait for.
  Send(rooms::protocol::Leave{});
  m_link.Close();
  m_isOpen = false;
  m_received.clear();
}

void LockstepLink::Send(const rooms::protocol::Request& request) {
  m_link.Send(request);
  NetworkChanged();
  CatchUp();
}

std::vector<rooms::Link::Event> LockstepLink::Receive() {
  if (m_changesSeen != g_networkChanges) CatchUp();
  Collect();
  return std::exchange(m_received, {});
}

void LockstepLink::CatchUp() {
  m_changesSeen = g_networkChanges;
  if (!m_isOpen) return;
  m_link.Send(rooms::protocol::Ping{});
  AwaitAnswer();
}

// The link's own time-outs end the wait when the server is gone.
void LockstepLink::AwaitAnswer() {
  while (!Collect()) std::this_thread::sleep_for(kNap);
}

bool LockstepLink::Collect() {
  bool answered = false;
  for (Event& event : m_link.Receive()) {
    const auto* notice = std::get_if<rooms::protocol::Notice>(&event);
    answered = answered || !notice || std::holds_alternative<rooms::protocol::Ping>(*notice);
    if (std::holds_alternative<Lost>(event)) m_isOpen = false;
    m_received.push_back(std::move(event));
  }
  return answered;
}

}  // namespace test
