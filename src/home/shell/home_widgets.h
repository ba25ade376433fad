#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "home/shell/tween_config.h"

namespace sonarra {

// Scales a button out and back.
class ButtonAnimation : public engine::Component {
 public:
  TweenConfig tweenOut{1.1f, 0.1f};
  TweenConfig tweenIn{1, 0.15f};

  void OnClick() { Play(GetNode()); }
  // Stops the button's other tweens first.
  void OnClickButton(engine::Node& button);

 private:
  void Play(engine::Node& button) const;
};

class KX_TextureStoreController : public engine::Component {
 public:
  explicit KX_TextureStoreController(std::vector<engine::Sprite> sprites) : m_listSprite(std::move(sprites)) {}

  // The list wraps round.
  engine::Sprite LoadSprite(int index) const {
    return m_countListSprite == 0 ? engine::Sprite() : m_listSprite[static_cast<unsigned>(index) % m_countListSprite];
  }

 private:
  std::vector<engine::Sprite> m_listSprite;
  std::size_t m_countListSprite = m_listSprite.size();
};

// Dresses the home screen's cat, which is the animator on the same node.
class UICatAnimation : public engine::Component {
 public:
  void ChangeSpineSkin(const std::string& skinName);

 protected:
  void Start() override;
};

// An image that changes its sprite smoothly.
class UIImageBlender : public engine::Component {
 public:
  static constexpr float BLEND_DURATION = 0.5f;
  static constexpr engine::Color TransparentWhite = engine::kClear;

  explicit UIImageBlender(ui::Image& target) : image(target) {}

  // Whether it cross-fades from one sprite to another; otherwise it only fades in and out.
  bool blendMat = true;
  bool isResizeable = false;

  void Init(engine::Sprite sprite);
  void ChangeSprite(engine::Sprite sprite);

 private:
  void CrossFade(engine::Sprite sprite);

  ui::Image& image;
};

}  // namespace sonarra
