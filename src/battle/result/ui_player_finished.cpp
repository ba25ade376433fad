/*
 * Fills one player's result card and keeps a copy of the model shown, from which IsFinished and
 * Score answer. ForceFinshed goes back through SetUp, so the text and the stored model stay in
 * step.
 */
#include "battle/result/ui_player_finished.h"

#include <fmt/format.h>

#include "battle/battle_widgets.h"

namespace sonarra {

void UIPlayerFinished::SetUp(const PhotonPlayerModel& model) {
  playerModel = model;
  txtName->SetText(model.Name.value_or(""));
  txtScore->SetText(std::to_string(model.Score));
  ShowPortrait(*imgAvatar, *imgFrame, model.AvatarID, model.FrameID);
}

void UIPlayerFinished::SetWinner(int indexResult, int point) {
  winnerLabel->SetActive(indexResult >= 0);
  if (indexResult == 0) winnerLabel->SetSprite(drawSprite);
  m_objWinnerCard->SetActive(indexResult > 0);
  txtPoint->SetText(fmt::format("+{}", point));
  resultPoint->SetActive(true);
}

void UIPlayerFinished::ForceFinshed(int endScore) {
  // Without an earlier SetUp this starts from an empty model, so the card still gets its score.
  PhotonPlayerModel model = playerModel.value_or(PhotonPlayerModel{});
  model.Score = endScore;
  model.IsFinished = true;
  SetUp(model);
}

}  // namespace sonarra
