#pragma once

#include "core/widgets/kit.h"
#include "engine/ui/layout.h"

namespace sonarra {

// Stands where the use button would, and is plainly no button.
inline engine::Node& InUseMark(ui::Box box) {
  kit::Pill(box, style::kMint.WithAlpha(0.12f));
  box.Add<ui::Row>(ui::StackStyle{.spacing = 14, .align = ui::Align::Center});
  kit::Icon(box.Child("Icon").Center(52, 52), "check_circle", style::kMint);
  kit::Label(box.Child("Caption").Width(0), "In use", style::kRowTitle.Tint(style::kMint)).FitWidth();
  return box;
}

}  // namespace sonarra
