#pragma once

#include <string>
#include <string_view>

namespace server {

// All of these give lower-case hexadecimal digits.
std::string Hex(std::string_view bytes);
std::string Sha256(std::string_view text);
std::string HmacSha256(std::string_view key, std::string_view text);
std::string RandomHex(size_t bytes);

// Takes the same time wherever the first difference lies.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
