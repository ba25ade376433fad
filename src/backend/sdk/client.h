#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/async/future.h"
#include "engine/async/task.h"

namespace backend {

struct Session {
  std::string authToken;
  std::string refreshToken;
  std::string userId;
  std::string username;
  std::int64_t expiresAt = 0;  // Of the auth token, in unix seconds.

  bool HasExpired(std::int64_t unixSeconds) const { return unixSeconds >= expiresAt; }
};

struct User {
  std::string id;
  std::string username;
  std::string displayName;
  std::string location;
  std::string metadata;  // The text of a JSON object.
};

struct Account {
  User user;
  std::vector<std::string> links;  // The outside providers that have been linked.
};

// What is left out stays as it is.
struct AccountUpdate {
  std::optional<std::string> username;
  std::optional<std::string> displayName;
  std::optional<std::string> avatarUrl;
  std::optional<std::string> langTag;
  std::optional<std::string> location;
  std::optional<std::string> timezone;
};

struct Credentials {
  enum class Kind { Device, Custom };

  Kind kind = Kind::Device;
  std::string id;
  std::string username;  // For a new account.
  bool create = false;
};

struct Identity {
  enum class Provider { Custom, Apple, Facebook, Google };

  Provider provider = Provider::Custom;
  std::string token;
  bool importFriends = false;
};

struct ProcedureCall {
  std::string httpKey;
  std::string id;
  std::string payload;
};

// The server answered, and refused.
class ResponseError : public std::runtime_error {
 public:
  ResponseError(int status, const std::string& message) : std::runtime_error(message), m_status(status) {}

  int StatusCode() const { return m_status; }
  // The session is no longer good, and a new one may be.
  bool IsUnauthorized() const { return m_status == 401; }

 private:
  int m_status;
};

// The realtime channel. The game never connects it, since battles go through the room service.
class Socket {
 public:
  void Close() { m_closed = true; }
  bool IsClosed() const { return m_closed; }

 private:
  bool m_closed = false;
};

// The backend, as the game sees it. Main thread only. Every call ends in time, and fails by throwing: a ResponseError,
// engine::Cancelled, or another std::exception. No message holds a token, a key or a login id.
class Client {
 public:
  // Throws for an address that it won't talk to.
  using Factory = std::function<std::unique_ptr<Client>(const std::string& serverUri, const std::string& serverKey)>;
  static inline engine::AppLocal<Factory> Create;

  virtual ~Client() = default;

  virtual engine::Task<Session> Authenticate(Credentials credentials) = 0;
  // Asks no server.
  virtual Session Restore(const std::string& authToken, const std::string& refreshToken) const = 0;
  virtual engine::Task<Session> Refresh(Session session) = 0;

  virtual engine::Task<Account> GetAccount(Session session, engine::CancellationSource cancel) = 0;
  virtual engine::Task<> UpdateAccount(Session session, AccountUpdate update, engine::CancellationSource cancel) = 0;
  virtual engine::Task<> Link(Session session, Identity identity, engine::CancellationSource cancel) = 0;
  // Gives the reply's JSON text.
  virtual engine::Task<std::string> Rpc(Session session, ProcedureCall call, engine::CancellationSource cancel) = 0;
};

}  // namespace backend
