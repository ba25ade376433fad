/*
 * Shows a player's score and answers it with an emoji. Each new score goes through DisplayScore
 * into the shared model and the saved stats, then perhaps to React, which picks the emoji, and to
 * ShowEmoji, which plays it and starts the timer that hides it. SetUp has to come first, since the
 * score is kept in the model it is given.
 */
#include "battle/stage/ui_player_score.h"

#include <string>

#include "battle/battle_widgets.h"
#include "battle/pvp_constant.h"
#include "battle/stage/battle_manager.h"
#include "engine/frame_time.h"

namespace sonarra {

using engine::Time;

void GrayscaleController::SetGrayEffect(float amount) { m_veil.SetAlpha(amount); }

void GrayscaleController::TweenGrayEffect() {
  tween::Value(GetNode(), 0, 1, PvPConstant::TWEEN_DURATION_QUICK, [this](float amount) { SetGrayEffect(amount); });
}

void UIPlayerScore::SetUp(PhotonPlayerModel& model) {
  playerModel = &model;
  UpdateScore(0);
  txtName->SetText(model.Name.value_or(""));
  ShowPortrait(*imgAvatar, *imgFrame, model.AvatarID, model.FrameID);
  nextTimeToShowEmoji = Time::Now() + PvPConstant::MIN_TIME_SHOW_EMOJI_INGAME;
  transEmoji->SetActive(false);
  animKO->SetActive(false);
  grayscale->SetGrayEffect(0);
}

void UIPlayerScore::UpdateScore(int newScore) {
  playerModel->Score = newScore;
  txtScore->SetText(std::to_string(newScore));
}

void UIPlayerScore::DisplayScore(int newScore, bool isLeading) {
  UpdateScore(newScore);
  BattleManager::Instance()->SaveBattleStats();
  // The score and the stats are stored by now, and only the reaction is held back. isWinner stays
  // as it was too, so a change of lead in the quiet time, if it lasts, still counts as a change
  // afterwards.
  if (Time::Now() < nextTimeToShowEmoji || playerModel->IsFinished) return;
  React(isLeading);
  isWinner = isLeading;
  nextTimeToShowEmoji = Time::Now() + PvPConstant::MIN_TIME_SHOW_EMOJI_INGAME;
}

void UIPlayerScore::React(bool isLeading) {
  using enum IngameEmojiType;
  const bool hasChanged = isLeading != isWinner;
  // A change of lead skips the repeat time, which only spaces out emojis for the same standing.
  if (!hasChanged && Time::Now() <= nextTimeToRepeatRanking) return;
  if (isLeading) {
    nextTimeToRepeatRanking = Time::Now() + PvPConstant::MIN_TIME_REPEAT_EMOJI_WIN;
    ShowEmoji(hasChanged ? IncreaseRanking : KeepWinner, false);
  } else {
    nextTimeToRepeatRanking = Time::Now() + PvPConstant::MIN_TIME_REPEAT_EMOJI_LOSE;
    ShowEmoji(hasChanged ? DecreaseRanking : KeepLoser, false);
  }
}

void UIPlayerScore::ShowEndResult(IngameEmojiType type) {
  if (type == IngameEmojiType::Die) {
    animKO->SetActive(true);
    grayscale->TweenGrayEffect();
  }
  ShowEmoji(type, true);
}

void UIPlayerScore::ShowEmoji(IngameEmojiType type, bool isEndGame) {
  // Stops the hide timer of the emoji before, which would otherwise cut this one short.
  StopAllRoutines();
  const int number = ingameEmojiIndexs.at(static_cast<std::size_t>(type));
  if (number < std::ssize(ingameEmojiIndexs)) return;
  const bool isOfFirstSet = number <= PvPConstant::EMOJI_DA;
  animDA->SetActive(isOfFirstSet);
  animTnu->SetActive(!isOfFirstSet);
  transEmoji->SetActive(true);
  PlayEmoji(isOfFirstSet ? *animDA : *animTnu, number);
  tween::Scale(*transEmoji, 0, 1, PvPConstant::TWEEN_DURATION_QUICK).Ease(tween::Ease::OutBack);
  // The emoji of an end result gets no timer and stays up.
  if (!isEndGame) StartRoutine(IEHideEmoji());
}

engine::Routine UIPlayerScore::IEHideEmoji() {
  constexpr float kShowSeconds = 1.5f;
  co_await engine::Seconds(kShowSeconds);
  transEmoji->SetActive(false);
}

}  // namespace sonarra
