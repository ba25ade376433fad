#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/connection_configurations.h"
#include "backend/constants.h"
#include "backend/leaderboard_data.h"
#include "backend/reply.h"
#include "backend/sdk/client.h"
#include "backend/tournament_data.h"
#include "engine/scene/component.h"

namespace sonarra {

struct SubmittedScore {
  int score = -1;
  int rank = -1;

  bool operator==(const SubmittedScore&) const = default;
};

// The game's one way to the backend: login, the account, leaderboards and tournaments. A failure costs a line in the
// log and is never shown to the player.
//
// What returns nothing starts at once and runs by itself; wrap its callbacks in engine::Bind. What returns a Task runs
// when it is awaited or started. Nearly all need IsReady, and without it send nothing and call no callback.
class NakamaManager : public engine::Component {
 public:
  using Action = std::function<void()>;
  using Cancellation = engine::CancellationSource;

  bool IsManualSetup = false;
  ConnectionConfigurations connectionConfigurations = ConnectionConfigurations::Defaults();

  static NakamaManager& Instance();
  // MD5, in lower-case hexadecimal digits.
  static std::string GetHashString(std::string_view text);

  // Makes the client and starts the login. Only the first call does, and returns true.
  bool SetupSDK();
  bool IsInitialized() const { return m_client && m_session; }
  bool IsReady() const { return IsInitialized() && m_account; }

  // Each is null until there is one.
  backend::Client* Client() const { return m_client.get(); }
  const backend::Socket* Socket() const { return m_socket ? &*m_socket : nullptr; }
  const backend::Session* Session() const { return m_session ? &*m_session : nullptr; }
  const backend::Account* Account() const { return m_account ? &*m_account : nullptr; }
  const backend::User* User() const { return m_account ? &m_account->user : nullptr; }

  std::string GetDeviceId();
  void Authenticate();
  void AuthenticateCustom(std::string customId);
  // From the next start on, only AuthenticateCustom logs in.
  void LinkCustom(std::string customId, Cancellation cancel = Cancellation());
  void LinkApple(std::string token, Cancellation cancel = Cancellation());
  void LinkFacebook(std::string token, Cancellation cancel = Cancellation());
  void LinkGoogle(std::string token, Cancellation cancel = Cancellation());

  // Fetches the account.
  void UpdateAccount(Action onSuccess = {}, Action onFailure = {}, Cancellation cancel = Cancellation());
  std::map<std::string, std::string> GetUserMetadata() const;
  void UpdateLocation(Cancellation cancel = Cancellation());
  void UpdateUserDisplayName(std::string displayName, Action onSuccess = {}, Action onFailure = {},
                             Cancellation cancel = Cancellation());
  void UpdateUsername(std::string username, Action onSuccess = {}, Action onFailure = {},
                      Cancellation cancel = Cancellation());
  // -1 leaves one as it is.
  void UpdateAvatarAndFrame(int avatarID = -1, int frameID = -1, Action onSuccess = {}, Action onFailure = {},
                            Cancellation cancel = Cancellation());
  void UpdateMetaDataField(std::string field, std::string value, Action onSuccess = {}, Action onFailure = {},
                           Cancellation cancel = Cancellation());

  // These give nothing, (-1, -1) or false on any failure.
  engine::Task<std::optional<LeaderboardData>> GetLeaderboardData(std::string leaderboardId, int limit,
                                                                  std::string cursor = "", int defaultScore = 0,
                                                                  bool isLocalLeaderboard = false,
                                                                  Cancellation cancel = Cancellation());
  engine::Task<std::optional<LeaderboardData>> GetLeaderboardBattleOnlineData(std::string leaderboardId, int limit,
                                                                              std::string cursor = "",
                                                                              int defaultScore = 0,
                                                                              Cancellation cancel = Cancellation());
  engine::Task<std::optional<std::string>> GetLeaderboardMetadata(std::string leaderboardId,
                                                                  Cancellation cancel = Cancellation());
  engine::Task<SubmittedScore> SubmitLeaderboardScore(int score, std::string leaderboardId,
                                                      bool isLocalLeaderboard = false,
                                                      Cancellation cancel = Cancellation());
  engine::Task<SubmittedScore> SubmitBattleOnlineScore(int score, std::string leaderboardId,
                                                       Cancellation cancel = Cancellation());
  engine::Task<bool> ValidateVirtualCurrencyTransaction(std::string currencyName, int prevAmount, int amount,
                                                        std::string source, Cancellation cancel = Cancellation());

  // As of the last account fetch.
  TournamentStatus DefineTournamentState(TournamentType type) const;
  // These two give nothing when the server says no, and throw when the call itself fails. The text is the id.
  engine::Task<std::optional<std::pair<std::string, TournamentData>>> JoinTournament(
      TournamentType type, Cancellation cancel = Cancellation());
  engine::Task<std::optional<std::pair<LeaderboardData, TournamentData>>> GetTournamentRanking(
      TournamentType type, Cancellation cancel = Cancellation());
  void UpdateTournamentScore(int score, Operator op, TournamentType type, Cancellation cancel = Cancellation());
  engine::Task<bool> ClaimTournamentPrize(TournamentType type, Cancellation cancel = Cancellation());

 protected:
  void Awake() override;
  void OnApplicationQuit() override;

 private:
  // How an operation reports back, and how it is called off.
  struct Caller {
    Action onSuccess;
    Action onFailure;
    Cancellation cancel;
  };

  // A server procedure with its payload, whose members are all strings and keep their order.
  class Request {
   public:
    explicit Request(const char* procedure) : m_procedure(procedure) {}

    Request& Add(const char* key, std::string text);
    Request& Add(const char* key, int number) { return Add(key, std::to_string(number)); }
    Request& AddFlag(const char* key, bool flag) { return Add(key, flag ? "True" : "False"); }

    const char* Procedure() const { return m_procedure; }
    std::string Payload() const { return m_payload.Dump(); }

   private:
    const char* m_procedure;
    engine::Json m_payload = engine::Json::Object();
  };

  enum class OnUnauthorized { LogInAgain, GiveUp };

  void InitNakamaClient();
  bool CheckReady() const;
  backend::Client& RequireClient() const;

  static std::string GeneratedUUID(std::string_view id);
  static std::string GuestName(std::string_view deviceId);
  void StoreTokens() const;
  engine::Task<backend::Session> AuthenticateDeviceAsync();
  engine::Task<> DoAuthenticateDevice();
  engine::Task<> ReauthenticateDevice();
  engine::Task<> RestoreOrRefreshSession(std::string authToken, std::string refreshToken);
  engine::Task<> RefreshOrReauthenticate();
  engine::Task<> RefreshSession();
  engine::Task<backend::Session> AuthenticateCustomAsync(std::string customId);
  engine::Task<> DoAuthenticateCustom(std::string customId);
  engine::Task<> ReauthenticateCustom(std::string customId);
  engine::Task<> Link(backend::Identity identity, const char* operation, Cancellation cancel);

  static std::string GetCurrentCountryCode();
  engine::Task<> FetchAccount(Caller caller, OnUnauthorized onUnauthorized);
  void StoreAccount(backend::Account account);
  engine::Task<> PushLocation(Cancellation cancel);
  engine::Task<> PushDisplayName(std::string displayName, Caller caller);
  engine::Task<> PushUsername(std::string username, Caller caller);
  engine::Task<> PushMetadata(Request request, const char* operation, Caller caller);

  engine::Task<Reply> Call(Request request, Cancellation cancel);
  Request PageRequest(const char* procedure, std::string leaderboardId, int limit, std::string cursor,
                      int defaultScore) const;
  engine::Task<std::optional<LeaderboardData>> FetchPage(Request request, Cancellation cancel);
  Request ScoreRequest(int score, std::string leaderboardId) const;
  engine::Task<SubmittedScore> SendScore(Request request, int score, Cancellation cancel);

  void UpdateTournamentsData();
  Request TournamentRequest(const char* procedure, TournamentType type) const;
  engine::Task<> SendTournamentScore(Request request, Cancellation cancel);

  static inline engine::AppLocal<engine::Ref<NakamaManager>> _instance;

  std::unique_ptr<backend::Client> m_client;
  std::optional<backend::Socket> m_socket;
  std::optional<backend::Session> m_session;
  std::optional<backend::Account> m_account;
  std::vector<Reply> m_tournamentsData;
  engine::RoutineHandle m_renewal;
  bool m_wasSetup = false;
};

}  // namespace sonarra
