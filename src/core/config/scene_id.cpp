/*
 * Chooses the result scene by reading BattleManager's IsBattleOnline at each call, so the answer
 * can change between calls.
 */
#include "core/config/scene_id.h"

#include "battle/stage/battle_manager.h"

namespace sonarra {

int SceneID::CurrentResultSceneID() { return *BattleManager::IsBattleOnline ? BattleResult : GameResult; }

}  // namespace sonarra
