/*
 * Shows a sentence or an emoji in a speech bubble for three seconds. Both paths check the index,
 * pop the bubble in, which restarts the countdown, and then switch one kind of content on and the
 * other off.
 */
#include "battle/chat/ui_text_box.h"

#include "battle/battle_widgets.h"
#include "battle/pvp_constant.h"

namespace sonarra {
namespace {

constexpr double kSecondsOnShow = 3;

}  // namespace

void EmojiView::Show(int index) const {
  const bool isInFirstSet = index < PvPConstant::EMOJI_DA;
  animDA->SetActive(isInFirstSet);
  animTnu->SetActive(!isInFirstSet);
  // Clips are named from 1, so index 0 plays "1", and index EMOJI_DA plays the first clip of the
  // second set.
  PlayEmoji(isInFirstSet ? *animDA : *animTnu, index + 1);
}

void EmojiView::Hide() const {
  animDA->SetActive(false);
  animTnu->SetActive(false);
}

void UITextBox::ShowMessage(int msgType, int index) {
  if (msgType == kChatSentence) return ShowText(index);
  ShowEmoji(index);
}

void UITextBox::ShowText(int index) {
  if (index < 0 || index >= std::ssize(sentences)) return SetActive(false);
  PopIn();
  txtMsg->SetText(sentences[index]);
  txtMsg->SetActive(true);
  m_emoji.Hide();
}

void UITextBox::ShowEmoji(int index) {
  if (index < 0 || index >= PvPConstant::TOTAL_EMOJI) return SetActive(false);
  PopIn();
  txtMsg->SetActive(false);
  m_emoji.Show(index);
}

void UITextBox::PopIn() {
  SetActive(true);
  tween::Complete(GetNode());
  tween::Scale(GetNode(), 0, 1, PvPConstant::TWEEN_DURATION_QUICK).Ease(tween::Ease::OutBack);
  // Otherwise the countdown of a message shown two seconds ago would hide the new one after one
  // second.
  StopAllRoutines();
  StartRoutine(IEHideTextBox());
}

engine::Routine UITextBox::IEHideTextBox() {
  co_await engine::Seconds(kSecondsOnShow);
  SetActive(false);
}

}  // namespace sonarra
