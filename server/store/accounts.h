#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/store/database.h"

namespace server {

inline constexpr std::int64_t kNotChosen = -1;

// What any player may see of another.
struct Player {
  std::string id;
  std::string username;
  std::string displayName;
  std::string location;
  std::int64_t avatarId = kNotChosen;
  std::int64_t frameId = kNotChosen;
};

struct Preferences {
  std::string avatarUrl;
  std::string langTag;
  std::string timezone;
};

// What is left out stays as it is.
struct AccountChange {
  std::optional<std::string> username;
  std::optional<std::string> displayName;
  std::optional<std::string> location;
  std::optional<std::string> avatarUrl;
  std::optional<std::string> langTag;
  std::optional<std::string> timezone;
  std::optional<std::int64_t> avatarId;
  std::optional<std::int64_t> frameId;
};

// An id that opens an account: `kind` is "device" or "custom".
struct Login {
  std::string kind;
  std::string id;
};

// The accounts as one transaction sees them. What the rules forbid throws a `Refusal`.
class Accounts {
 public:
  explicit Accounts(Transaction& transaction) : m_transaction(transaction) {}

  std::optional<Player> Find(const std::string& userId);
  std::optional<Player> Find(const Login& login);
  // The account of `login`, made now unless there is one. If `username` is taken, the new id serves as the name.
  Player FindOrCreate(const Login& login, const std::string& username);

  void Update(const std::string& userId, const AccountChange& change);
  Preferences PreferencesOf(const std::string& userId);

  std::map<std::string, std::string> Fields(const std::string& userId);
  void SetField(const std::string& userId, const std::string& name, const std::string& value);

  void AddLogin(const std::string& userId, const Login& login);
  // Notes an outside identity. It can't be verified here, so it never opens the account.
  void RecordLink(const std::string& userId, const std::string& provider, const std::string& token);
  std::vector<std::string> Links(const std::string& userId);

 private:
  bool ReserveUsername(const std::string& userId, const std::string& username);
  std::optional<Player> LockLogin(const Login& login);

  Transaction& m_transaction;
};

}  // namespace server
