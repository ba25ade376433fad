#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// Reads the current App's screen as a player would.
namespace test::screen {

std::vector<std::string> Texts();
bool Shows(std::string_view label);

// Where to put a finger so that the press reaches this control; nothing when it is hidden, covered or switched off.
std::optional<engine::Vec2> PointOn(const ui::Control& control);
// The same for the topmost control with that label. With `near`, only the one closest in the tree to that label counts.
std::optional<engine::Vec2> PointOn(std::string_view label, std::string_view near);
// Every control that a press can reach.
std::vector<ui::Control*> ReachableControls();

}  // namespace test::screen
