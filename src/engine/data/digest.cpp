/*
 * Writes bytes as hexadecimal text, and uses that for digests and random identifiers, whose bytes
 * come from the crypto port.
 */
#include "engine/data/digest.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/app.h"
#include "engine/ports/crypto.h"

namespace engine {
namespace {

constexpr std::size_t kGuidBytes = 16;

const Crypto& GetCrypto() { return *App::Current().GetPorts().crypto; }

}  // namespace

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // Unsigned, so that bytes from 0x80 up don't print as negative numbers; 10 gives "0a".
  for (const unsigned char byte : bytes) fmt::format_to(std::back_inserter(hex), "{:02x}", byte);
  return hex;
}

std::string Sha256Hex(std::string_view bytes) { return ToHex(GetCrypto().Sha256(bytes)); }

std::string Md5Hex(std::string_view bytes) { return ToHex(GetCrypto().Md5(bytes)); }

std::string NewGuid() { return NewGuid(GetCrypto()); }

std::string NewGuid(const Crypto& crypto) {
  std::string bytes = crypto.RandomBytes(kGuidBytes);
  // The version and variant bits of a random GUID.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
  // The top two bits become 10, so 0xFF turns into 0xBF.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  std::string guid = ToHex(bytes);
  // In rising order, since each place counts the dashes already put in: the second group ends at 8
  // + 1 + 4 = 13.
  for (const std::size_t at : {8, 13, 18, 23}) guid.insert(at, 1, '-');
  return guid;
}

}  // namespace engine
