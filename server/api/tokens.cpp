/*
 * Makes and checks signed tokens, keeping no record of them. `Issue` joins the claims with dots
 * and appends an HMAC of exactly that text. `Verify` recomputes the HMAC over the text it receives
 * and reads the claims only once it matches, so a change of layout has to be made in both.
 */
#include "server/api/tokens.h"

#include <fmt/format.h>

#include <sstream>

#include "server/store/accounts.h"
#include "server/store/crypto.h"

namespace server {
namespace {

using std::chrono::system_clock;

constexpr size_t kMinSecretLength = 32;
constexpr std::chrono::days kAuthLifetime{7};
constexpr std::chrono::days kRefreshLifetime{60};

std::string_view NameOf(TokenKind kind) { return kind == TokenKind::Auth ? "auth" : "refresh"; }

}  // namespace

TokenSigner::TokenSigner(std::string secret) : m_secret(std::move(secret)) {
  if (m_secret.size() < kMinSecretLength) {
    throw std::runtime_error(fmt::format("the signing secret needs at least {} characters", kMinSecretLength));
  }
}

std::string TokenSigner::Issue(TokenKind kind, const Player& player, system_clock::time_point now) const {
  // An auth token issued at second 1,000,000 expires at 1,000,000 + 7 * 86,400 = 1,604,800.
  const auto expiry = system_clock::to_time_t(now + (kind == TokenKind::Auth ? kAuthLifetime : kRefreshLifetime));
  const std::string claims = fmt::format("{}.{}.{}.{}", NameOf(kind), player.id, expiry, Hex(player.username));
  return claims + '.' + HmacSha256(m_secret, claims);
}

std::optional<std::string> TokenSigner::Verify(TokenKind kind, std::string_view token,
                                               system_clock::time_point now) const {
  const size_t lastDot = token.rfind('.');
  if (lastDot == std::string_view::npos) return std::nullopt;
  const std::string claims(token.substr(0, lastDot));
  if (!SameSecret(token.substr(lastDot + 1), HmacSha256(m_secret, claims))) return std::nullopt;

  std::istringstream fields(claims);
  std::string kindName;
  std::string userId;
  std::time_t expiry = 0;
  std::getline(fields, kindName, '.');
  std::getline(fields, userId, '.');
  // Extraction stops at the dot before the username. If it fails, `expiry` is 0, which counts as
  // long past.
  fields >> expiry;
  // The kind is among the signed claims, so a refresh token can't pass as an auth token. The
  // expiry second itself is already too late.
  if (kindName != NameOf(kind) || system_clock::to_time_t(now) >= expiry) return std::nullopt;
  return userId;
}

}  // namespace server
