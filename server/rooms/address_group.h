#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <string>

namespace server {

// What tells one subscriber from another, as sixteen bytes: an IPv6 subscriber is given a whole /64, so only that much
// of its address counts; an IPv4 address counts whole, and the same when it comes mapped into IPv6.
using AddressGroup = std::array<std::uint8_t, 16>;

AddressGroup GroupOf(const in_addr& address);
AddressGroup GroupOf(const in6_addr& address);
// As an operator reads it: an IPv4 address, or an IPv6 /64.
std::string ToText(const AddressGroup& group);

}  // namespace server
