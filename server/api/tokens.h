#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Player;

enum class TokenKind { Auth, Refresh };

// A token reads `kind.user id.expiry.username in hexadecimal.signature`. The game may read it; only a holder of the
// secret can make one, and servers that share the secret accept one another's.
class TokenSigner {
 public:
  // Throws when the secret is short enough to guess.
  explicit TokenSigner(std::string secret);

  std::string Issue(TokenKind kind, const Player& player, std::chrono::system_clock::time_point now) const;
  // The user id of a genuine token of this kind that has not expired.
  std::optional<std::string> Verify(TokenKind kind, std::string_view token,
                                    std::chrono::system_clock::time_point now) const;

 private:
  std::string m_secret;
};

}  // namespace server
