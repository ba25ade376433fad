#pragma once

#include "engine/ports/crypto.h"

namespace platform {

// AES-256-GCM under a PBKDF2 key. Sealed bytes are the nonce, the cipher text and the tag.
class OpenSslCrypto : public engine::Crypto {
 public:
  std::string DeriveKey(std::string_view password) const override;
  std::optional<std::string> Seal(std::string_view key, std::string_view plain) const override;
  std::optional<std::string> Open(std::string_view key, std::string_view sealed) const override;

  std::string Sha256(std::string_view bytes) const override;
  std::string Md5(std::string_view bytes) const override;
  std::string RandomBytes(std::size_t count) const override;
};

}  // namespace platform
