/*
 * Shows both players while the matched clip plays, then closes and starts the battle's countdown.
 * SetUp fills the slots before it starts the clip and the routine that waits for its end.
 */
#include "battle/matchmaking/ui_pop_up_matching_fake.h"

#include <fmt/format.h>

#include "battle/matchmaking/ui_player_matching.h"
#include "battle/pvp_constant.h"
#include "battle/stage/battle_manager.h"
#include "engine/tween/animator.h"
#include "engine/ui/text.h"

namespace sonarra {

void UI_PopUp_MatchingFake::SetUp(BattleManager& battle) {
  players[0]->SetUp(Realtime::Client().LocalPlayer());
  const auto opponent = Realtime::Opponent();
  // A real opponent goes before a stored bot; with neither, the slot shows its placeholder.
  if (const std::optional<BotModelData>& bot = BattleManager::Bot; bot && !opponent) {
    players[1]->SetUp(bot->NickName, bot->TotalPoint, bot->AvatarID, bot->FrameID);
  } else {
    players[1]->SetUp(opponent);
  }
  // CooldownTime must hold a value by now; the lobby's countdown writes it.
  txtCooldown->SetText(fmt::format("{}s", *BattleManager::CooldownTime));
  anim->Play(kMatchedClip);
  StartRoutine(IEHideBG(battle));
}

engine::Routine UI_PopUp_MatchingFake::IEHideBG(engine::Ref<BattleManager> battle) {
  co_await engine::Seconds(PvPConstant::SLIDE_DURATION);
  ClosePopUp(false, false);
  battle->StartCooldown();
}

}  // namespace sonarra
