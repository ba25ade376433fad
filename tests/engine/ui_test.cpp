/*
 * Drives the interface widgets with simulated fingers, keys and frames, then checks layout, touch
 * routing, scrolling, text and batching by the state they leave. All but the canvas case run on a
 * fixture that holds a blank phone, one canvas and a click counter shared by its buttons. Widget
 * sizes are in canvas units and finger positions in world units, with 100 canvas units to one
 * world unit and the origin at the screen's centre.
 */
#include <gmock/gmock.h>

#include "core/widgets/kit.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "support/blank_phone.h"

namespace test {
namespace {

namespace kit = sonarra::kit;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;
using ui::Box;

struct Ui : BlankPhone {
  // The node's name doubles as the caption, so a test can tap the button by that name. Buttons
  // made here add to one counter, so a count of 0 proves that none of them fired.
  ui::Button& Counting(Box box) {
    return kit::Button(box, kit::Tone::Go, box->Name()).OnClick(canvas.GetNode(), [this] { ++clicks; });
  }
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const engine::Touch& touch : engine::Input::Touches()) phases.push_back(touch.phase);
    return phases;
  }

  Box canvas = AddCanvas();
  int clicks = 0;
};

TEST(Canvas, ShowsTheWholeReferenceOnEveryShape) {
  const std::pair<engine::Vec2i, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}}, {{1080, 2400}, {1080, 2400}}, {{1536, 2048}, {1440, 1920}}};
  // The canvas keeps at least 1080 by 1920 units in view and extends the other axis. For 1536 by
  // 2048 the height decides: 2048 / 1920 is about 1.067 pixels a unit, and 1536 divided by that
  // gives a width of 1440.
  for (const auto& [screen, expected] : cases) {
    PhoneSetup setup = PhoneSetup::Blank();
    setup.size = screen;
    Phone phone{setup};
    const Box canvas = ui::Canvas::Create(engine::Scenes::Root(), "Canvas", 0);
    EXPECT_NEAR(engine::Length(canvas->Size() - expected), 0, 0.01);
    EXPECT_NEAR(engine::Camera::OrthographicSize(), expected.y / 200, 0.001);
    // A bar 100 high and 20 below the top has its lower edge 120 units down, or 1.2 in the world.
    // With a height of 1920 that is 9.6 - 1.2 = 8.4.
    EXPECT_NEAR(canvas.Child("Bar").Top(100, 20)->WorldRect().min.y, expected.y / 200 - 1.2, 0.001);
  }
}

TEST_F(Ui, ATapInsideOneFrameBeginsAndThenEnds) {
  Counting(canvas.Child("Play").Center(400, 200));
  // Both events arrive before the step, so one frame has to report two phases and still count as a
  // click.
  phone.FingerDown({0, 0});
  phone.FingerUp();
  phone.Step();
  EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Began, TouchPhase::Ended));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AMappedKeyIsAFingerThatPressesNoButtonAndAPauseCancelsIt) {
  Counting(canvas.Child("Play"));
  engine::Input::MapKeyToTouch(canvas.GetNode(), Key::D, {1, 2});
  phone.Press(Key::D);
  // World (1, 2) is 100 and 200 pixels from the centre at (540, 960), which gives (640, 1160).
  EXPECT_EQ(engine::Input::Touches()[0].position, Vec2(640, 1160));
  EXPECT_EQ(clicks, 0);

  // A bare key down with no key up keeps the mapped finger resting, so there is a touch left for
  // the pause to cancel.
  phone.Send({.type = engine::InputEvent::Type::KeyDown, .key = Key::D});
  phone.Wait(0.1);
  EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Stationary));
  phone.Pause();
  phone.Resume();
  EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Cancelled));
}

TEST_F(Ui, OnlyWhatLiesOnTopInsideItsClipTakesAPress) {
  ui::Button& button = Counting(canvas.Child("Window").Center(200, 200).Clip().Child("Play").Center(800, 200));
  // At x = 3 the finger is 300 units from the centre: inside the button, which reaches 400, but
  // outside the window that clips it at 100. The drag after it starts on the button and is let go
  // well away from it.
  phone.TapAt({3, 0});
  phone.Drag({0, 0}, {0, 5});
  button.SetInteractable(false);
  phone.TapAt({0, 0});
  button.SetInteractable(true);
  const Box cover = AddCanvas(1).BlockTouches();
  // Being first among its siblings must not put the cover beneath the other canvas; the tap that
  // follows still has to be blocked.
  cover->SetAsFirstSibling();
  phone.TapAt({0, 0});
  EXPECT_FALSE(phone.CanTap("Play"));
  EXPECT_EQ(clicks, 0);

  cover.Hidden();
  phone.Tap("Play");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ScrollingGlidesSpringsBackAndPressesNothing) {
  ui::ScrollView& view = kit::Scroll(canvas.Child("View"), ui::Direction::Vertical);
  view.Content().Add<ui::Column>(ui::StackStyle{.fitContent = true});
  for (int i = 0; i < 40; ++i) Counting(Box(view.Content()).Child("Row").Height(200));
  phone.Step();

  // Pulling down at the very top drags the content past its start, hence the negative offset, and
  // it has to spring back to exactly 0.
  phone.Drag({0, 0}, {0, -4});
  EXPECT_LT(view.Offset(), -100);
  phone.Wait(1.5);
  EXPECT_EQ(view.Offset(), 0);

  // The finger travels 4 world units, so the content follows by about 400. What it gains beyond
  // that, up to the rest position, is the glide after release.
  phone.Drag({0, -4}, {0, 0});
  EXPECT_NEAR(view.Offset(), 400, 40);
  phone.Wait(3);
  const float rest = view.Offset();
  EXPECT_GT(rest, 700);

  phone.Send({.type = engine::InputEvent::Type::Wheel, .position = {540, 960}, .wheel = {0, -1}});
  phone.Wait(3);
  EXPECT_NEAR(view.Offset() - rest, 260, 10);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Ui, ARecyclingListKeepsOnlyTheRowsInSight) {
  struct Rows : ui::RecyclingList::Source {
    int GetNumberOfCells() override { return 10000; }
    float GetCellViewSize(int row) override { return row == 2 ? 400 : 200; }
    engine::Node* GetCellView(int row) override {
      // Each height has its own template, so a row of 400 asks for a different kind of cell than a
      // row of 200. The text is set on every call because a cell may have shown another row
      // before.
      auto& label = list->TakeCell<ui::Text>(row == 2 ? tall : plain);
      label.SetText(std::to_string(row));
      return &label.GetNode();
    }
    ui::RecyclingList* list;
    engine::Template plain{"Plain", [](engine::Node& node) { node.Add<ui::Text>(); }};
    engine::Template tall{"Tall", [](engine::Node& node) { node.Add<ui::Text>(); }};
  } rows;
  rows.list = &kit::List(canvas.Child("List").CenterY(900));
  rows.list->SetSource(rows);
  rows.list->ReloadData();
  // Rows 0 to 3 start at 0, 200, 400 and 800, because row 2 is 400 high. The fourth still begins
  // inside the view of 900, and a fifth would start at 1000.
  EXPECT_THAT(phone.Texts(), ElementsAre("0", "1", "2", "3"));

  rows.list->ReloadData(1);
  // At the far end 900 units show four and a half rows of 200, hence five labels. Their order
  // among the nodes is left open.
  EXPECT_THAT(phone.Texts(), testing::UnorderedElementsAre("9995", "9996", "9997", "9998", "9999"));
  rows.list->JumpToRow(5000);
  phone.ScrollTo("5020");
  // A view of 900 can touch at most six rows of 200, so seven children leave room for one more,
  // however far the list has travelled.
  EXPECT_LE(rows.list->Content().ChildCount(), 7);
}

TEST_F(Ui, RowsShareOutTheirWidthAndGridsWrap) {
  const Box row = canvas.Child("Row").Center(1000, 100);
  row.Add<ui::Row>(ui::StackStyle{.spacing = 20});
  row.Child("Fixed").Width(200);
  row.Child("Gone").Width(500).Hidden();
  const Box rest = row.Child("Rest").Flex();
  const Box grid = canvas.Child("Grid").CenterX(500).Top(0, 100);
  grid.Add<ui::Grid>(ui::GridStyle{.cell = {200, 100}, .spacing = {10, 10}});
  for (int i = 0; i < 5; ++i) grid.Child("Cell");
  phone.Step();

  // The hidden child takes neither width nor spacing: 200 + 20 puts the flexible one at 220 and
  // leaves it 1000 - 220 = 780.
  EXPECT_EQ(rest->OffsetMin().x, 220);
  EXPECT_EQ(rest->Size(), Vec2(780, 100));
  // Two cells and a gap need 410 of the 500 and a third would need 620, so five cells make three
  // rows: 3 * 100 + 2 * 10 = 320.
  EXPECT_EQ(grid->Size().y, 320);
  EXPECT_EQ(grid->OffsetMax().y, -100);
}

TEST_F(Ui, LongTextShrinksThenWrapsOrEndsInAnEllipsis) {
  const Box box = canvas.Child("Text").Center(2000, 60);
  ui::Text& text = kit::Label(box, "Für Elise, шалом שלום and on", {.size = 40});
  const float width = text.PreferredWidth();
  box.Width(width);
  EXPECT_EQ(text.ShownSize(), 40);
  box.Width(width * 0.85f);
  // Shrinking follows the width: 40 * 0.85 = 34. At 0.6 the text would need 24, which is below
  // what it may shrink to, so it is cut instead.
  EXPECT_EQ(text.ShownSize(), 34);
  EXPECT_FALSE(text.IsCut());
  box.Width(width * 0.6f);
  EXPECT_TRUE(text.IsCut());

  text.SetStyle(text.Style().Wrapped());
  text.FitHeight();
  phone.Step();
  EXPECT_NEAR(box->Size().y, 2 * 52, 0.01);
  EXPECT_FALSE(text.IsCut());
}

TEST_F(Ui, AFieldEditsWholeCharactersWithinItsLimit) {
  ui::InputField& field = kit::Field(canvas.Child("Name").Center(600, 100), "Your name");
  field.SetCharacterLimit(5);
  phone.Tap("Your name");
  phone.Type("Zo\në€ and more");
  // The newline is dropped and the limit counts characters, not bytes: these five take eight bytes
  // in UTF-8. Two backspaces then remove the space and the whole euro sign.
  EXPECT_EQ(field.GetText(), "Zoë€ ");
  phone.Press(Key::Backspace);
  phone.Press(Key::Backspace);
  EXPECT_THAT(phone.Texts(), ElementsAre("Zoë"));
  phone.TapAt({0, 6});
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(Ui, GroupedTogglesExcludeEachOtherAndASliderFollowsTheFinger) {
  ui::Toggle& a = kit::Switch(canvas.Child("A").Top(80).Left(160));
  ui::Toggle& b = kit::Switch(canvas.Child("B").Top(80).Right(160));
  a.SetGroup(canvas);
  b.SetGroup(canvas);
  // The second tap on B must leave it on, since a group does not let its chosen toggle be switched
  // off by a tap.
  for (const char* label : {"A", "B", "B"}) phone.Tap(label);
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(b.IsOn());

  auto& slider = canvas.Child("Slider").Center(400, 80).Add<ui::Slider>();
  phone.Drag({-1.5f, 0}, {1, 0});
  // The slider spans -2 to 2 in the world, so a finger at 1 stands at 3 / 4 of it.
  EXPECT_NEAR(slider.Value(), 0.75, 0.001);
}

TEST_F(Ui, ShapesAndTextShareOneBatchUntilTheClipChanges) {
  for (int i = 0; i < 10; ++i) Counting(canvas.Child("Play").Top(100, i * 120.0f));
  kit::Label(canvas.Child("Window").Center(200, 200).Clip(), "Inside");
  phone.SetDrawEveryFrame(true);
  phone.Step();
  // Ten buttons with their captions fit in one batch; the clipped label needs the second.
  EXPECT_EQ(phone.App().Get<engine::Renderer>().LastFrame().batches.size(), 2u);
}

}  // namespace
}  // namespace test
