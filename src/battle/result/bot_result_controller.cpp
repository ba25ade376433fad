/*
 * Reveals the computer's result once the player's run is over. WaitShowResult shows a beaten
 * computer as finished at once; otherwise it stores the panel, manager and target score and starts
 * IECountUp. The count and ForceFinishShowResult both end in Finish, which relies on those stored
 * values.
 */
#include "battle/result/bot_result_controller.h"

#include <utility>

#include "battle/result/battle_result_manager.h"
#include "battle/result/ui_player_finished.h"
#include "battle/stage/battle_manager.h"
#include "engine/random.h"

namespace sonarra {
namespace {

constexpr int kMinSteps = 3;
constexpr int kMaxSteps = 5;
constexpr float kMinStepSeconds = 0.25f;
constexpr float kMaxStepSeconds = 1.0f;

}  // namespace

void BotResultController::WaitShowResult(BattleResultManager& manager, UIPlayerFinished& panel, PhotonPlayerModel bot,
                                         int finalScore) {
  if ((*BattleManager::Bot)->IsWonBot) {
    bot.IsFinished = true;
    panel.SetUp(bot);
    manager.ShowFinalResult();
  } else if (endScore <= 0) {
    resultManager = &manager;
    uiOtherPlayer = &panel;
    endScore = finalScore;
    StartRoutine(IECountUp(std::move(bot)));
  }
}

void BotResultController::ForceFinishShowResult() {
  if (!uiOtherPlayer) return;
  // Stopped first, or the count would run on and call Finish a second time.
  StopAllRoutines();
  Finish();
}

engine::Routine BotResultController::IECountUp(PhotonPlayerModel bot) {
  const int steps = engine::Random::Range(kMinSteps, kMaxSteps + 1);
  // Integer division drops a remainder that Finish makes up: from 100 to 150 in 4 steps adds 12
  // each time and reaches 148, then ForceFinshed sets 150.
  const int stepSize = (endScore - bot.Score) / steps;
  for (int step = 0; step < steps; ++step) {
    bot.Score += stepSize;
    uiOtherPlayer->SetUp(bot);
    co_await engine::Seconds(engine::Random::Range(kMinStepSeconds, kMaxStepSeconds));
  }
  Finish();
}

void BotResultController::Finish() {
  uiOtherPlayer->ForceFinshed(endScore);
  resultManager->ShowFinalResult();
}

}  // namespace sonarra
