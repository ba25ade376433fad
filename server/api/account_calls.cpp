/*
 * Shows and changes the calling player's own account, from profile and linked identities to
 * avatar, frame and free metadata fields. The handlers work through `Accounts` on the transaction
 * in the call and leave the commit to whoever called them, so a refusal thrown midway comes before
 * anything is committed. The currency check stands apart: it reads only the payload and stores
 * nothing.
 */
#include <fmt/format.h>

#include <algorithm>

#include "server/api/calls.h"
#include "server/http/refusal.h"
#include "server/store/crypto.h"

namespace server {
namespace {

constexpr size_t kMaxValueBytes = 1024;
constexpr size_t kMaxOutsideTokenBytes = 8 * 1024;
constexpr size_t kCountryCodeLength = 2;
constexpr std::int64_t kMaxCurrencyGain = 100'000;
// Used both to refuse writes to this field and to fill it in on reading, so the two can't drift
// apart.
constexpr const char* kTournamentsField = "tournaments_data";

// A missing location gives nullopt, but one that is sent must be two capital letters: "FR" passes,
// while "fr", "FRA" and an empty text are refused. Local leaderboards are picked by this value.
std::optional<std::string> ReadLocation(const Payload& payload) {
  const auto code = payload.OptionalText("location");
  const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (code && (code->size() != kCountryCodeLength || !std::ranges::all_of(*code, isCapital))) {
    throw Refusal(Status::BadRequest, "location is not a country code");
  }
  return code;
}

Json Done() { return Json::object(); }

}  // namespace

// An avatar or frame that was not chosen is left out, and a chosen one is sent as text.
Json PlayerJson(const Player& player) {
  Json metadata = Json::object();
  if (player.avatarId != kNotChosen) metadata["avatar_id"] = std::to_string(player.avatarId);
  if (player.frameId != kNotChosen) metadata["frame_id"] = std::to_string(player.frameId);
  return {{"user_id", player.id},
          {"username", player.username},
          {"display_name", player.displayName},
          {"location", player.location},
          {"metadata", std::move(metadata)}};
}

Json GetAccount(const Call& call) {
  Accounts accounts(call.transaction);
  const Preferences preferences = accounts.PreferencesOf(call.player.id);
  Json account = PlayerJson(call.player);
  account["avatar_url"] = preferences.avatarUrl;
  account["lang_tag"] = preferences.langTag;
  account["timezone"] = preferences.timezone;
  account["links"] = accounts.Links(call.player.id);
  for (const auto& [name, value] : accounts.Fields(call.player.id)) account["metadata"][name] = value;
  // Set after the stored fields, so that the server's own entries replace a stored field of the
  // same name.
  if (Json entries = TournamentEntriesJson(call); !entries.empty()) account["metadata"][kTournamentsField] = entries;
  return account;
}

Json UpdateAccount(const Call& call) {
  const Payload& payload = call.payload;
  AccountChange change{.displayName = payload.OptionalText("display_name"),
                       .location = ReadLocation(payload),
                       .avatarUrl = payload.OptionalText("avatar_url", kMaxValueBytes),
                       .langTag = payload.OptionalText("lang_tag"),
                       .timezone = payload.OptionalText("timezone")};
  // `Text` refuses an empty username, which `OptionalText` would let through.
  if (payload.Has("username")) change.username = payload.Text("username");
  Accounts(call.transaction).Update(call.player.id, change);
  return Done();
}

Json LinkIdentity(const Call& call) {
  Accounts accounts(call.transaction);
  const std::string provider = call.payload.Text("provider");
  if (provider == "custom") {
    accounts.AddLogin(call.player.id, {provider, call.payload.Text("id")});
  } else if (provider == "apple" || provider == "facebook" || provider == "google") {
    // An outside provider's token can be longer than the default limit of 128 bytes.
    accounts.RecordLink(call.player.id, provider, call.payload.Text("id", kMaxOutsideTokenBytes));
  } else {
    throw Refusal(Status::BadRequest, "no such provider");
  }
  return Done();
}

Json UpdateAvatarAndFrame(const Call& call) {
  AccountChange change;
  if (call.payload.Has("avatar_id")) change.avatarId = call.payload.Integer("avatar_id");
  if (call.payload.Has("frame_id")) change.frameId = call.payload.Integer("frame_id");
  Accounts(call.transaction).Update(call.player.id, change);
  return Done();
}

Json UpdateMetadataField(const Call& call) {
  Accounts accounts(call.transaction);
  const std::string name = call.payload.Text("field_update");
  if (name == kTournamentsField) return {{"error", "That field is kept by the server."}};
  // These two reach other players' leaderboards, where one that is not a number would spoil the whole page.
  if (name == "avatar_id") {
    accounts.Update(call.player.id, {.avatarId = call.payload.Integer("new_value")});
  } else if (name == "frame_id") {
    accounts.Update(call.player.id, {.frameId = call.payload.Integer("new_value")});
  } else {
    const auto value = call.payload.OptionalText("new_value", kMaxValueBytes);
    // An empty value may be stored; only a missing one is refused.
    if (!value) throw Refusal(Status::BadRequest, "new_value is missing");
    accounts.SetField(call.player.id, name, *value);
  }
  return Done();
}

// Balances live on the device, so this can only tell whether a change is intact and believable.
Json ValidateCurrencyChange(const Call& call) {
  const Payload& payload = call.payload;
  const std::int64_t before = payload.Integer("prevAmount", -kMaxInt - 1);
  const std::int64_t change = payload.Integer("amount", -kMaxInt - 1);
  // The sender must hash exactly this text. With 100 before, "gold", a change of 50 and no source,
  // it is "100-gold-50-", with the last dash kept.
  const std::string text = fmt::format("{}-{}-{}-{}", before, payload.Text("currencyName"), change,
                                       payload.OptionalText("source").value_or(""));
  const bool intact = payload.Text("hash") == Sha256(text);
  // Both numbers fit in 32 bits, so the 64-bit sum can't overflow.
  const std::int64_t after = before + change;
  // The cap holds for gains only: a change of -150'000 from 200'000 passes, while -600 from 500
  // fails because it leaves -100.
  return {{"result", intact && before >= 0 && after >= 0 && after <= kMaxInt && change <= kMaxCurrencyGain}};
}

}  // namespace server
