/*
 * Adds a page section with a heading, a See all button and a sideways list, and returns the parts
 * for the caller to wire. The list has no source yet, so the caller must set one.
 */
#include "home/search/shelf.h"

#include "core/widgets/kit.h"
#include "core/widgets/nested_scroll.h"
#include "engine/ui/recycling_list.h"

namespace sonarra::shelf {

using ui::Box;

Box Heading(Box section, std::string_view title) {
  const Box heading = section.Child("Heading").Top(kHeadingHeight).SpanX(style::kMargin, style::kMargin);
  // 240 stay free on the right for the See all button, which is 210 wide.
  kit::Label(heading.Child("Title").SpanX(0, 240), title, style::kRowTitle.Size(48).Left());
  return heading;
}

Parts Add(ui::ScrollView& page, std::string_view title, float listHeight) {
  // With the gap inside a cell, this brings the first picture in line with the heading.
  constexpr float kPadding = 26;
  const Box section = Box(page.Content()).Child("Shelf").Height(kHeadingHeight + listHeight);
  ui::Button& seeAll =
      kit::Button(Heading(section, title).Child("See all").Right(210).CenterY(80), kit::Tone::Quiet, "See all");
  const Box view = section.Child("List").Bottom(listHeight);
  auto& list = view.Add<NestedScroll<ui::RecyclingList>>(view.Child("Content").GetNode(), ui::Direction::Horizontal);
  list.parentScrollRect = &page;
  // For a song tile, 26 plus the 14 beside its cover puts the picture 40 from the edge.
  list.SetPadding(kPadding, kPadding);
  return {section, &list, &seeAll};
}

}  // namespace sonarra::shelf
