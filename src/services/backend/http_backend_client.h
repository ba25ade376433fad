#pragma once

#include <string>

#include "backend/sdk/client.h"
#include "engine/data/json_value.h"
#include "engine/ports/http_client.h"

namespace backend {

// Talks to sonarra-server in JSON over HTTP; docs/server.md has the routes.
class HttpBackendClient final : public Client {
 public:
  // Makes this the running App's client.
  static void Install();

  // Throws unless the address is https, or plain http to this machine.
  HttpBackendClient(std::string serverUri, std::string serverKey);

  engine::Task<Session> Authenticate(Credentials credentials) override;
  Session Restore(const std::string& authToken, const std::string& refreshToken) const override;
  engine::Task<Session> Refresh(Session session) override;
  engine::Task<Account> GetAccount(Session session, engine::CancellationSource cancel) override;
  engine::Task<> UpdateAccount(Session session, AccountUpdate update, engine::CancellationSource cancel) override;
  engine::Task<> Link(Session session, Identity identity, engine::CancellationSource cancel) override;
  engine::Task<std::string> Rpc(Session session, ProcedureCall call, engine::CancellationSource cancel) override;

 private:
  // An empty body makes a GET; an empty token or key is left out.
  engine::HttpRequest MakeRequest(const std::string& route, std::string body, const std::string& token,
                                  const std::string& key = "") const;

  std::string m_serverUri;
  std::string m_serverKey;
};

}  // namespace backend
