#pragma once

#include <optional>

#include "battle/photon_player_model.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sonarra {

class UITextBox;

// One player's card on the result screen.
class UIPlayerFinished : public engine::Component {
 public:
  void SetUp(const PhotonPlayerModel& model);
  // `indexResult` is above 0 for the winner, 0 for a draw and below 0 for the loser.
  void SetWinner(int indexResult, int point);
  void ForceFinshed(int endScore);

  bool IsFinished() const { return playerModel && playerModel->IsFinished; }
  int Score() const { return playerModel ? playerModel->Score : 0; }
  UITextBox* TextBox() const { return textBox; }

 private:
  friend struct BattleResultLayout;

  ui::Image* imgAvatar = nullptr;
  ui::Image* imgFrame = nullptr;
  ui::Text* txtName = nullptr;
  ui::Text* txtScore = nullptr;
  ui::Image* winnerLabel = nullptr;
  engine::Sprite drawSprite;
  engine::Node* resultPoint = nullptr;
  ui::Text* txtPoint = nullptr;
  UITextBox* textBox = nullptr;
  engine::Node* m_objWinnerCard = nullptr;
  std::optional<PhotonPlayerModel> playerModel;
};

}  // namespace sonarra
