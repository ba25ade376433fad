/*
 * Reduces an address to a key in IPv6 layout, and turns such a key back into text. Both overloads
 * give an IPv4 client the same key.
 */
#include "server/rooms/address_group.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace server {

AddressGroup GroupOf(const in_addr& address) {
  AddressGroup group{};
  group[10] = group[11] = 0xFF;
  std::memcpy(group.data() + 12, &address.s_addr, sizeof address.s_addr);
  return group;
}

AddressGroup GroupOf(const in6_addr& address) {
  AddressGroup group{};
  std::memcpy(group.data(), address.s6_addr, group.size());
  // Clearing a mapped address too would put all IPv4 clients in one group.
  if (!IN6_IS_ADDR_V4MAPPED(&address)) std::fill(group.begin() + 8, group.end(), 0);
  return group;
}

std::string ToText(const AddressGroup& group) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  in6_addr address{};
  std::memcpy(address.s6_addr, group.data(), group.size());
  if (IN6_IS_ADDR_V4MAPPED(&address)) {
    ::inet_ntop(AF_INET, group.data() + 12, text.data(), text.size());
    return text.data();
  }
  ::inet_ntop(AF_INET6, &address, text.data(), text.size());
  return std::string(text.data()) + "/64";
}

}  // namespace server
