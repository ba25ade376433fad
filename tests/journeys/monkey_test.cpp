#include "support/monkey.h"

#include <gtest/gtest.h>

#include "support/profiles.h"
#include "support/test_server.h"

namespace test {
namespace {

// For a long hunt, set SONARRA_MONKEY_MINUTES (of game time for each seed) and SONARRA_MONKEY_SEED (the first seed).
class Monkeys : public testing::TestWithParam<int> {};

TEST_P(Monkeys, BreakNothingAndLoseNothing) {
  const std::uint64_t seed = Setting("SONARRA_MONKEY_SEED", 0) + GetParam();
  TestServer server{TestServer::Storage::Built};
  const PhoneSetup setup{.serverUrl = server.Url(), .seed = seed};
  Phone phone{seed % 4 == 0 ? setup : Profile::Veteran({}, setup)};
  Monkey{phone, seed}.Run(60.0 * Setting("SONARRA_MONKEY_MINUTES", 6));
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(0, 4));

}  // namespace
}  // namespace test
