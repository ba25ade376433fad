#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/api/tokens.h"
#include "server/server.h"
#include "server/store/database.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace server {

struct Route;

// The routes under /v1/: logins, accounts and procedures. It checks keys and tokens, and gives each request one
// transaction, which is committed before the reply leaves.
class Api {
 public:
  // `options` must outlive the Api, and the Api the serving of its routes.
  explicit Api(const Options& options);

  void AddRoutes(httplib::Server& http);

 private:
  nlohmann::ordered_json LogIn(const httplib::Request& request);
  nlohmann::ordered_json Refresh(const httplib::Request& request);
  nlohmann::ordered_json Serve(const Route& route, const httplib::Request& request);
  std::string Authorize(TokenKind kind, const httplib::Request& request) const;

  const Options& m_options;
  TokenSigner m_tokens;
  Database m_database;
};

}  // namespace server
