/*
 * Turns each call of the client interface into one HTTP exchange, and the reply into a Session, an
 * Account or plain text. MakeRequest builds the request; Exchange sends it, waits for a reply or a
 * cancellation, and throws unless it succeeds; ExchangeJson also insists on a JSON object.
 * Authenticate and Refresh both end in Restore, which reads the user and the expiry out of the
 * auth token's own text. The client keeps only its address and key, so the caller holds the
 * session and passes it to each call that needs one.
 */
#include "services/backend/http_backend_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/data/text.h"
#include "engine/net/http.h"

namespace backend {
namespace {

using engine::CancellationSource;
using engine::Json;
using engine::Task;

constexpr double kTimeoutSeconds = 10;
// The shift multiplies by 1024, which makes 262144 bytes.
constexpr std::int64_t kMaxReplyBytes = 256 << 10;
constexpr std::size_t kMaxReasonLength = 200;
constexpr std::size_t kMaxTokenLength = 1024;

// An empty text passes too, so IsLoopback takes "localhost:" for "localhost".
bool HasOnly(std::string_view text, std::string_view allowed) { return text.find_first_not_of(allowed) == text.npos; }

// The whole of "host:port" is examined, so that neither "127.0.0.1.example.org" nor "localhost:1@example.org" passes.
bool IsLoopback(std::string_view authority) {
  const std::size_t colon = authority.rfind(':');
  if (colon != authority.npos && HasOnly(authority.substr(colon + 1), "0123456789")) {
    authority = authority.substr(0, colon);
  }
  return authority == "localhost" || authority == "[::1]" ||
         (authority.starts_with("127.") && HasOnly(authority, "0123456789."));
}

bool IsSafeForTokens(const std::string& uri) {
  const std::vector<std::string> parts = engine::text::Split(engine::text::ToLower(uri), '/');
  if (parts.size() < 3 || !parts[1].empty() || parts[2].empty()) return false;
  return parts[0] == "https:" || (parts[0] == "http:" && IsLoopback(parts[2]));
}

// A token goes into a header, so it may hold nothing that could end one.
bool IsWellFormed(const std::string& token) {
  // Lets through '!' to '~' only, which shuts out spaces, line breaks, other control characters
  // and everything beyond ASCII. An empty token passes.
  return token.size() <= kMaxTokenLength && std::ranges::all_of(token, [](char c) { return c > ' ' && c <= '~'; });
}

// Takes two digits at a time: "4a6f" gives "Jo". An odd digit at the end gives nullopt, and an
// empty text an empty string.
std::optional<std::string> FromHex(std::string_view hex) {
  std::string bytes;
  for (; hex.size() >= 2; hex.remove_prefix(2)) {
    unsigned char byte = 0;
    // from_chars is content with a single digit, so its end is checked too: in "4g" it stops after
    // the 4.
    if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return hex.empty() ? std::optional(bytes) : std::nullopt;
}

// Throws if the field is missing or isn't text, which fails the whole call; an empty text is
// accepted.
std::string RequireText(const Json& object, std::string_view key) {
  auto text = object[key].AsString();
  if (!text) throw std::runtime_error(fmt::format("The server's reply has no \"{}\"", key));
  return *std::move(text);
}

// Lets callers treat a body that isn't JSON like one without the field they want, with no second
// path for errors.
Json ParseOrNull(const std::string& text) { return Json::Parse(text).value_or(Json()); }

const char* NameOf(Identity::Provider provider) {
  switch (provider) {
    case Identity::Provider::Apple:
      return "apple";
    case Identity::Provider::Facebook:
      return "facebook";
    case Identity::Provider::Google:
      return "google";
    case Identity::Provider::Custom:
      break;
  }
  // Reached by Custom, and by a value outside the enum.
  return "custom";
}

// Gives the body of a successful reply.
Task<std::string> Exchange(engine::HttpRequest request, CancellationSource cancel) {
  // A call cancelled beforehand sends nothing.
  cancel.ThrowIfCancelled();
  const engine::Object owner;  // Leaving this function abandons the request.
  std::optional<engine::HttpResponse> response;
  engine::Http::Send(owner, std::move(request), [&response](const engine::HttpResponse& given) { response = given; });
  co_await engine::Until([&] { return response || cancel.IsCancelled(); });
  // The wait also ends on a cancellation, when there may be no response, so this has to throw
  // before the response is read.
  cancel.ThrowIfCancelled();

  if (response->IsSuccess()) co_return std::move(response->body);
  // An exchange that never finished throws a plain runtime_error, while an unsuccessful status
  // throws a ResponseError that carries it. Callers can thus tell a refusal by the server from a
  // lost connection.
  if (response->outcome != engine::HttpOutcome::Finished) throw std::runtime_error(response->error);
  const std::string reason = ParseOrNull(response->body)["error"].AsString().value_or("no reason given");
  throw ResponseError(response->status,
                      fmt::format("HTTP {}: {}", response->status, engine::text::Cut(reason, kMaxReasonLength)));
}

Task<Json> ExchangeJson(engine::HttpRequest request, CancellationSource cancel) {
  auto exchange = Exchange(std::move(request), cancel);
  Json reply = ParseOrNull(co_await exchange);
  if (!reply.IsObject()) throw std::runtime_error("The server's reply is not a JSON object");
  co_return reply;
}

}  // namespace

// The factory passes on what the constructor throws, so an address that isn't accepted shows up
// when a client is created, not here.
void HttpBackendClient::Install() {
  Create = [](const std::string& uri, const std::string& key) { return std::make_unique<HttpBackendClient>(uri, key); };
}

HttpBackendClient::HttpBackendClient(std::string serverUri, std::string serverKey)
    : m_serverUri(std::move(serverUri)), m_serverKey(std::move(serverKey)) {
  // MakeRequest appends "v1/" straight to the address, so one that ends in "/api" must become
  // "/api/" to give "/api/v1/account".
  if (!m_serverUri.ends_with('/')) m_serverUri += '/';
  if (!IsSafeForTokens(m_serverUri)) throw std::invalid_argument("Its address must be https, or http to this machine");
}

engine::HttpRequest HttpBackendClient::MakeRequest(const std::string& route, std::string body, const std::string& token,
                                                   const std::string& key) const {
  engine::HttpRequest request{.url = m_serverUri + "v1/" + route,
                              .body = std::move(body),
                              .totalTimeout = kTimeoutSeconds,
                              .maxBytes = kMaxReplyBytes};
  // The body alone decides the method, which is why Refresh sends "{}" when it has nothing to say.
  if (!request.body.empty()) {
    request.method = engine::HttpRequest::Method::Post;
    request.headers.emplace_back("Content-Type", "application/json");
  }
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  if (!key.empty()) request.headers.emplace_back("X-App-Key", key);
  return request;
}

Task<Session> HttpBackendClient::Authenticate(Credentials credentials) {
  const char* route = credentials.kind == Credentials::Kind::Device ? "login/device" : "login/custom";
  Json body = Json::Object();
  body.Set("id", credentials.id).Set("username", credentials.username);
  // Sent as text, not as a JSON boolean, like import_friends in Link.
  body.Set("create", credentials.create ? "True" : "False");
  // There is no session yet, so the server key goes along instead of a bearer token.
  auto login = ExchangeJson(MakeRequest(route, body.Dump(), "", m_serverKey), {});
  const Json reply = co_await login;
  co_return Restore(RequireText(reply, "token"), RequireText(reply, "refresh_token"));
}

// An auth token reads `kind.user id.expiry.username in hexadecimal.signature`.
Session HttpBackendClient::Restore(const std::string& authToken, const std::string& refreshToken) const {
  // Numbers the parts in their order, so Count is 5, and a token of four or six parts is refused.
  // From "a.u7.1900000000.4a6f.s" come the user id "u7", the expiry 1900000000 and the username
  // "Jo".
  enum Part { Kind, UserId, Expiry, Username, Signature, Count };
  const std::vector<std::string> parts = engine::text::Split(authToken, '.');
  if (parts.size() == Count && IsWellFormed(authToken) && IsWellFormed(refreshToken)) {
    const auto expiry = engine::text::ParseInt64(parts[Expiry]);
    const auto username = FromHex(parts[Username]);
    if (expiry && username) return {authToken, refreshToken, parts[UserId], *username, *expiry};
  }
  throw std::invalid_argument("The token is malformed");
}

// The refresh token goes where the auth token usually does. Only a new auth token is read from the
// reply; the session keeps the refresh token it had.
Task<Session> HttpBackendClient::Refresh(Session session) {
  auto refresh = ExchangeJson(MakeRequest("login/refresh", "{}", session.refreshToken, m_serverKey), {});
  const Json reply = co_await refresh;
  co_return Restore(RequireText(reply, "token"), session.refreshToken);
}

Task<Account> HttpBackendClient::GetAccount(Session session, CancellationSource cancel) {
  auto fetch = ExchangeJson(MakeRequest("account", "", session.authToken), cancel);
  const Json reply = co_await fetch;
  Account account;
  account.user.id = RequireText(reply, "user_id");
  account.user.username = RequireText(reply, "username");
  account.user.displayName = RequireText(reply, "display_name");
  account.user.location = RequireText(reply, "location");
  // More lenient than the fields above: metadata that isn't an object becomes an empty one and
  // doesn't fail the call.
  account.user.metadata = reply["metadata"].IsObject() ? reply["metadata"].Dump() : "{}";
  for (const Json& link : reply["links"].Items()) account.links.push_back(link.AsText());
  co_return account;
}

// Sends only the fields that are set, so leaving one out differs from setting it to an empty text.
// With none set the body is still "{}", and the request still a POST.
Task<> HttpBackendClient::UpdateAccount(Session session, AccountUpdate update, CancellationSource cancel) {
  Json body = Json::Object();
  if (update.username) body.Set("username", *update.username);
  if (update.displayName) body.Set("display_name", *update.displayName);
  if (update.avatarUrl) body.Set("avatar_url", *update.avatarUrl);
  if (update.langTag) body.Set("lang_tag", *update.langTag);
  if (update.location) body.Set("location", *update.location);
  if (update.timezone) body.Set("timezone", *update.timezone);
  return engine::IgnoreResult(ExchangeJson(MakeRequest("account", body.Dump(), session.authToken), cancel));
}

Task<> HttpBackendClient::Link(Session session, Identity identity, CancellationSource cancel) {
  Json body = Json::Object();
  body.Set("provider", NameOf(identity.provider)).Set("id", identity.token);
  if (identity.importFriends) body.Set("import_friends", "True");
  return engine::IgnoreResult(ExchangeJson(MakeRequest("account/link", body.Dump(), session.authToken), cancel));
}

Task<std::string> HttpBackendClient::Rpc(Session session, ProcedureCall call, CancellationSource cancel) {
  // Encoded, so that a slash or question mark in the id can't change the route.
  const std::string route = "rpc/" + engine::text::UrlEncode(call.id);
  // Uses Exchange directly, as the reply of a procedure may be any text. An empty payload makes
  // the call a GET.
  return Exchange(MakeRequest(route, std::move(call.payload), session.authToken, call.httpKey), cancel);
}

}  // namespace backend
