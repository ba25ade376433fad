/*
 * Provides key derivation, authenticated encryption, digests and random bytes on top of OpenSSL.
 * Sealed data is the nonce, the cipher text and the tag in a row, and Open cuts it apart by the
 * same fixed sizes. Encryption and decryption share one AES-256-GCM routine and report failure as
 * no value, while the other operations throw.
 */
#include "platform/openssl_crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <utility>

#include "platform/handle.h"

namespace platform {
namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// The password ships with the app, so more rounds or a salt for each file would buy nothing but a slower start.
constexpr int kRounds = 2048;
// The salt and the round count both shape the key, so changing either makes existing sealed data
// unreadable.
constexpr std::string_view kSalt = "Sonarra save file";

// The values are those that EVP_CipherInit_ex expects for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int SizeOf(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Require(int status) {
  if (status != 1) throw std::runtime_error("OpenSSL failed");
}

// `tag` is checked when decrypting and filled when encrypting.
std::optional<std::string> RunGcm(Direction direction, std::string_view key, std::string_view nonce,
                                  std::string_view input, std::string& tag) {
  const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
  // OpenSSL gets a bare pointer and reads 32 bytes from it, so a shorter key must be stopped here.
  // Lengths are passed as int, hence the range check.
  if (!cipher || key.size() != kKeySize || !std::in_range<int>(input.size())) return std::nullopt;
  const auto passTag = [&](int command) {
    return EVP_CIPHER_CTX_ctrl(cipher.get(), command, kTagSize, tag.data()) == 1;
  };

  // GCM adds no padding, so the output is as long as the input.
  std::string output(input.size(), '\0');
  int written = 0;
  // The order is fixed: when decrypting, the tag must be set before the final call, which checks
  // it; when encrypting, it exists only after that call.
  const bool succeeded =
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction) == 1 &&
      EVP_CipherUpdate(cipher.get(), Out(output), &written, In(input), SizeOf(input)) == 1 &&
      (direction == kEncrypt || passTag(EVP_CTRL_GCM_SET_TAG)) &&
      EVP_CipherFinal_ex(cipher.get(), Out(output) + written, &written) == 1 &&
      (direction == kDecrypt || passTag(EVP_CTRL_GCM_GET_TAG));
  // A wrong key or a changed byte ends here, and the decrypted bytes are dropped.
  if (!succeeded) return std::nullopt;
  return output;
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr));
  return digest;
}

}  // namespace

std::string OpenSslCrypto::DeriveKey(std::string_view password) const {
  std::string key(kKeySize, '\0');
  Require(PKCS5_PBKDF2_HMAC(password.data(), SizeOf(password), In(kSalt), SizeOf(kSalt), kRounds, EVP_sha256(),
                            kKeySize, Out(key)));
  return key;
}

std::optional<std::string> OpenSslCrypto::Seal(std::string_view key, std::string_view plain) const {
  // GCM must not repeat a nonce under one key, so each call draws a new one, and equal texts seal
  // differently.
  const std::string nonce = RandomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const std::optional<std::string> cipherText = RunGcm(kEncrypt, key, nonce, plain, tag);
  if (!cipherText) return std::nullopt;
  return nonce + *cipherText + tag;
}

std::optional<std::string> OpenSslCrypto::Open(std::string_view key, std::string_view sealed) const {
  // The minimum of 28 bytes is a sealed empty text. Anything shorter would make the subtractions
  // below wrap around.
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  const std::size_t tagAt = sealed.size() - kTagSize;
  std::string tag(sealed.substr(tagAt));
  // Of 128 sealed bytes, the first 12 are the nonce, the 100 from there to tagAt at 112 the cipher
  // text, and the last 16 the tag.
  return RunGcm(kDecrypt, key, sealed.substr(0, kNonceSize), sealed.substr(kNonceSize, tagAt - kNonceSize), tag);
}

// The result is 32 raw bytes, not hexadecimal text.
std::string OpenSslCrypto::Sha256(std::string_view bytes) const { return Digest(EVP_sha256(), bytes); }

std::string OpenSslCrypto::Md5(std::string_view bytes) const { return Digest(EVP_md5(), bytes); }

std::string OpenSslCrypto::RandomBytes(std::size_t count) const {
  std::string bytes(count, '\0');
  // A failing generator throws, so the zeros above are not returned as random bytes.
  Require(RAND_bytes(Out(bytes), SizeOf(bytes)));
  return bytes;
}

}  // namespace platform
