#pragma once

#include <string_view>
#include <vector>

#include "battle/chat/ui_text_box.h"
#include "core/popups/ui_pop_up.h"
#include "core/widgets/kit.h"
#include "engine/scene/template.h"

namespace sonarra {

class BattleResultManager;

// The menu of sentences and emoji. Picking one closes it and sends the message.
class UI_PopUp_Chat : public UIPopUp {
 public:
  // Only the first call fills it, so it reopens on the tab that it was closed on.
  void SetUp(BattleResultManager& manager);
  void OnButtonTab(int index);
  void SetTabView(int index, bool isOn);
  void SendMsg(int index) { Send(kChatSentence, index); }
  void SendEmoji(int index) { Send(kChatEmoji, index); }
  void OnButtonClose() { ClosePopUp(true); }

 private:
  friend struct ChatLayout;

  void Send(int msgType, int index);

  engine::Template msgItemPrefab;
  engine::Template emojiItemPrefab;
  engine::Node* msgContent = nullptr;
  engine::Node* emojiContent = nullptr;
  std::vector<kit::TabParts> m_tabs;
  std::vector<engine::Node*> tabViews;
  bool isInited = false;
  engine::Ref<BattleResultManager> resultManager;
};

class UITextMessageItem : public engine::Component {
 public:
  void SetUp(std::string_view msg, int itemIndex, UI_PopUp_Chat& popUp);
  void OnButtonSendMsg();

 private:
  friend struct ChatLayout;

  ui::Text* txtMsg = nullptr;
  int index = 0;
  UI_PopUp_Chat* popUp_Chat = nullptr;
};

class UIEmojiItem : public engine::Component {
 public:
  void SetUp(int itemIndex, UI_PopUp_Chat& popUp);
  void OnButtonSendMsg();

 private:
  friend struct ChatLayout;

  EmojiView m_emoji;
  int index = 0;
  UI_PopUp_Chat* popUp_Chat = nullptr;
};

}  // namespace sonarra
