#pragma once

#include "core/widgets/kit.h"
#include "engine/tween/animator.h"

namespace sonarra {

// What the battle's screens share beyond the kit.

// Dims the screen behind a popup.
ui::Box BattleBackdrop(ui::Box root);
// The dark disc that stands between two players.
ui::Box VersusDisc(ui::Box box);

// A set of moving emoji: for each number from `first` to `last`, a skin and a looping clip named after it.
engine::Animator& EmojiAnimation(ui::Box box, int first, int last);
void PlayEmoji(engine::Animator& set, int number);

void ShowPortrait(ui::Image& avatar, ui::Image& frame, int avatarID, int frameID);

}  // namespace sonarra
