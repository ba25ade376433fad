// The time to fetch a page of 100 rows with the caller's own rank, from a board of 100,000 players.

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "server/store/board.h"
#include "server/store/data_folder.h"
#include "support/api_player.h"

namespace {

constexpr int kPlayers = 100'000;
constexpr int kPageRows = 100;
constexpr int kSamples = 400;
constexpr int kMaxStars = 600;

// Straight into the database: as many logins over HTTP would take minutes.
void FillBoard(const server::Options& options) {
  server::Database database(options.database, server::PrepareSqliteFile(options.dataDir));
  server::Transaction transaction(database, server::Access::Write);
  server::Board board(transaction, "leaderboard_all_time");
  std::mt19937 random(1);
  for (int i = 1; i < kPlayers; ++i) {
    const server::Player player{fmt::format("{:08x}-0000-0000-0000-{:012x}", random(), i)};
    transaction.Execute("INSERT INTO accounts (id, username, display_name) VALUES (:id, :id, :id)",
                        {{"id", player.id}});
    board.Submit(player, std::uniform_int_distribution(1, kMaxStars)(random), options.clock());
  }
  transaction.Commit();
}

double TimePage(const test::ApiPlayer& player) {
  const auto start = std::chrono::steady_clock::now();
  auto page = player.Page(kPageRows).body;
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  if (page["records"].size() != kPageRows || page["owner_record"]["rank"] != kPlayers) {
    throw std::runtime_error("the page is wrong");
  }
  return taken.count();
}

}  // namespace

int main() {
  const test::TestServer server;
  FillBoard(server.Options());
  // The last place is the dearest to rank.
  const test::ApiPlayer player(server, "Last");
  player.Submit(0);

  std::vector<double> times(kSamples);
  std::ranges::generate(times, [&] { return TimePage(player); });
  std::ranges::sort(times);
  fmt::print("server.page_p95_ms_100k {:.2f}\n", times[kSamples * 95 / 100]);
}
