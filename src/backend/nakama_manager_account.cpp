/*
 * Keeps the player's account in step with the server: it fetches the account, mirrors its id and
 * names into the saved preferences, and pushes changes of name, country and metadata. The public
 * update methods start coroutines that do the work. FetchAccount is the hub, since StoreAccount
 * replaces m_account there, and the pushes of country, display name and metadata end in a new
 * fetch so that local data shows what the server holds. The pushes save a name or country only
 * after the server has accepted it.
 */
#include "backend/android_java_uti.h"
#include "backend/nakama_log.h"
#include "backend/nakama_manager.h"
#include "backend/string_data.h"
#include "core/config/country_codes.h"
#include "engine/data/prefs.h"
#include "engine/data/text.h"
#include "engine/device.h"

namespace sonarra {
namespace {

using engine::Prefs;
using engine::Task;

constexpr int kUnchanged = -1;

void Notify(const NakamaManager::Action& action) {
  if (action) action();
}

}  // namespace

void NakamaManager::UpdateAccount(Action onSuccess, Action onFailure, Cancellation cancel) {
  StartTask(FetchAccount({std::move(onSuccess), std::move(onFailure), cancel}, OnUnauthorized::LogInAgain));
}

Task<> NakamaManager::FetchAccount(Caller caller, OnUnauthorized onUnauthorized) {
  // The handler can only note the refusal, because co_await is not allowed in a catch block; the
  // new login follows below it.
  bool unauthorized = false;
  try {
    if (!IsInitialized()) throw std::runtime_error("There is no session");
    auto fetch = m_client->GetAccount(*m_session, caller.cancel);
    StoreAccount(co_await fetch);
    // Needs the account stored just before, since UpdateLocation stops at CheckReady while
    // m_account is empty.
    UpdateLocation(caller.cancel);
    UpdateTournamentsData();
    Notify(caller.onSuccess);
    nakama_log::Info("Account retrieved");
    co_return;
  } catch (const backend::ResponseError& error) {
    nakama_log::Error("GetAccountAsync error: {}", error.what());
    nakama_log::Error("HTTP Status Code: {}", error.StatusCode());
    unauthorized = error.IsUnauthorized();
  } catch (const std::exception& error) {
    nakama_log::Error("GetAccountAsync error: {}", error.what());
  }
  // A successful login starts a fetch of its own without these callbacks, so this one still counts
  // as failed and onFailure is called.
  if (unauthorized && onUnauthorized == OnUnauthorized::LogInAgain) co_await ReauthenticateDevice();
  Notify(caller.onFailure);
}

void NakamaManager::StoreAccount(backend::Account account) {
  m_account = std::move(account);
  const backend::User& user = m_account->user;
  // The saved country is one that was pushed to the earlier account; another account has yet to be told.
  if (Prefs::GetString(Constants::UserID, user.id) != user.id) Prefs::DeleteKey(Constants::UserCountryCode);
  // Replaces the former id only after the comparison, which would otherwise find no change. With
  // no saved id, the default makes both sides equal and the country stays.
  Prefs::SetString(Constants::UserID, user.id);
  Prefs::SetString(Constants::Username, user.username);
  Prefs::SetString(Constants::DisplayName, user.displayName);
}

std::map<std::string, std::string> NakamaManager::GetUserMetadata() const {
  if (!CheckReady()) return {};
  return Reply::Parse(User()->metadata).ToMap();
}

// The network's country comes first, and the device language is the fallback. Upper case makes
// "us" and "US" the same code when it is compared with the saved one.
std::string NakamaManager::GetCurrentCountryCode() {
  std::string code = Nakama_AndroidJavaUti::GetNetworkCountryISO();
  nakama_log::Info("Native detect location: {}", code);
  if (code.empty()) code = CountryCodeOf(engine::GetDevice().Language());
  code = engine::text::ToUpper(code);
  nakama_log::Info("Final detect location: {}", code);
  return code;
}

void NakamaManager::UpdateLocation(Cancellation cancel) {
  if (CheckReady()) StartTask(PushLocation(cancel));
}

Task<> NakamaManager::PushLocation(Cancellation cancel) {
  try {
    nakama_log::Info("Updating user's country code");
    const std::string code = GetCurrentCountryCode();
    // This check ends the circle of fetch, push and fetch: the fetch started below calls
    // UpdateLocation again, which then finds its code saved.
    if (Prefs::GetString(Constants::UserCountryCode) == code) {
      nakama_log::Info("User country code already saved!");
      co_return;
    }
    const backend::AccountUpdate change{.username = User()->username, .location = code};
    auto update = m_client->UpdateAccount(*m_session, change, cancel);
    co_await update;
    // Comes after the server's answer; a failed push leaves the former code in place and is tried
    // again after the next fetch.
    Prefs::SetString(Constants::UserCountryCode, code);
    UpdateAccount({}, {}, cancel);
  } catch (const std::exception& error) {
    nakama_log::Error("Error happened when getting/saving user's location. {}", error.what());
  }
}

void NakamaManager::UpdateUserDisplayName(std::string displayName, Action onSuccess, Action onFailure,
                                          Cancellation cancel) {
  if (!CheckReady()) return;
  StartTask(PushDisplayName(std::move(displayName), {std::move(onSuccess), std::move(onFailure), cancel}));
}

Task<> NakamaManager::PushDisplayName(std::string displayName, Caller caller) {
  try {
    // A player with a name of their own gives up the guest name, and the id stands in as the username.
    const backend::AccountUpdate change{.username = User()->id, .displayName = displayName};
    auto update = m_client->UpdateAccount(*m_session, change, caller.cancel);
    co_await update;
    Prefs::SetString(Constants::DisplayName, displayName);
    nakama_log::Info("UpdateAccountAsync success");
    // The callbacks travel on with the fetch, so onSuccess runs when User() already holds the
    // fetched data.
    UpdateAccount(caller.onSuccess, caller.onFailure, caller.cancel);
  } catch (const std::exception& error) {
    nakama_log::Error("UpdateAccountAsync error: {}", error.what());
    Notify(caller.onFailure);
  }
}

void NakamaManager::UpdateUsername(std::string username, Action onSuccess, Action onFailure, Cancellation cancel) {
  if (!CheckReady()) return;
  // Keeps usernames apart when two accounts pick the same one: "Anna" becomes "Anna_" and the 32
  // digits of the id's MD5, 37 characters in all.
  username += "_" + GetHashString(engine::text::Replace(User()->id, "-", ""));
  StartTask(PushUsername(std::move(username), {std::move(onSuccess), std::move(onFailure), cancel}));
}

Task<> NakamaManager::PushUsername(std::string username, Caller caller) {
  try {
    const backend::AccountUpdate change{.username = username};
    auto update = m_client->UpdateAccount(*m_session, change, caller.cancel);
    co_await update;
    Prefs::SetString(Constants::Username, username);
    nakama_log::Info("UpdateAccountAsync success");
    // No fetch follows here, so User() keeps the earlier username until the next one.
    Notify(caller.onSuccess);
  } catch (const std::exception& error) {
    nakama_log::Error("UpdateAccountAsync error: {}", error.what());
    Notify(caller.onFailure);
  }
}

void NakamaManager::UpdateAvatarAndFrame(int avatarID, int frameID, Action onSuccess, Action onFailure,
                                         Cancellation cancel) {
  if (!CheckReady()) return;
  Request request(Constants::RPC_UpdateUserAvatarAndFrame);
  request.Add(StringData::User_ID, User()->id);
  // With avatarID 5 and frameID -1, the payload holds the user id and the text "5", and no frame.
  if (avatarID != kUnchanged) request.Add(StringData::AvatarID, avatarID);
  if (frameID != kUnchanged) request.Add(StringData::FrameID, frameID);
  StartTask(
      PushMetadata(request, "RPC_UpdateUserAvatarAndFrame", {std::move(onSuccess), std::move(onFailure), cancel}));
}

void NakamaManager::UpdateMetaDataField(std::string field, std::string value, Action onSuccess, Action onFailure,
                                        Cancellation cancel) {
  if (!CheckReady()) return;
  Request request(Constants::RPC_UpdateUserMetaDataField);
  request.Add(StringData::User_ID, User()->id).Add(StringData::FieldUpdate, field).Add(StringData::NewValue, value);
  StartTask(PushMetadata(request, "RPC_UpdateUserMetaDataField", {std::move(onSuccess), std::move(onFailure), cancel}));
}

// Goes through Call, so a refused session is renewed and the request sent once more; the account
// updates above go to the client directly and treat a refusal as a failure.
Task<> NakamaManager::PushMetadata(Request request, const char* operation, Caller caller) {
  try {
    const Reply reply = co_await Call(request, caller.cancel);
    reply.ThrowIfError();
    nakama_log::Info("{} success", operation);
    UpdateAccount(caller.onSuccess, caller.onFailure, caller.cancel);
  } catch (const std::exception& error) {
    nakama_log::Error("{} error: {}", operation, error.what());
    Notify(caller.onFailure);
  }
}

}  // namespace sonarra
