/*
 * Puts a prize's picture and name on screen, and lets the ball grow from nothing at a place in the
 * world.
 */
#include "home/holiday/xmas_reward_views.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sonarra {

void UIXMasBallReward::Init(engine::Sprite sprite) {
  m_img.SetSprite(sprite);
  // Has to follow SetSprite, as the size comes from the sprite.
  m_img.SetNativeSize();
}

void UIXMasBallReward::Appear(engine::Vec2 worldPosition, const TweenConfig& tween) {
  Trans().SetWorldPosition(worldPosition);
  Trans().SetScale(0);
  TweenScale(Trans(), tween);
}

void UIXMasRewardItem::SetIcon(engine::Sprite sprite) { m_imgIcon.SetSprite(sprite); }

void UIXMasRewardItem::SetRewardName(std::string_view name) { m_txtRewardName.SetText(name); }

}  // namespace sonarra
