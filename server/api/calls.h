#pragma once

#include <chrono>
#include <nlohmann/json.hpp>

#include "server/api/payload.h"
#include "server/store/board.h"

namespace server {

using Json = nlohmann::ordered_json;

// A request of a player whose token has been checked.
struct Call {
  Transaction& transaction;
  const Player& player;
  const Payload& payload;
  std::chrono::system_clock::time_point now;
};

// Each of these answers one route or procedure. A request that can never be right throws a `Refusal`; one that
// only comes at the wrong moment, such as claiming a prize too early, is answered with an "error" member.

Json GetAccount(const Call& call);
Json UpdateAccount(const Call& call);
Json LinkIdentity(const Call& call);
Json UpdateAvatarAndFrame(const Call& call);
Json UpdateMetadataField(const Call& call);
Json ValidateCurrencyChange(const Call& call);

Json GetLeaderboardPage(const Call& call);
Json GetLeaderboardMetadata(const Call& call);
Json SubmitScore(const Call& call);

Json JoinTournament(const Call& call);
Json UpdateTournamentScore(const Call& call);
Json GetTournamentInfo(const Call& call);
Json ClaimTournamentPrize(const Call& call);

// Parts that several replies share.

Json PlayerJson(const Player& player);
Json RecordJson(const Standing& standing);
// "records" and "accounts".
Json RowsJson(const Page& page);
// The caller's tournament entries by tournament id.
Json TournamentEntriesJson(const Call& call);

}  // namespace server
