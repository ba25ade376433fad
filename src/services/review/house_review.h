#pragma once

// Stands behind the store's review dialog with one of its own: a sheet of five stars over the game, which keeps nothing
// and can't be reached offline.
namespace sonarra::house_review {

void Install();

}  // namespace sonarra::house_review
