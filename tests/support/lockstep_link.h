#pragma once

#include "services/rooms/enet_link.h"

namespace test {

// The real link to a real server, made to look instant: every call waits until the network has caught up. Game time can
// then run far ahead of real time and still see each answer on the very next frame.
class LockstepLink : public rooms::Link {
 public:
  explicit LockstepLink(rooms::LinkSettings settings);
  ~LockstepLink() override;

  // Gives the running App a room client on such a link, sending from `from` when it is given. With an empty URL it
  // reaches no server.
  static void Install(const std::string& serverUrl, const std::string& from = "");
  // Tells all links of something that none of them did, such as the server stopping.
  static void NetworkChanged();

  void Open() override;
  void Close() override;
  void Send(const rooms::protocol::Request& request) override;
  std::vector<Event> Receive() override;

 private:
  void AwaitAnswer();
  // True when what has arrived ends a wait: the connection opened, a ping came back, or the connection was lost.
  bool Collect();
  void CatchUp();

  rooms::EnetLink m_link;
  std::vector<Event> m_received;
  bool m_isOpen = false;
  unsigned m_changesSeen = 0;
};

}  // namespace test
