#include "support/monkey.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/profiles.h"
#include "support/sparring_partner.h"
#include "support/test_server.h"

namespace test {
namespace {

// Each seed plays this many minutes of game time, with a second player in the same process to battle, and prints how
// many battles it finished and how many of those were against the computer. For a long hunt, set SONARRA_MONKEY_MINUTES
// and SONARRA_MONKEY_SEED (the first seed).
constexpr int kEverydayMinutes = 6;

class Monkeys : public testing::TestWithParam<int> {};

TEST_P(Monkeys, BreakNothingAndLoseNothing) {
  const std::uint64_t seed = Setting("SONARRA_MONKEY_SEED", 0) + GetParam();
  const int minutes = Setting("SONARRA_MONKEY_MINUTES", kEverydayMinutes);
  TestServer server{TestServer::Storage::Built};
  const PhoneSetup setup{.serverUrl = server.Url(), .seed = seed};
  // A new player has no battles until five stars are won.
  const bool isNew = seed % 4 == 0;
  Phone phone{isNew ? setup : Profile::Veteran({}, setup)};
  SparringPartner partner{server, seed + 1};
  Monkey monkey{phone, seed, &partner};
  monkey.Run(60.0 * minutes);

  const Monkey::Report& report = monkey.GetReport();
  std::printf("monkey %llu: %d battles finished, %d against the computer\n", static_cast<unsigned long long>(seed),
              report.battles, report.againstComputer);
  if (!isNew && minutes >= kEverydayMinutes) {
    EXPECT_GT(report.battles, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(0, 4));

}  // namespace
}  // namespace test
