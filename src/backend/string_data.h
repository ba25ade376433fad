/*
 * Gathers the key texts that requests are written with and replies are read by, along with the
 * operator values. The texts are shared with the server, so changing one here alone breaks the
 * exchange: required reads throw, while optional ones quietly act as if the value were absent.
 */
#pragma once

namespace sonarra {

// The keys of the server procedures' requests and replies.
struct StringData {
  // Looked up in the user's metadata and not in a procedure's reply; its value is the text of an
  // object with one entry per key.
  static constexpr const char* TournamentsData = "tournaments_data";
  static constexpr const char* Tournament_Id = "tournament_id";
  // Names the category in requests; the stored entries carry it under "category".
  static constexpr const char* TournamentCategory = "tournament_category";
  static constexpr const char* User_ID = "user_id";
  static constexpr const char* Owner_ID = "owner_id";
  static constexpr const char* Username = "username";
  static constexpr const char* Display_Name = "display_name";
  static constexpr const char* Score = "score";
  static constexpr const char* Rank = "rank";
  static constexpr const char* Location = "location";
  static constexpr const char* Metadata = "metadata";
  static constexpr const char* FieldUpdate = "field_update";
  static constexpr const char* NewValue = "new_value";
  static constexpr const char* AvatarID = "avatar_id";
  static constexpr const char* FrameID = "frame_id";
  // Score submissions send the user's location under this key, whereas accounts in a page bring
  // the country under "location".
  static constexpr const char* Country_Code = "country_code";
  // The next and previous cursors arrive with a leaderboard page, and a page request sends its
  // cursor as "cursor".
  static constexpr const char* Next_Cursor = "next_cursor";
  static constexpr const char* Prev_Cursor = "prev_cursor";
  static constexpr const char* Cursor = "cursor";
  static constexpr const char* Records = "records";
  static constexpr const char* Accounts = "accounts";
  static constexpr const char* Owner_Record = "owner_record";
  // A list, read for tournament pages; leaderboard pages use the single object under
  // "owner_record".
  static constexpr const char* Owner_Records = "owner_records";
  static constexpr const char* Owner_Account = "owner_account";
  static constexpr const char* LeaderboardId = "leaderboard_id";
  static constexpr const char* Limit = "limit";
  static constexpr const char* Default_Score = "default_score";
  // Read from the outer reply, beside the tournament object and not inside it.
  static constexpr const char* Limited_Score = "limited_score";
  static constexpr const char* Is_Local_Leaderboard = "is_local_leaderboard";
  static constexpr const char* Start_Time = "start_time";
  static constexpr const char* Duration = "duration";
  static constexpr const char* Category = "category";
  static constexpr const char* Is_Claimed = "is_claimed";
  static constexpr const char* Title = "title";
  static constexpr const char* Description = "description";
  static constexpr const char* Tournament = "tournament";
  static constexpr const char* Operator = "operator";
  // The currency procedure's keys are in camel case, unlike the underscored ones above, and must
  // stay so.
  static constexpr const char* CurrencyName = "currencyName";
  static constexpr const char* PrevAmount = "prevAmount";
  static constexpr const char* Amount = "amount";
  static constexpr const char* Source = "source";
  static constexpr const char* Hash = "hash";
  // Its presence alone marks a refusal, whatever the text says.
  static constexpr const char* Error = "error";
  static constexpr const char* Message = "message";
  static constexpr const char* Result = "result";
};

// The texts sent for Operator. UpdateTournamentScore sends "incr" for Increase and "best" for
// anything else.
struct OperatorType {
  static constexpr const char* Increase = "incr";
  static constexpr const char* Best = "best";
};

}  // namespace sonarra
