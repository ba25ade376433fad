/*
 * Builds the node trees of the quick chat: the menu with its two tabs, the templates for its
 * items, and the speech bubble over a player's card. It also fills the private pointers of their
 * components, which use them without a null check. The sentence table is copied into the bubble,
 * and UI_PopUp_Chat::SetUp reads it back from there to fill the menu.
 */
#include "battle/chat/chat_layout.h"

#include "battle/battle_widgets.h"
#include "battle/chat/ui_pop_up_chat.h"
#include "battle/pvp_constant.h"
#include "core/popups/back_key.h"

namespace sonarra {
namespace {

using ui::Box;

// Only an index is sent, so every version of the game must keep this order: add new ones at the end.
constexpr const char* kSentences[] = {
    "Good game!", "Well played!",     "Hello!",        "Thank you!",        "So close!",     "Wow, so fast!",
    "One more?",  "I love this song", "That was hard", "My finger slipped", "I'll get you!", "See you!",
};

constexpr float kTabHeight = 96;
constexpr float kGap = 20;

// The second set starts at the number after the first set's last, which is the same split that
// EmojiView::Show makes. A change to one needs the same change to the other.
EmojiView Emoji(Box box) {
  return {&EmojiAnimation(box.Child("FirstSet"), 1, PvPConstant::EMOJI_DA),
          &EmojiAnimation(box.Child("SecondSet"), PvPConstant::EMOJI_DA + 1, PvPConstant::TOTAL_EMOJI)};
}

engine::Node& Page(Box body, std::string name, engine::Vec2 cell) {
  const Box page = body.Child(std::move(name)).SpanY(kTabHeight + 36, 0);
  page.Add<ui::Grid>(ui::GridStyle{.cell = cell, .spacing = {kGap, kGap}, .fitHeight = false});
  return page;
}

}  // namespace

void ChatLayout::Menu(engine::Node& root) {
  auto& chat = root.Add<UI_PopUp_Chat>();
  chat.SetOutsideButton(BattleBackdrop(root).Add<ui::Button>(1), [&chat] { chat.OnButtonClose(); });
  const kit::DialogParts dialog = kit::Dialog(root, "Quick chat", {980, 1060});
  kit::PopIn(dialog.card);
  root.Add<BackKey>([&chat] { chat.OnButtonClose(); });
  dialog.close->OnClick(chat, &UI_PopUp_Chat::OnButtonClose);

  const Box tabs = dialog.body.Child("Tabs").Top(kTabHeight);
  kit::Pill(tabs, style::kWell);
  chat.m_tabs = {kit::Tab(tabs.Child("MessagesTab").Fill(8).ShareX(0, 0.5f, 8, 4), "Messages"),
                 kit::Tab(tabs.Child("EmojiTab").Fill(8).ShareX(0.5f, 1, 4, 8), "Emoji")};
  for (int tab = 0; tab < std::ssize(chat.m_tabs); ++tab) {
    // `tab` is captured by value, because the loop's variable is gone by the time of a click.
    chat.m_tabs[tab].button->OnClick(chat, [&chat, tab] { chat.OnButtonTab(tab); });
  }

  chat.msgContent = &Page(dialog.body, "Sentences", {422, 102});
  chat.emojiContent = &Page(dialog.body, "Emojis", {156, 163});
  // The order must match that of m_tabs, since SetTabView uses one index for both: 0 for messages,
  // 1 for emoji.
  chat.tabViews = {chat.msgContent, chat.emojiContent};
  chat.msgItemPrefab = {"Sentence", SentenceItem};
  chat.emojiItemPrefab = {"EmojiItem", EmojiItem};
}

// The label stays blank until UITextMessageItem::SetUp gives it a sentence.
void ChatLayout::SentenceItem(engine::Node& root) {
  auto& item = root.Add<UITextMessageItem>();
  root.Add<ui::Button>().OnClick(item, &UITextMessageItem::OnButtonSendMsg);
  kit::Panel(root, style::kCardEdge, 32);
  item.txtMsg = &kit::Label(Box(root).Child("Text").SpanX(20, 20), "", style::kRowTitle.Size(38));
}

void ChatLayout::EmojiItem(engine::Node& root) {
  auto& item = root.Add<UIEmojiItem>();
  root.Add<ui::Button>().OnClick(item, &UIEmojiItem::OnButtonSendMsg);
  kit::Panel(root, style::kCardEdge, 32);
  item.m_emoji = Emoji(Box(root).Child("Face").Center(116, 116));
}

// The box is 132 high and starts 132 + 84 = 216 above the card's top, which leaves 84 free between
// the two.
UITextBox& ChatLayout::Bubble(Box card) {
  constexpr float kHeight = 132;
  // It clears the winner's crown, and grows out of its tail.
  const Box box = card.Child("Bubble").CenterX(0).Top(kHeight, -kHeight - 84).Pivot(0.5f, 0).Hidden();
  auto& bubble = box.Add<UITextBox>();
  bubble.sentences.assign(std::begin(kSentences), std::end(kSentences));

  // Turned by 45 degrees, the square becomes a diamond whose lower corner points down at the card.
  const Box tail = box.Child("Tail").CenterX(44).Bottom(44, -18);
  tail->SetRotation(45);
  kit::Panel(tail, style::kText, 6);
  const Box body = box.Child("Body").CenterX(0);
  kit::Panel(body, style::kText);
  body.Add<ui::Row>(ui::StackStyle{.padding = 40, .fitContent = true});
  bubble.txtMsg =
      &kit::Label(body.Child("Text").Width(0), "", style::kRowTitle.Tint(style::kTextOnBright)).FitWidth(400);
  // The text and both emoji sets share the body's row, which fits its content; UITextBox leaves
  // one of the three active at a time.
  bubble.m_emoji = Emoji(body);
  Box(*bubble.m_emoji.animDA).Center(108, 108);
  Box(*bubble.m_emoji.animTnu).Center(108, 108);
  return bubble;
}

}  // namespace sonarra
