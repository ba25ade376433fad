#include "server/rooms/address_group.h"

#include <algorithm>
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
  if (!IN6_IS_ADDR_V4MAPPED(&address)) std::fill(group.begin() + 8, group.end(), 0);
  return group;
}

}  // namespace server
