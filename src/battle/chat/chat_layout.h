#pragma once

#include "engine/fwd.h"

namespace sonarra {

class UITextBox;

struct ChatLayout {
  static void Menu(engine::Node& root);
  // Adds a hidden speech bubble above a player's card.
  static UITextBox& Bubble(ui::Box card);

 private:
  static void SentenceItem(engine::Node& root);
  static void EmojiItem(engine::Node& root);
};

}  // namespace sonarra
