/*
 * Checks interface pieces by what a player would notice: layout under a notch, drags, moving text
 * and taps. A test builds its widget on a canvas, drives the fake phone with steps, waits, drags
 * or taps, then reads back world rectangles, offsets, texts or a record of the calls made.
 */
#include "core/widgets/kit.h"
#include "core/widgets/layout_helpers.h"
#include "core/widgets/safe_area.h"
#include "core/widgets/text_widgets.h"
#include "support/blank_phone.h"
#include "support/fake_device.h"

namespace sonarra {
namespace {

using Widgets = test::BlankPhone;

TEST_F(Widgets, TheSafeAreaClearsTheNotchButReachesTheBottom) {
  phone.Device().safeArea = {.bottom = 50, .top = 96};
  UIFixNotchManager::AddTo(engine::Scenes::Root());
  const ui::Box safe = kit::SafeArea(AddCanvas());
  const ui::Box popup = safe.Child("Popup");
  const ui::Box content = popup.Child("Content");
  popup.Add<UIFixNotch>(&popup.GetNode(), &content.GetNode());
  phone.Step();

  // One world unit is 100 units of the inset, so the top moves from 9.6 to 9.6 - 0.96 = 8.64. The
  // bottom stays at -9.6, as its inset of 50 is only reported.
  EXPECT_NEAR(safe->WorldRect().max.y, 8.64, 0.001);
  EXPECT_NEAR(safe->WorldRect().min.y, -9.6, 0.001);
  EXPECT_NEAR(safe->Get<CustomSafeArea>()->GetHeightBottomSafeArea(), 50, 0.001);
  EXPECT_NEAR(popup->WorldRect().max.y, 9.6, 0.001);
  EXPECT_NEAR(content->WorldRect().max.y, 8.64, 0.001);
}

TEST_F(Widgets, ANestedViewHandsCrosswiseDragsToItsParent) {
  ui::ScrollView& page = kit::Scroll(AddCanvas().Child("Page"), ui::Direction::Vertical);
  page.Content().Resize(1, 5000);
  const ui::Box box = ui::Box(page.Content()).Child("Strip");
  auto& strip = box.Add<ScrollRectNested>(box.Child("Content").GetNode(), ui::Direction::Horizontal);
  strip.Content().Resize(0, 5000);
  strip.parentScrollRect = &page;

  // The longer part of the movement picks the view: 3 up against 1 sideways scrolls the page, and
  // the opposite drag below stays with the strip.
  phone.Drag({0, 0}, {-1, 3});
  EXPECT_GT(page.Offset(), 250);
  EXPECT_EQ(strip.Offset(), 0);
  page.SetOffset(0);
  phone.Drag({0, 0}, {-3, 1});
  EXPECT_EQ(page.Offset(), 0);
  EXPECT_GT(strip.Offset(), 250);
}

TEST_F(Widgets, TheMarqueesCopiesFollowEachOtherAtAFixedGap) {
  TextSlide& slide = TextSlide::Build(AddCanvas().Child("Name").Center(300, 60), style::kRowTitle);
  slide.StartRun("In the Hall of the Mountain King");
  const engine::Node& first = slide.GetNode().Child(0);
  const engine::Node& second = slide.GetNode().Child(1);
  const float step = first.Get<ui::Text>()->PreferredWidth() + 100;
  phone.Wait(1);
  EXPECT_NEAR(first.Position().x, -100, 0.1);
  phone.Wait(step / 100);
  // Both copies have moved by 100 + step, and the first has jumped two steps ahead to step - 100,
  // behind the second at -100.
  EXPECT_NEAR(first.Position().x - second.Position().x, step, 0.1);
  slide.StopRun();
  EXPECT_TRUE(phone.Texts().empty());
}

TEST_F(Widgets, OnlyThePlainSetupReplacesAButtonViewsListeners) {
  const ui::Box box = AddCanvas().Child("Tab").Center(300, 100);
  const kit::TabParts tab = kit::Tab(box, "World");
  auto& view =
      box.Add<UIButtonView>(*tab.button, *tab.off->Get<ui::Image>(), *tab.on, box.Add<UITextView>(*tab.caption));
  std::string calls;
  view.Setup([&] { calls += 'a'; }, "");
  // Setup without a second argument drops 'a', while the call after it adds 'c' behind 'b'.
  view.Setup([&] { calls += 'b'; });
  view.Setup([&] { calls += 'c'; }, "");
  phone.Tap("World");
  EXPECT_EQ(calls, "bc");
}

}  // namespace
}  // namespace sonarra
