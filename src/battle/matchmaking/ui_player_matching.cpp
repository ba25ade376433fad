/*
 * Fills one player's slot from a room player's properties or from plain values, or shows the
 * placeholder. Both SetUp overloads first call SetOccupied, which shows one group of nodes and
 * hides the other.
 */
#include "battle/matchmaking/ui_player_matching.h"

#include <string>

#include "battle/battle_widgets.h"
#include "battle/pvp_constant.h"
#include "core/profile/profile_manager.h"

namespace sonarra {

void UIPlayerMatching::SetUp(const std::optional<rooms::Player>& player) {
  SetOccupied(player.has_value());
  if (!player) return;
  txtName->SetText(player->NickName);
  const rooms::PropertyTable& properties = player->CustomProperties;
  // A property the player hasn't set leaves its widget as it was, which for the score of a new
  // slot is "0".
  if (const auto points = properties.Get<int>(PvPConstant::CustomPlayer_TotalPoint)) {
    txtScore->SetText(std::to_string(*points));
  }
  if (const auto avatarID = properties.Get<int>(PvPConstant::CustomPlayer_AvatarID)) {
    imgAvatar->SetSprite(ProfileManager::GetUserAvatar(*avatarID));
  }
  if (const auto frameID = properties.Get<int>(PvPConstant::CustomPlayer_FrameID)) {
    imgFrame->SetSprite(ProfileManager::GetUserFrame(*frameID));
  }
}

void UIPlayerMatching::SetUp(std::string_view nickName, int score, int avatarID, int frameID) {
  SetOccupied(true);
  txtName->SetText(nickName);
  txtScore->SetText(std::to_string(score));
  ShowPortrait(*imgAvatar, *imgFrame, avatarID, frameID);
}

void UIPlayerMatching::SetOccupied(bool isOccupied) {
  SetActiveObjects({&txtName->GetNode(), &txtScore->Parent(), &imgAvatar->Parent()}, isOccupied);
  SetActiveObjects({infoDefault, frameDefault}, !isOccupied);
}

void UIPlayerMatching::SetActiveObjects(std::initializer_list<engine::Node*> objects, bool active) {
  for (engine::Node* object : objects) {
    // The null check serves the two placeholder nodes; the other pointers are already dereferenced
    // in SetOccupied.
    if (object) object->SetActive(active);
  }
}

}  // namespace sonarra
