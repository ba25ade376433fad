/*
 * Fills a row of a board, or the player's pinned row, from one record. SetData first branches on
 * which of the two it is, because medals and paint by place belong to board rows, and then writes
 * the other fields in the same way for both.
 */
#include "battle/leaderboards/ui_pop_up_leaderboard_user.h"

#include "backend/leaderboard_data.h"
#include "battle/battle_widgets.h"
#include "core/profile/profile_manager.h"
#include "engine/data/text.h"
#include "engine/random.h"

namespace sonarra {
namespace {

constexpr int kNoLook = -1;
constexpr int kStandInLooks = 9;
// In UTF-16 units, so that a wide character such as an emoji counts twice.
constexpr int kLongestName = 12;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr int kPlainPaint = 1;

int LookOrStandIn(int id) { return id == kNoLook ? engine::Random::Range(0, kStandInLooks) : id; }

}  // namespace

void UIPopUpLeaderboardUser::SetData(const UserLeaderboardData& userData, bool isSlotMine, bool isForceMine) {
  if (!isSlotMine) {
    ShowPlace(userData.rank);
  } else if (userData.rank > 1 || isForceMine) {
    // A pinned row at rank 1, or with no rank, keeps the paint it already has unless isForceMine
    // is set.
    m_bg->SetPaint(m_mineBgPaint);
  }
  const int avatarID = LookOrStandIn(userData.avatarID);
  ShowPortrait(*m_ava, *m_frame, avatarID, LookOrStandIn(userData.frameID));
  m_textRank->SetText(ShowRank(userData.rank));
  m_textName->SetText(ShortenName(userData.displayName.empty() ? userData.username : userData.displayName));
  m_flag->SetSprite(ProfileManager::GetUserFlag(userData.countryCode));
  m_textScore->SetText(std::to_string(userData.score));
}

void UIPopUpLeaderboardUser::ShowPlace(int rank) {
  // The lower bound matters as well: rank 0 or a negative rank would index before the start of the
  // arrays.
  const bool hasMedal = rank >= 1 && rank <= kMedals;
  m_rankIcon->SetActive(hasMedal);
  m_textRank->SetActive(!hasMedal);
  m_bg->SetPaint(m_bgPaints[hasMedal ? rank - 1 : kPlainPaint]);
  if (!hasMedal) return;
  m_rankIcon->SetSprite(m_rankIcons[rank - 1]);
  m_rankIcon->SetNativeSize();
}

std::string UIPopUpLeaderboardUser::ShowRank(int userDataRank) {
  if (userDataRank < 0) return "???";
  // The largest bracket comes first, so 750 gives "500+" and 100 stays "100". In rising order 750
  // would stop at "100+".
  for (const int bracket : {1000, 500, 100}) {
    if (userDataRank > bracket) return std::to_string(bracket) + "+";
  }
  return std::to_string(userDataRank);
}

std::string UIPopUpLeaderboardUser::ShortenName(std::string_view userDataUsername) {
  if (userDataUsername.empty()) return "Me";
  int units = 0;
  for (std::size_t offset = 0; offset < userDataUsername.size();) {
    const std::size_t start = offset;
    units += engine::text::DecodeNext(userDataUsername, offset) > kLastSingleUnit ? 2 : 1;
    // The cut falls before the character that passes the limit, never inside its bytes. Eleven
    // letters and an emoji make 13 units, so the emoji is dropped whole.
    if (units > kLongestName) return std::string(userDataUsername.substr(0, start));
  }
  return std::string(userDataUsername);
}

}  // namespace sonarra
