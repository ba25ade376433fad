/*
 * Takes pictures of the season rewards and the holiday claw machine in the middle of their
 * animations. The fixture supplies an empty phone, a stage and its safe area, and each test lays
 * out its widgets by hand. Pictures are timed from the call that starts a movement, so a change to
 * an animation's length can move them off the moment they are meant to show.
 */
#include "core/profile/profile_manager.h"
#include "core/widgets/kit.h"
#include "home/holiday/holiday_layout.h"
#include "home/seasons/event_season_database.h"
#include "home/seasons/season_layout.h"
#include "screens/screens.h"

// No screen holds the season's and the holiday's widgets yet, so they are shown on a bare stage.
namespace sonarra {
namespace {

using engine::Sprite;
using ui::Box;

struct Events : testing::Test {
  // The phone must stay the first member: members are built in order, and the stage needs the
  // scene root of a running game.
  test::Phone phone{test::ForScreens(test::PhoneSetup::Blank())};
  Box stage = kit::Stage(engine::Scenes::Root());
  Box screen = kit::SafeArea(stage);
};

TEST_F(Events, SeasonRewards) {
  const Box portrait = screen.Child("Portrait").Left(160, style::kMargin).Top(160, style::kMargin);
  kit::Picture(portrait, "Avatars/avatar_0");
  const Box shop = screen.Child("Shop").Right(140, style::kMargin).Bottom(140, style::kMargin);
  kit::RoundButton(shop, "palette");

  const EventSeasonModel& season = *EventSeasonDatabase::Instance().GetSeason("winter_lights");
  const auto [collector, content] = SeasonLayout::RewardBoard(stage);
  const Box body = kit::Dialog(content, season.Name, {940, 960}, false).body;
  kit::Picture(body.Child("Icon").Top(192), EventSeasonDatabase::Instance().GetSeasonIcon(season.ID));
  SeasonLayout::Timer(body.Child("Days").CenterX(280, -160).Top(80, 230), TimeFormat::DayNHour, false)
      .Setup(season.Duration, {});
  SeasonLayout::Timer(body.Child("Hours").CenterX(280, 160).Top(80, 230), TimeFormat::HourNMinute, true).Setup(754, {});

  std::vector<UI_SeasonRewardItem*> items;
  // Slots are a third of the width each, placed by the number of items already added: the second
  // runs from 1/3 to 2/3. The count is read before the push, and a fourth item would fall outside
  // the board.
  const auto add = [&](const char* caption, const char* icon, Box target) {
    const Box slot = body.Child("Slot").ShareX(items.size() / 3.0f, (items.size() + 1) / 3.0f).Bottom(340);
    items.push_back(&SeasonLayout::RewardItem(slot, caption));
    items.back()->SetIcon(Sprite::Load(icon));
    items.back()->Setup(&target.GetNode(), {});
  };
  // The avatar and the frame share the portrait as their target, while the theme goes to the shop
  // button.
  add("Avatar", "Avatars/avatar_19", portrait);
  add("Frame", "Frames/frame_19", portrait);
  add("Theme", "Textures/ThemesIngameIcon/icon_4", shop);
  phone.Wait(0.5);
  test::Shoot(phone, "season_rewards");

  collector.CollectRewards(items, {});
  // Long enough for the rewards to have left their slots, short enough that they are still flying.
  phone.Wait(1.38);
  test::Shoot(phone, "season_rewards_flying");
}

TEST_F(Events, ClawMachine) {
  ClawMachine& machine = HolidayLayout::Machine(screen.Child("Slot").CenterY(1240, 130));
  machine.Init({});
  UIXMasRewardItem& item = HolidayLayout::RewardItem(screen.Child("Item").CenterX(280, -290).CenterY(320, -720));
  item.SetIcon(Sprite::Load("Avatars/avatar_17"));
  item.SetRewardName("Avatar");
  const Box bin = kit::Card(screen.Child("Bin").CenterX(540, 160).CenterY(320, -720)).Child("Inside").Fill(20);
  UIXMasBallReward& ball = HolidayLayout::Ball(bin);
  ball.Init(Sprite::Load("Holiday/egg_y"));
  ball.Appear(bin->WorldPosition(), {1, style::kMotion, tween::Ease::OutBack});
  phone.Wait(1);
  test::Shoot(phone, "holiday_machine");

  machine.ClickGet();
  phone.Wait(0.4);
  test::Shoot(phone, "holiday_machine_shuffling");
  // Added to the 0.4 above, this makes 3.3 seconds from the click, when the machine has gone from
  // shuffling to fetching.
  phone.Wait(2.9);
  test::Shoot(phone, "holiday_machine_fetching");

  // The stored total is set before the counter is built, so the counter is created with candies
  // already collected.
  ProfileManager::Instance().UserData.CandyCollected = 12;
  UICandyCollection& candies = HolidayLayout::CandyCounter(screen);
  phone.Wait(0.6);
  candies.CollectCandy({1, 6});
  phone.Wait(0.65);
  test::Shoot(phone, "holiday_candy");
}

}  // namespace
}  // namespace sonarra
