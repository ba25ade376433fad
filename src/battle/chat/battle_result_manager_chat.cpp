/*
 * Connects the battle's result screen to the quick chat. A picked message shows in the local
 * player's bubble and, if there is an opponent, is raised as an event; an incoming one shows in
 * the other player's bubble.
 */
#include "battle/battle_pop_ups.h"
#include "battle/chat/ui_pop_up_chat.h"
#include "battle/result/battle_result_manager.h"
#include "battle/result/ui_player_finished.h"
#include "core/config/game_data_file_path.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

void BattleResultManager::OnButtonChat() {
  SoundManager::Instance().PlayButtonSound();
  OpenBattlePopUp<UI_PopUp_Chat>(GameDataFilePath::UI_POPUP_CHAT).SetUp(*this);
}

void BattleResultManager::SendMessage(int msgType, int msgIndex) {
  uiLocalPlayer->TextBox()->ShowMessage(msgType, msgIndex);
  if (!Realtime::Opponent()) return;
  Realtime::Client().RaiseEvent(PvPConstant::EventCode_SendMessage, std::vector{msgType, msgIndex}, raiseEventOptions,
                                sendOptions);
}

// The base class gets the event first. Then a chat message must hold exactly two integers, kind
// and index; the bubble itself deals with an index out of range.
void BattleResultManager::OnEvent(std::uint8_t code, const rooms::Value& content) {
  LauncherManager::OnEvent(code, content);
  const auto* message = std::get_if<std::vector<int>>(&content);
  if (code != PvPConstant::EventCode_SendMessage || !message || message->size() != 2) return;
  uiOtherPlayer->TextBox()->ShowMessage(message->front(), message->back());
}

}  // namespace sonarra
