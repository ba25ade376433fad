/*
 * Sends the player's battle points, stars, avatar and frame to the Nakama backend, with the local
 * profile as the source of what is sent. A battle result goes into UserData and is saved before
 * the score is submitted. The profile sync waits for a session, then for an account, and uploads
 * only if the backend's copy differs. Star submissions are spaced out by a timestamp kept in the
 * prefs.
 */
#include "backend/constants.h"
#include "backend/helpers.h"
#include "backend/nakama_manager.h"
#include "battle/stage/adaptive_bot.h"
#include "core/catalogue/game_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/data/text.h"
#include "engine/frame_time.h"

namespace sonarra {
namespace {

// Seconds for one wait. The profile sync has two waits, so it can last about twice this before it
// gives up.
constexpr double kBackendPatience = 5;
constexpr std::int64_t kSubmitInterval = 300;

// Polls once per frame. A condition that already holds returns true without waiting, but one that
// comes true in the very frame where the time runs out still gives false.
engine::Task<bool> ComesInTime(bool (*condition)()) {
  const double since = engine::Time::SinceStartup();
  while (!condition()) {
    co_await engine::NextFrame();
    if (engine::Time::SinceStartup() - since > kBackendPatience) co_return false;
  }
  co_return true;
}

bool HasSession() { return NakamaManager::Instance().IsInitialized(); }

bool HasAccount() { return NakamaManager::Instance().Account() != nullptr; }

}  // namespace

// Returns a reference, so that an assignment writes straight into UserData. A mode other than
// Amateur and Professional takes the SuperStar field.
int& ProfileManager::PointsOf(sonarra::BattleMode battleMode) {
  if (battleMode == BattleMode::Amateur) return UserData.BattleScoreAmateur;
  return battleMode == BattleMode::Professional ? UserData.BattleScoreProfessional : UserData.BattleScoreSuperStar;
}

void ProfileManager::NakamaSubmitBattlePoint(sonarra::BattleMode battleMode, int point, int pointTaked,
                                             bool isLocalPlayerWon, bool isPlayWithBot) {
  // The new score replaces the mode's old one, while pointTaked is added to a running total below.
  PointsOf(battleMode) = point;
  if (isPlayWithBot) {
    SetCountWinBot(CountWinBot() + isLocalPlayerWon);
    SetTotalBotMatch(TotalBotMatch() + 1);
    AdaptiveBot::RecordGameResult();
  } else {
    SetCountOnlineWin(CountOnlineWin() + isLocalPlayerWon);
  }
  SetTotalMatch(TotalMatch() + 1);
  SetTotalPoint(TotalPoint() + pointTaked);
  SaveLocalUserData(true);
  // The result is already saved here, so an unavailable backend costs only the upload.
  if (!GameManager::NakamaAvailable()) return;
  StartTask(
      NakamaManager::Instance().SubmitBattleOnlineScore(point, Constants::leaderboard_battle + ToString(battleMode)));
}

UserLeaderboardData ProfileManager::Nakama_GetCurrentData() const {
  return {.username = Name(),
          .displayName = Name(),
          .score = User_StarCollected(),
          .countryCode = GameManager::GetCountryCode(),
          .avatarID = AvatarID(),
          .frameID = FrameID()};
}

void ProfileManager::Nakama_FetchProfile() {
  // The flag is set before the task starts, so a second call during the wait does not start
  // another one.
  if (!std::exchange(m_wasFetchProfileNakama, true)) StartTask(Nakama_AwaitFetchProfile());
}

engine::Task<> ProfileManager::Nakama_AwaitFetchProfile() {
  // Named, since g++ 12 miscompiles a coroutine whose only co_await is inside a condition.
  const bool hasSession = co_await ComesInTime(HasSession);
  if (!hasSession) co_return;
  const bool hasAccount = co_await ComesInTime(HasAccount);
  if (hasAccount) Nakama_FetchProfileAvatarAndFrame();
}

void ProfileManager::Nakama_FetchProfileAvatarAndFrame() const {
  const auto metadata = NakamaManager::Instance().GetUserMetadata();
  const auto holds = [&](const char* key, int id) {
    // A missing key never matches. Text that is not a number counts as 0.
    const auto entry = metadata.find(key);
    return entry != metadata.end() && engine::text::ParseInt(entry->second).value_or(0) == id;
  };
  if (holds("avatar_id", AvatarID()) && holds("frame_id", FrameID())) return;
  NakamaManager::Instance().UpdateAvatarAndFrame(AvatarID(), FrameID());
}

engine::RoutineHandle ProfileManager::Nakama_SubmitScore() { return StartTask(SubmitStars()); }

engine::Task<> ProfileManager::SubmitStars() {
  constexpr auto& kKey = ZBPlayerPrefsDefine::LAST_TIME_SUBMIT_TO_ALL_TIME_LEADERBOARD;
  // With no stored time this is 0, so a first submission is not held back.
  const std::int64_t last = engine::text::ParseInt64(engine::Prefs::GetString(kKey)).value_or(0);
  const std::int64_t now = Helpers::GetCurrentUnixTimestamp(engine::DateTime::Now());
  // With a last time of 1000, a call at 1299 stops because 999 < 1000, and one at 1300 goes on.
  if (now - kSubmitInterval < last || !GameManager::NakamaAvailable()) co_return;
  auto submission =
      NakamaManager::Instance().SubmitLeaderboardScore(User_StarCollected(), Constants::LeaderboardAllTimeID);
  co_await submission;
  // Stored once the submission has ended, but with the time taken before it began.
  engine::Prefs::SetString(kKey, std::to_string(now));
}

}  // namespace sonarra
