/*
 * Checks the holiday features: the order of prizes in the lucky draw, and three widgets placed one
 * at a time on an empty canvas. The draw is tested by repetition, since its order is random while
 * its contents are not. The widgets are tested by letting set times pass and reading their state
 * just before and after a step is due.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/profile/profile_manager.h"
#include "engine/frame_time.h"
#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "home/holiday/holiday_layout.h"
#include "home/holiday/xmas_gacha.h"
#include "support/bare_game.h"
#include "support/blank_phone.h"

namespace sonarra {
namespace {

using enum Rarity;
using testing::UnorderedElementsAre;

TEST(LuckyDraw, EveryBoxHoldsTheSamePrizesInAnyOrderAndOutlastsARestart) {
  test::BareGame phone;
  const auto drawThree = [] {
    // Values in braces are evaluated from left to right, so the vector keeps the order of the
    // draws.
    return std::vector{XMasGacha::TakeGacha(), XMasGacha::TakeGacha(), XMasGacha::TakeGacha()};
  };
  std::set<std::vector<Rarity>> orders;
  for (int box = 0; box < 60; ++box) {
    // insert() returns the element in the set whether it is new or already there, so the contents
    // of each draw are checked and the set gathers the different orders.
    EXPECT_THAT(*orders.insert(drawThree()).first, UnorderedElementsAre(Common, Common, Rare));
    // Restarting between the two halves shows that the draw goes on with the second set of three
    // and does not begin again with the first.
    if (box == 0) phone.RestartToHome();
    EXPECT_THAT(*orders.insert(drawThree()).first, UnorderedElementsAre(Common, Rare, Epic));
  }
  // Two equal prizes and a different one can come in 3 orders, three different ones in 3 x 2 x 1 =
  // 6. Sixty boxes make it very unlikely that an order is missed if all are equally likely.
  EXPECT_EQ(orders.size(), 3u + 6u);
}

using HolidayWidgets = test::BlankPhone;

TEST_F(HolidayWidgets, TheClawWaitsForTheTapAndDeliversTheEggItNamed) {
  const std::map<std::string, std::string> eggs{
      {"xanhcay", "egg_g"}, {"hong", "egg_p"}, {"do", "egg_r"}, {"tim", "egg_v"}, {"vang", "egg_y"}};
  ClawMachine& machine = HolidayLayout::Machine(AddCanvas());
  const engine::Node& prize = *machine.GetNode().Find("Prize");
  int rewards = 0;
  machine.Init([&] { ++rewards; });
  for (int round = 0; round < 6; ++round) {
    // Time passes before the tap to show that the claw does not start by itself.
    phone.Wait(machine.hookDuration);
    EXPECT_EQ(prize.Scale().x, 0);
    const std::string color = machine.ClickGet();
    // Stops 0.1 seconds short of the end. The next wait goes 0.1 seconds past it, so the reward
    // has to fall between the two.
    phone.Wait(machine.shuffleDuration + machine.hookDuration - 0.1);
    EXPECT_EQ(rewards, round);
    phone.Wait(0.2);
    EXPECT_EQ(rewards, round + 1);
    EXPECT_FLOAT_EQ(prize.Scale().x, 1);
    EXPECT_EQ(prize.Get<ui::Image>()->GetSprite().Name(), eggs.at(color));
    machine.ResetAllStates();
  }

  // With game time stopped the claw must still finish, which makes the seventh reward after the
  // six rounds.
  engine::Time::SetScale(0);
  machine.ClickGet();
  phone.Wait(machine.shuffleDuration + machine.hookDuration + 0.1);
  EXPECT_EQ(rewards, 7);
}

TEST_F(HolidayWidgets, TheCounterSlidesInForEachCandyAndStoresNothing) {
  ProfileManager::Instance().UserData.CandyCollected = 10;
  UICandyCollection& counter = HolidayLayout::CandyCounter(AddCanvas());
  counter.CollectCandy({0, 0});
  phone.Wait(0.5);
  EXPECT_TRUE(phone.Shows("10"));
  phone.WaitFor("11", 1);

  // The second is overtaken in flight, and the first one's wish to hide the board must not hold for them.
  counter.CollectCandy({0, 0});
  phone.Wait(0.4);
  // This candy starts from another place 0.4 seconds after the one before. Both have to be
  // counted, which takes the number from 11 to 13.
  counter.CollectCandy({2, 0});
  phone.WaitFor("13", 2);
  phone.Wait(0.5);
  EXPECT_TRUE(phone.Shows("13"));
  phone.Wait(1);
  EXPECT_FALSE(phone.Shows("13"));
  // The counter shows its own running number. Whoever awards the candy has to store it.
  EXPECT_EQ(ProfileManager::Instance().CandyCollected(), 10);
}

TEST_F(HolidayWidgets, ABallGrowsDropsAndComesToRestInsideItsBin) {
  const ui::Box bin = AddCanvas().Child("Bin").Center(600, 600);
  UIXMasBallReward& ball = HolidayLayout::Ball(bin);
  ball.Init(engine::Sprite::Load("UI/coin"));
  ball.Appear({1, 2}, {1, 0.3f});
  // A strong push to the side, so that the ball would leave the bin if the wall did not hold it.
  ball.Rid().velocity = {900, 0};
  EXPECT_EQ(ball.Trans().Scale().x, 0);
  phone.Wait(4);
  const engine::Rect rest = ball.Trans().WorldRect();
  EXPECT_NEAR(rest.Width(), 1.92f, 0.01f);
  EXPECT_NEAR(rest.min.y, bin->WorldRect().min.y, 0.02f);
  EXPECT_LT(rest.max.x, bin->WorldRect().max.x);
}

}  // namespace
}  // namespace sonarra
