/*
 * Plays the catch of a candy: CollectCandy counts it and slides the board in, TweenCandy flies it
 * from where it was found to the target, and OnCandyCaught updates the number and books the
 * board's way out. Successive candies share the three tweens, so each is killed before it is
 * replaced.
 */
#include "home/holiday/ui_candy_collection.h"

#include "core/profile/profile_manager.h"
#include "engine/ui/text.h"

namespace sonarra {

void UICandyCollection::OnEnable() {
  m_countCandy = 0;
  ShowCount();
}

void UICandyCollection::CollectCandy(engine::Vec2 start) {
  if (!std::exchange(m_isInited, true)) {
    // The board is laid out where it should end up. With x at 100 and an offset of 300 it starts
    // from -200 and slides to -200 + 300 = 100. The target is read before the board first moves,
    // so candies fly to where it will be.
    m_boardStartAnchorPos = m_board->Position() - m_boardStartAnchorPosOffset;
    m_targetPosition = m_target->WorldPosition();
  }
  ++m_countCandy;
  m_board->SetPosition(m_boardStartAnchorPos);
  m_board->SetActive(true);
  SlideBoard(m_boardStartAnchorPos.x + m_boardStartAnchorPosOffset.x);
  TweenCandy(start);
}

void UICandyCollection::TweenCandy(engine::Vec2 start) {
  m_flight.Kill();
  // Otherwise a hide booked by the last candy could slide the board out under this one.
  m_hideBoard.Kill();
  m_candy->SetWorldPosition(start);
  m_candy->SetScale(0);
  m_candy->SetActive(true);
  m_flight = tween::Sequence(*m_candy)
                 .Append(TweenMove(*m_candy, start + m_candyStartPosOffset, m_candyScaleTween))
                 .Join(TweenScale(*m_candy, m_candyScaleTween))
                 .AppendInterval(m_idleDuration)
                 .Append(TweenMove(*m_candy, m_targetPosition, m_candyMoveTween))
                 .Join(TweenScale(*m_candy, m_candyScaleEndTween))
                 .AppendCallback([this] { m_candy->SetActive(false); })
                 .Append(TweenScale(*m_target, m_targetScaleUpTween))
                 .OnComplete([this] { OnCandyCaught(); });
}

void UICandyCollection::OnCandyCaught() {
  TweenScale(*m_target, m_targetScaleDownTween);
  ShowCount();
  m_hideBoard =
      tween::DelayedCall(*this, m_delayHideBoardTime, [this] { SlideBoard(m_boardStartAnchorPos.x); }).Unscaled();
}

void UICandyCollection::ShowCount() {
  m_txtCandy->SetText(std::to_string(ProfileManager::Instance().CandyCollected() + m_countCandy));
}

void UICandyCollection::SlideBoard(float x) {
  m_slide.Kill();
  m_slide = tween::MoveX(*m_board, x, m_boardTween.duration).Ease(m_boardTween.ease);
}

}  // namespace sonarra
