/*
 * Wraps OpenSSL's hashing, keyed hashing and random numbers so that results come out as
 * hexadecimal text, and a failed call throws instead of passing on an unfilled buffer.
 */
#include "server/store/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <span>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Each byte is padded to two digits, so 10 gives "0a" and a SHA-256 digest always has 64
// characters.
std::string HexOf(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string Hex(std::string_view bytes) { return HexOf({Bytes(bytes), bytes.size()}); }

std::string Sha256(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  if (!SHA256(Bytes(text), text.size(), digest)) throw std::runtime_error("SHA-256 failed");
  return HexOf(digest);
}

std::string HmacSha256(std::string_view key, std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), digest, nullptr)) {
    throw std::runtime_error("HMAC failed");
  }
  return HexOf(digest);
}

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random numbers");
  return HexOf(random);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from both
  // sides.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
