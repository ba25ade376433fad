#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sonarra {

// A message travels as its kind and an index. Any kind but a sentence is taken for an emoji.
inline constexpr int kChatSentence = 0;
inline constexpr int kChatEmoji = 1;

// The two sets of moving emoji, of which one shows at a time.
struct EmojiView {
  // From 0 to PvPConstant::TOTAL_EMOJI - 1.
  void Show(int index) const;
  void Hide() const;

  engine::Animator* animDA = nullptr;
  engine::Animator* animTnu = nullptr;
};

// The speech bubble over a player's card. An index outside its table hides it.
class UITextBox : public engine::Component {
 public:
  void ShowMessage(int msgType, int index);
  void ShowText(int index);
  void ShowEmoji(int index);
  const std::vector<std::string>& Sentences() const { return sentences; }

 private:
  friend struct ChatLayout;

  void PopIn();
  engine::Routine IEHideTextBox();

  std::vector<std::string> sentences;
  ui::Text* txtMsg = nullptr;
  EmojiView m_emoji;
};

}  // namespace sonarra
