#pragma once

#include <string>
#include <string_view>

namespace engine {

class Crypto;

// All in lower-case hexadecimal.
std::string ToHex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

// A random identifier of 36 characters, in groups of 8-4-4-4-12 digits.
std::string NewGuid();
// The same for use before there is an App.
std::string NewGuid(const Crypto& crypto);

}  // namespace engine
