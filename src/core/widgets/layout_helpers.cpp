/*
 * Turns world points into canvas positions, removes nodes whose time has run out, and records the
 * target and actual ratios of screen height to width.
 */
#include "core/widgets/layout_helpers.h"

#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"

namespace sonarra {

using engine::Vec2;

float UIExtensions::GetScaleFactor(const ui::Canvas& canvas) { return canvas.ScaleFactor(); }

Vec2 UIExtensions::WorldToUISpace(const ui::Canvas& canvas, Vec2 worldPosition) {
  const engine::Node& node = canvas.GetNode();
  // Goes by way of the viewport: the point's share of the screen picks the same share of the
  // canvas rectangle.
  return node.ToWorld().Point(node.LocalRect().At(engine::Camera::WorldToViewport(worldPosition)));
}

Vec2 UIExtensions::UIToWorldPosition(const ui::Canvas& canvas, Vec2 worldPosition) {
  const Vec2 viewport = engine::Camera::WorldToViewport(worldPosition);
  // A viewport x of 0.75 on a canvas 1080 wide gives 270; 1.2 is held at 1 and gives 540, the
  // right edge.
  return (Vec2(engine::Clamp01(viewport.x), engine::Clamp01(viewport.y)) - 0.5f) * canvas.GetNode().Size();
}

void AutoDestructor::Update() {
  if ((m_timeLeft -= engine::Time::Delta()) > 0) return;
  m_isNormalObj ? GetNode().Destroy() : engine::ObjectPool::Despawn(GetNode());
}

void UICameraManager::Awake() {
  TargetRatio = m_targetScreenHeight / m_targetScreenWidth;
  CurrentRatio = static_cast<float>(engine::Screen::Height() / engine::Screen::Width());
}

}  // namespace sonarra
