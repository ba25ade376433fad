/*
 * Keeps accounts, the logins that open them, their extra fields and their outside links, all
 * through the one transaction the caller passes in. Login ids and link tokens are stored only as
 * SHA-256 digests. To claim a login or a username, the code locks it, looks it up and then writes,
 * so two transactions can't both find it free. That needs a writing transaction: on SQLite `Lock`
 * does nothing, and being the single writer gives the same protection.
 */
#include "server/store/accounts.h"

#include <fmt/format.h>

#include "server/http/refusal.h"
#include "server/store/crypto.h"

namespace server {
namespace {

constexpr size_t kMaxFields = 32;

// Sixteen random bytes give 32 digits and four hyphens, 36 characters in all, which is the longest
// user id that `Cursor::FromText` accepts.
std::string NewUserId() {
  return fmt::format("{}-{}-{}-{}-{}", RandomHex(4), RandomHex(2), RandomHex(2), RandomHex(2), RandomHex(6));
}

}  // namespace

std::optional<Player> Accounts::Find(const std::string& userId) {
  using std::int64_t, std::string;
  // The columns have to come in the order of `Player`'s fields, as `SelectOne` fills the record by
  // position.
  return m_transaction.SelectOne<Player, string, string, string, string, int64_t, int64_t>(
      "SELECT id, username, display_name, location, avatar_id, frame_id FROM accounts WHERE id = :id",
      {{"id", userId}});
}

std::optional<Player> Accounts::Find(const Login& login) {
  const auto userId =
      m_transaction.SelectValue<std::string>("SELECT user_id FROM logins WHERE kind = :kind AND digest = :digest",
                                             {{"kind", login.kind}, {"digest", Sha256(login.id)}});
  return userId ? Find(*userId) : std::nullopt;
}

Player Accounts::FindOrCreate(const Login& login, const std::string& username) {
  // Locking before looking makes a second request with the same new login wait, and then find the
  // account the first one made.
  if (auto existing = LockLogin(login)) return *existing;
  const std::string id = NewUserId();
  // If "ann" is taken, the player gets the id as username but still "ann" as display name, which
  // needn't be unique.
  const Player player{id, ReserveUsername(id, username) ? username : id, username};
  m_transaction.Execute("INSERT INTO accounts (id, username, display_name) VALUES (:id, :username, :display_name)",
                        {{"id", id}, {"username", player.username}, {"display_name", player.displayName}});
  AddLogin(id, login);
  return player;
}

void Accounts::Update(const std::string& userId, const AccountChange& change) {
  // This check comes before the updates, so a taken name is refused with nothing changed yet.
  if (change.username && !ReserveUsername(userId, *change.username)) {
    throw Refusal(Status::Conflict, "that username is taken");
  }
  // An absent value is skipped, while an empty string counts as present and is written. The
  // location goes to two tables because country boards filter on the copy in `scores`, which
  // `Board::Submit` doesn't refresh in an existing row.
  const auto set = [&](const char* sql, const auto& value) {
    if (value) m_transaction.Execute(sql, {{"value", *value}, {"id", userId}});
  };
  set("UPDATE accounts SET username = :value WHERE id = :id", change.username);
  set("UPDATE accounts SET display_name = :value WHERE id = :id", change.displayName);
  set("UPDATE accounts SET location = :value WHERE id = :id", change.location);
  set("UPDATE scores SET country = :value WHERE user_id = :id", change.location);
  set("UPDATE accounts SET avatar_url = :value WHERE id = :id", change.avatarUrl);
  set("UPDATE accounts SET lang_tag = :value WHERE id = :id", change.langTag);
  set("UPDATE accounts SET timezone = :value WHERE id = :id", change.timezone);
  set("UPDATE accounts SET avatar_id = :value WHERE id = :id", change.avatarId);
  set("UPDATE accounts SET frame_id = :value WHERE id = :id", change.frameId);
}

Preferences Accounts::PreferencesOf(const std::string& userId) {
  // `value` throws if there is no such account, so the id has to be a known one.
  return m_transaction
      .SelectOne<Preferences, std::string, std::string, std::string>(
          "SELECT avatar_url, lang_tag, timezone FROM accounts WHERE id = :id", {{"id", userId}})
      .value();
}

std::map<std::string, std::string> Accounts::Fields(const std::string& userId) {
  std::map<std::string, std::string> fields;
  for (auto& [name, value] : m_transaction.Select<std::string, std::string>(
           "SELECT name, value FROM account_fields WHERE user_id = :id", {{"id", userId}})) {
    fields.emplace(std::move(name), std::move(value));
  }
  return fields;
}

void Accounts::SetField(const std::string& userId, const std::string& name, const std::string& value) {
  const auto fields = Fields(userId);
  // With 32 fields stored, a new name is refused but an existing one can still be given another
  // value.
  if (fields.size() >= kMaxFields && !fields.contains(name)) throw Refusal(Status::BadRequest, "too many fields");
  m_transaction.Execute(
      "INSERT INTO account_fields (user_id, name, value) VALUES (:id, :name, :value) "
      "ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value",
      {{"id", userId}, {"name", name}, {"value", value}});
}

void Accounts::AddLogin(const std::string& userId, const Login& login) {
  // Adding a login again to its own account is no error and makes no second row.
  if (const auto owner = LockLogin(login)) {
    if (owner->id != userId) throw Refusal(Status::Conflict, "that id belongs to another account");
    return;
  }
  m_transaction.Execute("INSERT INTO logins (kind, digest, user_id) VALUES (:kind, :digest, :id)",
                        {{"kind", login.kind}, {"digest", Sha256(login.id)}, {"id", userId}});
}

void Accounts::RecordLink(const std::string& userId, const std::string& provider, const std::string& token) {
  m_transaction.Execute(
      "INSERT INTO links (user_id, provider, digest) VALUES (:id, :provider, :digest) "
      "ON CONFLICT (user_id, provider) DO UPDATE SET digest = excluded.digest",
      {{"id", userId}, {"provider", provider}, {"digest", Sha256(token)}});
}

std::vector<std::string> Accounts::Links(const std::string& userId) {
  std::vector<std::string> providers;
  for (auto& [provider] : m_transaction.Select<std::string>(
           "SELECT provider FROM links WHERE user_id = :id ORDER BY provider", {{"id", userId}})) {
    providers.push_back(std::move(provider));
  }
  return providers;
}

// Another player's id counts as taken: the game makes the id the username at the first change of name.
bool Accounts::ReserveUsername(const std::string& userId, const std::string& username) {
  m_transaction.Lock("username " + username);
  // The player's own row is left out, so keeping the present name or taking one's own id succeeds.
  // Nothing is written here: the lock alone holds the name until the caller stores it.
  return !m_transaction.SelectValue<std::string>(
      "SELECT id FROM accounts WHERE (username = :username OR id = :username) AND id <> :id",
      {{"username", username}, {"id", userId}});
}

std::optional<Player> Accounts::LockLogin(const Login& login) {
  m_transaction.Lock("login " + Sha256(login.id));
  return Find(login);
}

}  // namespace server
