/*
 * Brings up the backend connection, hands out the shared manager and sends procedure calls. Awake
 * leads to SetupSDK, which makes the client and starts the login that fills m_session; Call needs
 * both and does not check for them itself. When the server refuses the session, Call has it
 * renewed and sends the request once more.
 */
#include "backend/nakama_manager.h"

#include "backend/nakama_log.h"
#include "engine/data/digest.h"
#include "engine/scene/scenes.h"

namespace sonarra {

NakamaManager& NakamaManager::Instance() {
  if (!*_instance) _instance = engine::Scenes::Find<NakamaManager>();
  // Neither the cached reference nor the scenes hold a manager, so one is made under the
  // persistent root.
  if (!*_instance) {
    _instance = engine::Scenes::PersistentRoot().AddChild(Constants::SingletonName).Add<NakamaManager>();
  }
  return **_instance;
}

std::string NakamaManager::GetHashString(std::string_view text) { return engine::Md5Hex(text); }

void NakamaManager::Awake() {
  if (!*_instance) {
    GetNode().SetName(Constants::SingletonName);
    GetNode().KeepAcrossScenes();
    _instance = this;
  }
  if (IsManualSetup) return nakama_log::Info("Nakama need manual setup SDK");
  SetupSDK();
}

void NakamaManager::OnApplicationQuit() {
  if (m_socket) m_socket->Close();
}

bool NakamaManager::SetupSDK() {
  // The flag is set before the work begins, so a failed start is not tried again.
  if (std::exchange(m_wasSetup, true)) return false;
  InitNakamaClient();
  // Without a client there is no login, and IsReady stays false.
  if (m_client) Authenticate();
  return true;
}

void NakamaManager::InitNakamaClient() {
  try {
    m_client = (*backend::Client::Create)(connectionConfigurations.serverUri, connectionConfigurations.serverKey);
    m_socket.emplace();
  } catch (const std::exception& error) {
    nakama_log::Error("The backend stays off: {}", error.what());
  }
}

bool NakamaManager::CheckReady() const {
  if (!IsReady()) nakama_log::Error("NakamaManager is not available!");
  return IsReady();
}

backend::Client& NakamaManager::RequireClient() const {
  if (!m_client) throw std::runtime_error("There is no client");
  return *m_client;
}

NakamaManager::Request& NakamaManager::Request::Add(const char* key, std::string text) {
  m_payload.Set(key, std::move(text));
  return *this;
}

engine::Task<Reply> NakamaManager::Call(Request request, Cancellation cancel) {
  const backend::ProcedureCall call{connectionConfigurations.httpKey, request.Procedure(), request.Payload()};
  // A copy, because another call may replace m_session during the await; comparing the tokens
  // later shows whether that has happened.
  const backend::Session used = *m_session;
  try {
    auto attempt = m_client->Rpc(used, call, cancel);
    co_return Reply::Parse(co_await attempt);
  } catch (const backend::ResponseError& error) {
    if (!error.IsUnauthorized()) throw;
  }

  // Calls that were refused together share one renewal, which goes on even if they are called off.
  if (!m_renewal.IsRunning() && m_session->authToken == used.authToken) {
    m_renewal = StartTask(RefreshOrReauthenticate());
  }
  co_await engine::Until([&] { return !m_renewal.IsRunning() || cancel.IsCancelled(); });
  // Outside the try, so a second refusal goes to the caller instead of starting another renewal.
  auto repeat = m_client->Rpc(*m_session, call, cancel);
  co_return Reply::Parse(co_await repeat);
}

}  // namespace sonarra
