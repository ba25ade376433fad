#pragma once

#include <string_view>

#include "engine/ui/box.h"

// What the song rows and the album strip of the search menu have in common.
namespace sonarra::shelf {

inline constexpr float kHeadingHeight = 104;

ui::Box Heading(ui::Box section, std::string_view title);

struct Parts {
  ui::Box section;
  ui::RecyclingList* list;
  ui::Button* seeAll;
};
// Adds a heading and a sideways list to the end of the page.
Parts Add(ui::ScrollView& page, std::string_view title, float listHeight);

}  // namespace sonarra::shelf
