/*
 * Logs the player in and keeps the session usable from one start to the next. Authenticate and
 * AuthenticateCustom restore a session from the saved tokens when there is one, and otherwise log
 * in anew by device or custom id. A session near its end is refreshed, and if that fails the
 * device login replaces it. Each successful path sets m_session first and then fetches the
 * account, which needs it. Linking attaches a further identity to an account that is already
 * loaded.
 */
#include "backend/helpers.h"
#include "backend/nakama_log.h"
#include "backend/nakama_manager.h"
#include "engine/data/digest.h"
#include "engine/data/prefs.h"
#include "engine/data/text.h"
#include "engine/device.h"

namespace sonarra {
namespace {

using engine::Prefs;
using engine::Task;
using Provider = backend::Identity::Provider;

constexpr std::size_t kGuestDigits = 10;
constexpr double kRefreshMarginDays = 1;
constexpr std::string_view kNoDeviceIdentifier = "n/a";

}  // namespace

std::string NakamaManager::GetDeviceId() {
  std::string id = Prefs::GetString(Constants::DeviceIdKey);
  if (engine::text::IsBlank(id)) {
    id = engine::GetDevice().Identifier();
    if (id == kNoDeviceIdentifier) id = engine::NewGuid();
  }
  // A random id has to be kept, since losing it would make the next start log in as another
  // device.
  Prefs::SetString(Constants::DeviceIdKey, id);
  Prefs::Save();
  return id;
}

// The same id gives the same text each time: hyphens go, and the first 10 of the 32 MD5 digits
// stay, which makes a guest name of 16 characters.
std::string NakamaManager::GeneratedUUID(std::string_view id) {
  return GetHashString(engine::text::Replace(id, "-", "")).substr(0, kGuestDigits);
}

std::string NakamaManager::GuestName(std::string_view deviceId) { return "Guest_" + GeneratedUUID(deviceId); }

void NakamaManager::StoreTokens() const {
  Prefs::SetString(Constants::AuthTokenKey, m_session->authToken);
  Prefs::SetString(Constants::RefreshTokenKey, m_session->refreshToken);
}

void NakamaManager::Authenticate() {
  // Leaves the login to AuthenticateCustom, because a custom id has been linked to the account.
  if (Prefs::GetInt(Constants::LoggedByCustom) == 1) return;
  const std::string authToken = Prefs::GetString(Constants::AuthTokenKey);
  StartTask(authToken.empty() ? DoAuthenticateDevice()
                              : RestoreOrRefreshSession(authToken, Prefs::GetString(Constants::RefreshTokenKey)));
}

// Not a coroutine: it passes on the client's task, so the id is read and a missing client throws
// at the call itself, which the callers make inside their try.
Task<backend::Session> NakamaManager::AuthenticateDeviceAsync() {
  const std::string deviceId = GetDeviceId();
  const std::string username = GuestName(deviceId);
  for (const char* key : {Constants::Username, Constants::DisplayName}) {
    // Fills gaps only, so a name saved earlier is not replaced by the guest name.
    if (!Prefs::HasKey(key)) Prefs::SetString(key, username);
  }
  return RequireClient().Authenticate({backend::Credentials::Kind::Device, deviceId, username, true});
}

Task<> NakamaManager::DoAuthenticateDevice() {
  nakama_log::Info("Authenticating device");
  try {
    m_session = co_await AuthenticateDeviceAsync();
    UpdateAccount();
    StoreTokens();
    nakama_log::Info("Device authenticated");
  } catch (const std::exception& error) {
    nakama_log::Error("Error authenticating device: {}", error.what());
  }
}

Task<> NakamaManager::ReauthenticateDevice() {
  nakama_log::Info("Re-authenticating device");
  try {
    m_session = co_await AuthenticateDeviceAsync();
    StoreTokens();
    nakama_log::Info("Device re-authenticated");
    // A server that refuses a brand-new session would refuse the next one too, without end.
    StartTask(FetchAccount({}, OnUnauthorized::GiveUp));
  } catch (const std::exception& error) {
    nakama_log::Error("Error re-authenticating device: {}", error.what());
  }
}

Task<> NakamaManager::RestoreOrRefreshSession(std::string authToken, std::string refreshToken) {
  try {
    m_session = RequireClient().Restore(authToken, refreshToken);
  } catch (const std::exception& error) {
    nakama_log::Error("Session restore error: {}", error.what());
    // Started as a task of its own, because a catch block cannot await it.
    StartTask(DoAuthenticateDevice());
    co_return;
  }
  const auto soon = engine::DateTime::UtcNow().AddDays(kRefreshMarginDays);
  // The check is made for a day from now: a session with 20 hours left is refreshed, one with 30
  // hours left is used as it is.
  if (m_session->HasExpired(Helpers::DateTimeToUnixTimestamp(soon))) {
    co_await RefreshOrReauthenticate();
  } else {
    UpdateAccount();
  }
}

// Runs at start for an ageing session, and from Call after a refusal. The early co_return ends the
// good case; after a failure control leaves the handler first, because the device login cannot be
// awaited inside it.
Task<> NakamaManager::RefreshOrReauthenticate() {
  nakama_log::Info("Session expired! Refreshing session");
  try {
    co_await RefreshSession();
    co_return;
  } catch (const std::exception& error) {
    nakama_log::Error("Session refresh error: {}", error.what());
  }
  co_await ReauthenticateDevice();
}

Task<> NakamaManager::RefreshSession() {
  try {
    auto refresh = m_client->Refresh(*m_session);
    m_session = co_await refresh;
    Prefs::SetString(Constants::AuthTokenKey, m_session->authToken);
    nakama_log::Info("Session refreshed");
    UpdateAccount();
  } catch (const std::exception&) {
    // Keeps the cause nested inside; the log line in RefreshOrReauthenticate shows the outer text
    // alone.
    std::throw_with_nested(std::runtime_error("[Nakama] Session refresh error"));
  }
}

// The customId counts only when no token is saved; otherwise the saved session decides who is
// logged in.
void NakamaManager::AuthenticateCustom(std::string customId) {
  const std::string authToken = Prefs::GetString(Constants::AuthTokenKey);
  StartTask(authToken.empty() ? DoAuthenticateCustom(std::move(customId))
                              : RestoreOrRefreshSession(authToken, Prefs::GetString(Constants::RefreshTokenKey)));
}

Task<backend::Session> NakamaManager::AuthenticateCustomAsync(std::string customId) {
  if (customId.empty()) throw std::invalid_argument("Token is null or empty");
  // The username still comes from the device id, not from customId.
  return RequireClient().Authenticate({backend::Credentials::Kind::Custom, customId, GuestName(GetDeviceId()), true});
}

Task<> NakamaManager::DoAuthenticateCustom(std::string customId) {
  nakama_log::Info("Authenticating custom");
  try {
    m_session = co_await AuthenticateCustomAsync(customId);
    UpdateAccount();
    StoreTokens();
    nakama_log::Info("Authenticated");
  } catch (const std::exception& error) {
    nakama_log::Error("Error Authenticating custom: {}", error.what());
  }
}

Task<> NakamaManager::ReauthenticateCustom(std::string customId) {
  nakama_log::Info("Re-authenticating custom");
  try {
    m_session = co_await AuthenticateCustomAsync(customId);
    Prefs::SetString(Constants::RefreshTokenKey, m_session->refreshToken);
    nakama_log::Info("Custom re-authenticated");
    StartTask(FetchAccount({}, OnUnauthorized::GiveUp));
  } catch (const std::exception& error) {
    nakama_log::Error("Error re-authenticating custom: {}", error.what());
  }
}

void NakamaManager::LinkCustom(std::string customId, Cancellation cancel) {
  StartTask(Link({Provider::Custom, std::move(customId)}, "LinkCustomAsync", cancel));
}

void NakamaManager::LinkApple(std::string token, Cancellation cancel) {
  StartTask(Link({Provider::Apple, std::move(token)}, "LinkAppleAsync", cancel));
}

void NakamaManager::LinkFacebook(std::string token, Cancellation cancel) {
  StartTask(Link({.provider = Provider::Facebook, .token = std::move(token), .importFriends = true},
                 "LinkFacebookAsync", cancel));
}

void NakamaManager::LinkGoogle(std::string token, Cancellation cancel) {
  StartTask(Link({Provider::Google, std::move(token)}, "LinkGoogleAsync", cancel));
}

Task<> NakamaManager::Link(backend::Identity identity, const char* operation, Cancellation cancel) {
  if (!CheckReady()) co_return;
  try {
    auto link = m_client->Link(*m_session, identity, cancel);
    co_await link;
    // Set only after the server accepts the link: set earlier, a failed link would make later
    // starts skip the device login.
    if (identity.provider == Provider::Custom) Prefs::SetInt(Constants::LoggedByCustom, 1);
    nakama_log::Info("{} success", operation);
    UpdateAccount({}, {}, cancel);
  } catch (const std::exception& error) {
    nakama_log::Error("{} error: {}", operation, error.what());
  }
}

}  // namespace sonarra
