/*
 * Builds the timer pill, the reward item and the reward board, and hands their components the
 * nodes and tween settings they work with. As a friend it fills in the private members of the
 * reward classes, which have no other way here to get them.
 */
#include "home/seasons/season_layout.h"

#include "core/widgets/kit.h"
#include "engine/render/particle_system.h"

namespace sonarra {

using tween::Ease;
using ui::Box;

UITimer& SeasonLayout::Timer(Box box, TimeFormat format, bool isForceFormatLower) {
  kit::Pill(box, style::kWell);
  kit::Edge(box, style::kAmber.WithAlpha(0.5f), engine::Shape::kRound);
  const Box clock = box.Child("Clock").Left(48, 20).CenterY(48);
  kit::Icon(clock, "timer", style::kAmber);
  kit::Pulse(clock, 1.12f, 1);
  // Made before the timer, which writes into it; it stays empty until a countdown runs or
  // DisplayValue is called.
  ui::Text& time = kit::Label(box.Child("Time").SpanX(72, 22), "", style::kRowTitle.Size(36).Tint(style::kAmber));
  return box.Add<UITimer>(&time, format, isForceFormatLower);
}

// The root is the icon's square and the caption hangs below it, so that it is the icon that lands on the target.
void SeasonLayout::RewardItemTemplate(engine::Node& root) {
  constexpr float kSide = kRewardItemSize.x;
  constexpr float kCaptionHeight = 56;
  const Box box = Box(root).Center(kSide, kSide);
  auto& item = root.Add<UI_SeasonRewardItem>();
  item.m_imgIcon = &kit::Picture(box.Child("Icon"));
  // The offset is 220 - 290 = -70, which takes the caption out below the square.
  const Box caption = box.Child("Caption").Bottom(kCaptionHeight, kSide - kRewardItemSize.y);
  item.m_txtReward = &kit::Label(caption, "", style::kRowTitle.Size(36)).GetNode();
  item.m_exploFx = &box.Child("Sparks").Add<engine::ParticleSystem>("Effects/RewardLanded");
}

UI_SeasonRewardItem& SeasonLayout::RewardItem(Box slot, std::string_view caption) {
  // (290 - 220) / 2 = 35: with this lift the icon and its caption together sit in the middle of
  // the slot, and the glow gets the same lift to stay with the icon.
  const float lift = (kRewardItemSize.y - kRewardItemSize.x) / 2;
  kit::Glow(slot.Child("Glow").CenterX(380).CenterY(380, lift), style::kAmber.WithAlpha(0.3f));
  // It has to come from a template, since CopyInto makes the flying copy from the node's source.
  engine::Node& node = engine::Template("RewardItem", RewardItemTemplate).Instantiate(slot);
  node.SetY(lift);
  auto& item = *node.Get<UI_SeasonRewardItem>();
  item.m_txtReward->Get<ui::Text>()->SetText(caption);
  return item;
}

SeasonLayout::RewardBoardParts SeasonLayout::RewardBoard(Box screen) {
  // It must not wake before it has its references.
  const Box root = screen.Child("RewardBoard").Hidden();
  auto& collector = root.Add<UI_CollectReward>();
  collector.m_blackBG = &kit::Panel(root.Child("Dim").BlockTouches(), style::kDim, 0).GetNode();
  collector.m_content = &root.Child("Content").GetNode();
  collector.m_coverTouch = &root.Child("Cover").BlockTouches().GetNode();
  collector.m_tweenScaleDown = {0, style::kMotion, Ease::InBack};
  collector.m_tweenFade = {0, 0.4f, Ease::OutQuad};
  collector.m_tweenMove = {0, 0.6f, Ease::InBack};
  collector.m_tweenMoveScale = {0.55f, 0.6f, Ease::InQuad};
  collector.m_tweenHitUp = {1.25f, 0.1f};
  collector.m_tweenHitDown = {1, style::kQuick};
  // With three rewards the copies leave after about 0.45, 0.7 and 0.95 seconds, and as each flight
  // takes 0.6, they overlap.
  collector.m_delayMove = 0.45f;
  collector.m_deltaMove = 0.25f;
  root->SetActive(true);
  return {collector, *collector.m_content};
}

}  // namespace sonarra
