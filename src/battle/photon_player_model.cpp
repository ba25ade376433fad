/*
 * Turns a player's room properties into a plain record, and keeps a list of such records as JSON
 * in the preferences, for the re-duel lobby to show.
 */
#include "battle/photon_player_model.h"

#include "battle/pvp_constant.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"

namespace sonarra {

PhotonPlayerModel PhotonPlayerModel::From(const rooms::PropertyTable& properties) {
  // Missing numbers become 0, while a missing name stays empty for the reader to replace.
  return {.Name = properties.Get<std::string>(PvPConstant::CustomPlayer_Name),
          .AvatarID = properties.Get<int>(PvPConstant::CustomPlayer_AvatarID).value_or(0),
          .FrameID = properties.Get<int>(PvPConstant::CustomPlayer_FrameID).value_or(0),
          .TotalPoint = properties.Get<int>(PvPConstant::CustomPlayer_TotalPoint).value_or(0),
          .Score = properties.Get<int>(PvPConstant::CustomPlayer_Score).value_or(0),
          .IsFinished = properties.Get<bool>(PvPConstant::CustomPlayer_IsFinished).value_or(false)};
}

std::vector<PhotonPlayerModel> PhotonPlayerModel::LoadBattleStats() {
  using Players = std::vector<PhotonPlayerModel>;
  return engine::FromJson<Players>(engine::Prefs::GetString(PvPConstant::BattleStats)).value_or(Players{});
}

// Replaces the list saved before. The order matters, as the re-duel lobby puts the first record in
// our slot.
void PhotonPlayerModel::SaveBattleStats(const std::vector<PhotonPlayerModel>& players) {
  engine::Prefs::SetString(PvPConstant::BattleStats, engine::ToJson(players));
}

}  // namespace sonarra
