/*
 * Makes up a guest opponent with points near the player's own, and decides beforehand who is to
 * win. SimulateGame reads only the profile's counters, so its answer follows from past results,
 * apart from a random draw before the first computer battle.
 */
#include "battle/stage/adaptive_bot.h"

#include <algorithm>

#include "backend/nakama_manager.h"
#include "battle/pvp_constant.h"
#include "core/profile/profile_manager.h"
#include "engine/data/date_time.h"
#include "engine/random.h"

namespace sonarra {
namespace {

constexpr int kPointSpread = 25;
constexpr int kAvatarCount = 14;
constexpr int kFrameCount = 17;

float Rate(int wins, int battles) { return static_cast<float>(wins) / static_cast<float>(battles); }

}  // namespace

BotModelData::BotModelData()
    : NickName("Guest_" + NakamaManager::GetHashString(engine::DateTime::Now().ToText())),
      TotalPoint(RandomScore()),
      AvatarID(engine::Random::Range(0, kAvatarCount)),
      FrameID(engine::Random::Range(0, kFrameCount)) {}

int BotModelData::RandomScore() {
  // The floor matters for new players: with 10 points, a draw of -25 would give -15.
  return std::max(0, ProfileManager::Instance().TotalPoint() + engine::Random::Range(-kPointSpread, kPointSpread));
}

bool AdaptiveBot::SimulateGame() {
  ProfileManager& profile = ProfileManager::Instance();
  const int botBattles = profile.TotalBotMatch();
  // Also keeps Rate from dividing by zero below.
  if (botBattles <= 0) return engine::Random::Value() <= PvPConstant::RATIO_WIN_BOT;

  const int botWins = profile.CountWinBot();
  const int humanWins = profile.CountOnlineWin();
  if (profile.TotalMatch() == 0 || humanWins == 0) return Rate(botWins, botBattles) <= PvPConstant::RATIO_WIN_BOT;

  const int humanBattles = profile.TotalMatch() - botBattles;
  // Twice the wins less the battles is wins minus losses: 4 wins in 10 give -2, 11 in 20 give 2,
  // so the player may win again.
  const bool leadIsNoGreater = 2 * botWins - botBattles <= 2 * humanWins - humanBattles;
  return leadIsNoGreater && (humanBattles == 0 || Rate(botWins, botBattles) <= Rate(humanWins, humanBattles));
}

}  // namespace sonarra
