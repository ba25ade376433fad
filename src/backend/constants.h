/*
 * Gathers the fixed texts that the backend code shares: keys under which login and account values
 * are saved on the device, ids of boards, and names of server procedures. The keys tie one start
 * of the game to the next, since login writes the tokens and a later start reads them back.
 * Changing a key cuts the game off from the value already saved under it, and a procedure name has
 * to match the server's.
 */
#pragma once

namespace sonarra {

struct Constants {
  // Keys of the key-value store. All hold text, but LoggedByCustom an int.
  static constexpr const char* DeviceIdKey = "nakama.deviceId";
  // With no token saved, the game logs in anew; otherwise it rebuilds the session from this pair.
  static constexpr const char* AuthTokenKey = "nakama.authToken";
  static constexpr const char* RefreshTokenKey = "nakama.refreshToken";
  static constexpr const char* LoggedByCustom = "nakama.loggedCustom";
  static constexpr const char* Username = "nakama.username";
  static constexpr const char* DisplayName = "nakama.display_name";
  static constexpr const char* UserID = "nakama.user_id";
  // The last code that the server has confirmed, so that an unchanged country is not sent again.
  static constexpr const char* UserCountryCode = "nakama.username_country_code";

  static constexpr const char* SingletonName = "[NakamaManager]";

  static constexpr const char* LeaderboardAllTimeID = "leaderboard_all_time";
  // The battle mode's name follows.
  static constexpr const char* leaderboard_battle = "leaderboard_ranking_";
  static constexpr const char* LeaderboardSeasonID = "leaderboard_season";
  static constexpr const char* TournamentIDJoined = "tournament";

  static constexpr const char* RPC_GetLeaderboardRanking = "leaderboard_utils.get_leaderboard_ranking";
  static constexpr const char* RPC_GetLeaderboardBattleOnline = "leaderboard_utils.get_leaderboard_battle_online";
  static constexpr const char* RPC_GetLeaderboardMetadata = "leaderboard_utils.get_leaderboard_metadata";
  static constexpr const char* RPC_UpdateUserMetadata = "user_utils.update_user_metadata";
  static constexpr const char* RPC_UpdateUserAvatarAndFrame = "user_utils.update_avatar_frame";
  static constexpr const char* RPC_UpdateUserMetaDataField = "user_utils.update_user_metadata_field";
  static constexpr const char* RPC_LeaderboardSubmitScore = "clientrpc.leaderboard_submit_score_rpc";
  static constexpr const char* RPC_JoinTournament = "clientrpc.join_tournament";
  static constexpr const char* RPC_UpdateTournamentScore = "clientrpc.update_tournament_score";
  static constexpr const char* RPC_GetTournamentInfo = "clientrpc.get_tournament_info";
  static constexpr const char* RPC_ClaimTournamentPrize = "clientrpc.claim_tournament_prize";
  static constexpr const char* RPC_ValidateLocalCurrencyTransaction = "clientrpc.validate_local_currency_transaction";
};

}  // namespace sonarra
