#pragma once

#include "battle/photon_player_model.h"
#include "engine/scene/component.h"

namespace sonarra {

class BattleResultManager;
class UIPlayerFinished;

// Plays out the computer opponent's last notes on the result screen.
class BotResultController : public engine::Component {
 public:
  // `finalScore` is what the computer reaches if it is to win.
  void WaitShowResult(BattleResultManager& manager, UIPlayerFinished& panel, PhotonPlayerModel bot, int finalScore);
  void ForceFinishShowResult();

 private:
  engine::Routine IECountUp(PhotonPlayerModel bot);
  void Finish();

  BattleResultManager* resultManager = nullptr;
  UIPlayerFinished* uiOtherPlayer = nullptr;
  int endScore = 0;
};

}  // namespace sonarra
