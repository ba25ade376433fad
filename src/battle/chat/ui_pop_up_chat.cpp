/*
 * Runs the quick chat menu. SetUp fills the two pages with an item for each sentence and emoji and
 * opens the first tab. A click on an item goes through SendMsg or SendEmoji to Send, which closes
 * the menu and hands the message's kind and index to the result manager.
 */
#include "battle/chat/ui_pop_up_chat.h"

#include "battle/pvp_constant.h"
#include "battle/result/battle_result_manager.h"
#include "battle/result/ui_player_finished.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

void UI_PopUp_Chat::SetUp(BattleResultManager& manager) {
  // The flag is raised in the same step that tests it, so a second call adds no duplicate items.
  // It also keeps the manager of the first call.
  if (std::exchange(isInited, true)) return;
  const std::vector<std::string>& sentences = manager.UILocalPlayer().TextBox()->Sentences();
  for (int i = 0; i < std::ssize(sentences); ++i) {
    msgItemPrefab.Instantiate(*msgContent).Get<UITextMessageItem>()->SetUp(sentences[i], i, *this);
  }
  for (int i = 0; i < PvPConstant::TOTAL_EMOJI; ++i) {
    emojiItemPrefab.Instantiate(*emojiContent).Get<UIEmojiItem>()->SetUp(i, *this);
  }
  resultManager = manager;
  OnButtonTab(0);
}

void UI_PopUp_Chat::OnButtonTab(int index) {
  if (index < 0 || index >= std::ssize(m_tabs)) return;
  for (int tab = 0; tab < std::ssize(m_tabs); ++tab) SetTabView(tab, tab == index);
}

void UI_PopUp_Chat::SetTabView(int index, bool isOn) {
  m_tabs.at(index).Select(isOn);
  tabViews.at(index)->SetActive(isOn);
}

void UI_PopUp_Chat::Send(int msgType, int index) {
  ClosePopUp(false);
  resultManager->SendMessage(msgType, index);
}

void UITextMessageItem::SetUp(std::string_view msg, int itemIndex, UI_PopUp_Chat& popUp) {
  txtMsg->SetText(msg);
  index = itemIndex;
  popUp_Chat = &popUp;
}

void UITextMessageItem::OnButtonSendMsg() {
  SoundManager::Instance().PlayButtonSound();
  popUp_Chat->SendMsg(index);
}

void UIEmojiItem::SetUp(int itemIndex, UI_PopUp_Chat& popUp) {
  index = itemIndex;
  popUp_Chat = &popUp;
  // Names count from 1 as the clips do, so index 0 becomes "Emoji1".
  GetNode().SetName("Emoji" + std::to_string(index + 1));
  m_emoji.Show(index);
}

void UIEmojiItem::OnButtonSendMsg() {
  SoundManager::Instance().PlayButtonSound();
  popUp_Chat->SendEmoji(index);
}

}  // namespace sonarra
