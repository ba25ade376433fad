/*
 * Turns server replies into LeaderboardData by joining score records with accounts on the user id.
 * ReadRows builds the list of players for both kinds of page, and the two public functions then
 * add the player's own row. A leaderboard page needs all its parts, while a tournament page makes
 * do with what is there.
 */
#include "backend/page_reader.h"

#include "backend/helpers.h"
#include "backend/string_data.h"

namespace sonarra {
namespace {

// The avatar and frame of a player who has chosen none.
constexpr int kRowDefaultLook = -1;
constexpr int kOwnDefaultLook = 0;

// Leaderboard pages let the account's username replace the record's. Tournament pages keep the
// record's, and the account fills in the other fields.
enum class UsernameFrom { Record, Account };

// An empty score counts as 0, but an absent one throws. The look is only a starting value that
// ApplyAccount may replace.
UserLeaderboardData ReadRecord(const Reply& record, int defaultLook) {
  return {.userID = record.Text(StringData::Owner_ID),
          .score = record.Text(StringData::Score).empty() ? 0 : record.Int(StringData::Score),
          .rank = record.Int(StringData::Rank),
          .avatarID = defaultLook,
          .frameID = defaultLook};
}

void ApplyAccount(const Reply& account, UsernameFrom usernameFrom, UserLeaderboardData& row) {
  if (usernameFrom == UsernameFrom::Account) row.username = account.Text(StringData::Username);
  row.displayName = account.Text(StringData::Display_Name);
  row.countryCode = account.Text(StringData::Location);
  const Reply metadata = account.Map(StringData::Metadata);
  // An absent or empty id keeps the look already in the row, while text that isn't a number throws
  // and fails the whole page.
  if (!metadata.TextOrEmpty(StringData::AvatarID).empty()) row.avatarID = metadata.Int(StringData::AvatarID);
  if (!metadata.TextOrEmpty(StringData::FrameID).empty()) row.frameID = metadata.Int(StringData::FrameID);
}

std::vector<Reply> ListOrEmpty(const Reply& reply, std::string_view key) {
  return reply.Has(key) ? reply.List(key) : std::vector<Reply>();
}

LeaderboardData ReadRows(const Reply& reply, UsernameFrom usernameFrom) {
  // Equal keys keep their order, so the last account of an id is applied last.
  std::multimap<std::string, Reply> accounts;
  for (Reply& account : ListOrEmpty(reply, StringData::Accounts)) {
    // Read before the account is moved into the map, since the id comes out of that same object.
    std::string id = account.Text(StringData::User_ID);
    accounts.emplace(std::move(id), std::move(account));
  }

  LeaderboardData page{.fetchedTime = Helpers::DateTimeToUnixTimestamp(engine::DateTime::Now())};
  for (const Reply& record : ListOrEmpty(reply, StringData::Records)) {
    // The reference lasts only until the next emplace_back may reallocate the vector, so the row
    // is finished within this pass.
    UserLeaderboardData& row = page.players.emplace_back(ReadRecord(record, kRowDefaultLook));
    row.username = record.Text(StringData::Username);
    const auto [first, last] = accounts.equal_range(row.userID);
    // A record with no matching account stays in the page, with the record's username and the
    // default look.
    for (auto match = first; match != last; ++match) ApplyAccount(match->second, usernameFrom, row);
  }
  return page;
}

}  // namespace

std::optional<LeaderboardData> ReadLeaderboardPage(const Reply& reply) {
  // Only presence is tested here; a part of the wrong kind still throws further down.
  for (const char* key :
       {StringData::Records, StringData::Accounts, StringData::Owner_Record, StringData::Owner_Account}) {
    if (!reply.Has(key)) return std::nullopt;
  }
  LeaderboardData page = ReadRows(reply, UsernameFrom::Account);
  page.prevCursor = reply.TextOrEmpty(StringData::Prev_Cursor);
  page.nextCursor = reply.TextOrEmpty(StringData::Next_Cursor);
  page.currentUser = ReadRecord(reply.Map(StringData::Owner_Record), kOwnDefaultLook);
  ApplyAccount(reply.Map(StringData::Owner_Account), UsernameFrom::Account, page.currentUser);
  return page;
}

LeaderboardData ReadTournamentPage(const Reply& reply) {
  LeaderboardData page = ReadRows(reply, UsernameFrom::Record);
  // The player's own record comes as a list here, and the first one counts. An empty list is a
  // player without a score, so currentUser keeps its defaults.
  const std::vector<Reply> ownRecords = ListOrEmpty(reply, StringData::Owner_Records);
  if (ownRecords.empty()) return page;
  page.currentUser = ReadRecord(ownRecords.front(), kOwnDefaultLook);
  page.currentUser.username = ownRecords.front().Text(StringData::Username);
  if (reply.Has(StringData::Owner_Account)) {
    ApplyAccount(reply.Map(StringData::Owner_Account), UsernameFrom::Record, page.currentUser);
  }
  return page;
}

}  // namespace sonarra
