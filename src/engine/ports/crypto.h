#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Encryption and digests, on raw bytes. Any thread may call.
class Crypto {
 public:
  virtual ~Crypto() = default;

  // Slow by design: derive once and keep the key.
  virtual std::string DeriveKey(std::string_view password) const = 0;
  // Authenticated encryption. Open() gives nothing for bytes that were changed or sealed under another key.
  virtual std::optional<std::string> Seal(std::string_view key, std::string_view plain) const = 0;
  virtual std::optional<std::string> Open(std::string_view key, std::string_view sealed) const = 0;

  virtual std::string Sha256(std::string_view bytes) const = 0;
  virtual std::string Md5(std::string_view bytes) const = 0;
  virtual std::string RandomBytes(std::size_t count) const = 0;
};

}  // namespace engine
