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
  return node.ToWorld().Point(node.LocalRect().At(engine::Camera::WorldToViewport(worldPosition)));
}

Vec2 UIExtensions::UIToWorldPosition(const ui::Canvas& canvas, Vec2 worldPosition) {
  const Vec2 viewport = engine::Camera::WorldToViewport(worldPosition);
  return (Vec2(engine::Clamp01(viewport.x), engine::Clamp01(viewport.y)) - 0.5f) * canvas.GetNode().Size();
}

void ScrollRectNested::OnInitializePotentialDrag(const ui::PointerEvent& event) {
  if (parentScrollRect) parentScrollRect->OnInitializePotentialDrag(event);
  ScrollView::OnInitializePotentialDrag(event);
}

void ScrollRectNested::OnBeginDrag(const ui::PointerEvent& event) {
  const float across = std::abs(IsHorizontal() ? event.delta.y : event.delta.x);
  const float along = std::abs(IsHorizontal() ? event.delta.x : event.delta.y);
  routeToParent = parentScrollRect && across > along;
  routeToParent ? parentScrollRect->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void ScrollRectNested::OnDrag(const ui::PointerEvent& event) {
  routeToParent ? parentScrollRect->OnDrag(event) : ScrollView::OnDrag(event);
}

void ScrollRectNested::OnEndDrag(const ui::PointerEvent& event) {
  std::exchange(routeToParent, false) ? parentScrollRect->OnEndDrag(event) : ScrollView::OnEndDrag(event);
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
