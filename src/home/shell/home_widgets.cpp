/*
 * Animates small parts of the home screen with tweens: a button's bounce, the cat's skin and an
 * image's change of sprite. The blender takes its first sprite through Init, without a fade; later
 * ones go through ChangeSprite, which cross-fades or fades by what the image shows at that moment.
 */
#include "home/shell/home_widgets.h"

#include "engine/data/log.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "home/cosmetics/cosmetic_catalogues.h"

namespace sonarra {

namespace {

// Compares the squared distance, so colours less than 0.00001 apart count as equal.
bool IsSame(engine::Color a, engine::Color b) {
  const engine::Color gap = a - b;
  return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < 1e-10f;
}

}  // namespace

void ButtonAnimation::OnClickButton(engine::Node& button) {
  tween::Kill(button);
  Play(button);
}

void ButtonAnimation::Play(engine::Node& button) const {
  // The second step is copied into the callback, while the button is held by reference.
  TweenScale(button, tweenOut).OnComplete([&button, back = tweenIn] { TweenScale(button, back); });
}

void UICatAnimation::Start() { ChangeSpineSkin(ThemesInGameDatabase::GetCurrentHomeCatSkin()); }

void UICatAnimation::ChangeSpineSkin(const std::string& skinName) {
  auto* animator = GetNode().Get<engine::Animator>();
  if (animator && !animator->SetSkin(skinName)) engine::Log::Warning("Skin not available: " + skinName);
}

void UIImageBlender::Init(engine::Sprite sprite) {
  image.SetSprite(sprite);
  image.SetColor(sprite ? engine::kWhite : TransparentWhite);
  if (sprite && isResizeable) image.SetNativeSize();
  if (sprite && blendMat) image.SetBlend(sprite, 0);
}

void UIImageBlender::ChangeSprite(engine::Sprite sprite) {
  if (image.GetSprite() && sprite && blendMat) return CrossFade(sprite);
  // A plain fade starts only from full white or full clear, so a change asked for halfway through
  // one is not taken up here.
  if (!sprite && IsSame(image.GetColor(), engine::kWhite)) {
    tween::Tint(image, TransparentWhite, BLEND_DURATION).OnComplete([this] { image.SetSprite({}); });
  } else if (sprite && IsSame(image.GetColor(), TransparentWhite)) {
    image.SetSprite(sprite);
    tween::Tint(image, engine::kWhite, BLEND_DURATION);
  }
}

void UIImageBlender::CrossFade(engine::Sprite sprite) {
  engine::Node& node = image.GetNode();
  tween::Value(node, 0, 1, BLEND_DURATION, [this, sprite](float factor) {
    image.SetBlend(sprite, factor);
  }).OnComplete([this, sprite] {
    // The new sprite becomes the image's own before the blend goes back to 0, so the picture stays
    // the same at the handover.
    image.SetSprite(sprite);
    image.SetBlend({}, 0);
  });
  if (isResizeable && node.SizeDelta() != sprite.Size()) tween::SizeDelta(node, sprite.Size(), BLEND_DURATION);
}

}  // namespace sonarra
