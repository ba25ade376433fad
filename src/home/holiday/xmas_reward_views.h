#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/rigid_body.h"
#include "home/shell/tween_config.h"

namespace sonarra {

// A prize that pops up and drops.
class UIXMasBallReward : public engine::Component {
 public:
  UIXMasBallReward(ui::Image& image, engine::RigidBody& body) : m_img(image), m_rig(body) {}

  engine::Node& Trans() const { return GetNode(); }
  engine::RigidBody& Rid() const { return m_rig; }

  // Takes the sprite's own size.
  void Init(engine::Sprite sprite);
  void Appear(engine::Vec2 worldPosition, const TweenConfig& tween);

 private:
  ui::Image& m_img;
  engine::RigidBody& m_rig;
};

// A prize's picture and name.
class UIXMasRewardItem : public engine::Component {
 public:
  UIXMasRewardItem(ui::Image& icon, ui::Text& name) : m_imgIcon(icon), m_txtRewardName(name) {}

  void SetIcon(engine::Sprite sprite);
  void SetRewardName(std::string_view name);

 private:
  ui::Image& m_imgIcon;
  ui::Text& m_txtRewardName;
};

}  // namespace sonarra
