#include "server/store/schema.h"

#include "server/store/database.h"

namespace server {
namespace {

constexpr const char* kStatements[] = {
    // An avatar or frame of -1 has not been chosen.
    R"(CREATE TABLE IF NOT EXISTS accounts (
         id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL,
         location TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', lang_tag TEXT NOT NULL DEFAULT '',
         timezone TEXT NOT NULL DEFAULT '', avatar_id BIGINT NOT NULL DEFAULT -1, frame_id BIGINT NOT NULL DEFAULT -1))",

    R"(CREATE TABLE IF NOT EXISTS account_fields (
         user_id TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (user_id, name)))",

    // A device or custom id is as good as a password, so only its digest is kept.
    R"(CREATE TABLE IF NOT EXISTS logins (
         kind TEXT NOT NULL, digest TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY (kind, digest)))",

    // Kept apart from logins: nothing here has been verified, so nothing here may open an account.
    R"(CREATE TABLE IF NOT EXISTS links (
         user_id TEXT NOT NULL, provider TEXT NOT NULL, digest TEXT NOT NULL, PRIMARY KEY (user_id, provider)))",

    // `country` repeats the account's location and `seniority` is the negated time of the score, so that one index
    // read backwards gives a board in rank order.
    R"(CREATE TABLE IF NOT EXISTS scores (
         user_id TEXT NOT NULL, board TEXT NOT NULL, country TEXT NOT NULL, score BIGINT NOT NULL,
         seniority BIGINT NOT NULL, PRIMARY KEY (user_id, board)))",
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score, seniority, user_id)",
    "CREATE INDEX IF NOT EXISTS scores_by_country ON scores (board, country, score, seniority, user_id)",

    // A player's latest tournament of each category.
    R"(CREATE TABLE IF NOT EXISTS tournament_entries (
         user_id TEXT NOT NULL, category BIGINT NOT NULL, start_time BIGINT NOT NULL, claimed BIGINT NOT NULL,
         PRIMARY KEY (user_id, category)))",
};

}  // namespace

void CreateSchema(Database& database) {
  Transaction transaction(database, Access::Write);
  transaction.Lock("schema");
  for (const char* statement : kStatements) transaction.Execute(statement);
  transaction.Commit();
}

}  // namespace server
