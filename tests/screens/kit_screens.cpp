/*
 * Lays out the kit's widgets by hand on a blank phone and takes a single picture. The page is a
 * column, so its children appear from top to bottom in the order they are created, and each row
 * does the same from left to right. Texts and states are picked to show the hard cases, such as
 * overlong titles and mixed scripts.
 */
#include "core/widgets/kit.h"
#include "screens/screens.h"

namespace sonarra {

// Every widget on one page, to judge a change of style by.
TEST(Kit, Gallery) {
  test::Phone phone{test::ForScreens(test::PhoneSetup::Blank())};
  const ui::Box screen = kit::SafeArea(kit::Stage(engine::Scenes::Root()));
  kit::Header(screen, "Widget kit", true);
  const ui::Box page = screen.Child("Page").SpanX(style::kMargin, style::kMargin).SpanY(style::kHeaderHeight, 0);
  page.Add<ui::Column>(ui::StackStyle{.spacing = 28});
  // A row has a fixed height. Children with a width keep it, and those marked Flex share what is
  // left.
  const auto addRow = [&](float height) {
    const ui::Box row = page.Child("Row").Height(height);
    row.Add<ui::Row>(ui::StackStyle{.spacing = 24});
    return row;
  };

  const ui::Box buttons = addRow(style::kButtonHeight);
  // The width equals the row's height, which keeps the button round.
  kit::RoundButton(buttons.Child("Home").Width(style::kButtonHeight), "home");
  kit::Button(buttons.Child("Next").Flex(), kit::Tone::Go, "Next song", "play_arrow");
  kit::Button(buttons.Child("Duel").Flex(), kit::Tone::Ad, "Re-Duel", "bolt");

  const ui::Box small = addRow(style::kSmallButtonHeight);
  // One tab is selected and the next is not, so both looks stand side by side.
  kit::Tab(small.Child("All").Width(160), "All").Select(true);
  kit::Tab(small.Child("Rock").Width(180), "Rock");
  kit::Button(small.Child("Buy").Width(220), kit::Tone::Quiet, "200", engine::Sprite::Load("UI/coin"));
  kit::TextButton(small.Child("No").Flex(), "No, thanks");

  const ui::Box marks = addRow(76);
  kit::Counter(marks.Child("Stars").Width(200), "UI/star").SetText("17");
  kit::Chip(marks.Child("Chip").Width(170).Height(52), "Medium", style::kCyan);
  kit::Badge(marks.Child("Badge").Width(100).Height(48), "NEW");
  kit::Switch(marks.Child("Switch").Width(140)).SetOn(true);
  kit::Spinner(marks.Child("Spinner").Width(76));
  // A partial fill shows the bar's filled and empty parts at once.
  kit::ProgressBar(marks.Child("Bar").Flex().Height(20)).SetFillAmount(0.6f);

  kit::Field(page.Child("Search").Height(104), "Search songs", "search");
  const kit::RowParts row = kit::ListRow(page.Child("Song").Height(220));
  row.picture->SetSprite(engine::Sprite::Load("UI/logo"));
  row.title->SetText("A title so very long that it must shrink and then be cut");
  // Accented Latin, Cyrillic and Hebrew in one line show missing glyphs as well as trouble with
  // right-to-left text.
  row.subtitle->SetText("Für Elise · Прелюдия · שלום");
  ui::Text& outlined =
      kit::Label(kit::Card(page.Child("Card").Height(170), kit::CardKind::Featured), "VICTORY", style::kDisplay);
  outlined.SetPaint(style::kGold);
  outlined.SetOutline(style::kWell, 6);
  // The column places the slot, and the dialog places itself inside it. The slot is 720 high for a
  // dialog of 680, which leaves 40 spare.
  const kit::DialogParts dialog = kit::Dialog(page.Child("Slot").Height(720).Child("Dialog"), "Dialog", {860, 680});
  kit::EmptyNote(dialog.body, "library_music", "No favourites yet. Tap a heart to add one.");
  phone.Wait(0.5);
  test::Shoot(phone, "kit");
}

}  // namespace sonarra
