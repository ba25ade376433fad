/*
 * Clears a reward board away while its rewards fly to their targets. CollectRewards puts a copy of
 * each item on the cover, fades the dim and shrinks the content, and the routine then sends the
 * copies off through Fly. A landing runs the item's own action and makes the target jump; the
 * action given to CollectRewards runs once, after the flights.
 */
#include "home/seasons/ui_collect_reward.h"

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace sonarra {

using engine::Node;

namespace {

// For the last landing's sparks to fade.
constexpr float kAfterglow = 1;

}  // namespace

void UI_SeasonRewardItem::Setup(Node* target, std::function<void()> onCollectFinished) {
  m_target = target;
  m_onCollectFinished = std::move(onCollectFinished);
}

void UI_SeasonRewardItem::FinishTween() {
  if (m_onCollectFinished) m_onCollectFinished();
  // Only the icon is hidden: the sparks are its sibling, so they can still play.
  m_imgIcon->SetActive(false);
  m_exploFx->Play();
}

void UI_SeasonRewardItem::SetIcon(engine::Sprite sprite) { m_imgIcon->SetSprite(sprite); }

UI_SeasonRewardItem& UI_SeasonRewardItem::CopyInto(Node& parent) const {
  // Made under the original first, so that it sits exactly over it; the move to `parent` then
  // keeps that place in the world. It starts out as the template does, so the icon, target and
  // action have to be handed over.
  Node& node = Trans().Source().Instantiate(Trans());
  auto& copy = *node.Get<UI_SeasonRewardItem>();
  copy.SetIcon(m_imgIcon->GetSprite());
  copy.Setup(m_target, m_onCollectFinished);
  node.SetPosition({0, 0});
  node.SetParent(parent, Node::Keep::World);
  return copy;
}

void UI_CollectReward::OnEnable() {
  // An earlier showing may have been cut short.
  tween::Kill(*m_blackBG);
  tween::Kill(*m_content);
  m_coverTouch->DestroyChildren();

  // CollectRewards leaves the cover on and the other two at 0. The tweens had to be killed first,
  // or they would overwrite these values.
  m_blackBG->SetAlpha(1);
  m_content->SetScale(1);
  m_coverTouch->SetActive(false);
}

void UI_CollectReward::CollectRewards(const std::vector<UI_SeasonRewardItem*>& items,
                                      std::function<void()> onCollectFinished) {
  if (items.empty()) {
    if (onCollectFinished) onCollectFinished();
    return;
  }
  std::vector<UI_SeasonRewardItem*> copies;
  // Copied before the content starts to shrink, while the items still have their full size.
  for (const UI_SeasonRewardItem* item : items) copies.emplace_back(&item->CopyInto(*m_coverTouch))->StartTween();
  m_coverTouch->SetActive(true);
  tween::Fade(*m_blackBG, m_tweenFade.endValue, m_tweenFade.duration).Ease(m_tweenFade.ease);
  TweenScale(*m_content, m_tweenScaleDown);
  StartRoutine(IETweenMove(std::move(copies), std::move(onCollectFinished)));
}

// The arguments are taken by value, as the routine outlives the call that starts it.
engine::Routine UI_CollectReward::IETweenMove(std::vector<UI_SeasonRewardItem*> copies,
                                              std::function<void()> onCollectFinished) {
  co_await engine::Seconds(m_delayMove);
  for (UI_SeasonRewardItem* copy : copies) {
    Fly(*copy);
    co_await engine::Seconds(m_deltaMove);
  }
  co_await engine::Seconds(m_tweenMove.duration + kAfterglow);
  if (onCollectFinished) onCollectFinished();
}

// One whose target is gone bursts where it is.
void UI_CollectReward::Fly(UI_Reward& reward) const {
  Node& node = reward.Trans();
  const Node& destination = reward.Target() ? *reward.Target() : node;
  TweenScale(node, m_tweenMoveScale);
  TweenMove(node, destination.WorldPosition(), m_tweenMove).OnComplete([this, &reward] {
    reward.FinishTween();
    // Asked for again, as the target may have gone during the flight.
    if (Node* target = reward.Target()) HitTarget(*target);
  });
}

void UI_CollectReward::HitTarget(Node& target) const {
  tween::Scale(target, m_tweenHitUp.endValue, m_tweenHitUp.duration);
  // Waits until the swell is over, so that the two scale tweens don't overlap.
  tween::Scale(target, 1, m_tweenHitDown.duration).Delay(m_tweenHitUp.duration);
}

}  // namespace sonarra
