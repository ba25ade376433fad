/*
 * Fits nodes to the part of the screen clear of notches and passes the top inset on to popups.
 * CustomSafeArea turns the device's insets into anchors, as shares of the screen.
 * UIFixNotchManager keeps one such rectangle across scenes and measures the strip above it, which
 * UIFixNotch and UIFlexible read in their Start.
 */
#include "core/widgets/safe_area.h"

#include <fmt/core.h>

#include "core/config/game_config.h"
#include "core/widgets/style.h"
#include "engine/data/log.h"
#include "engine/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace sonarra {

using engine::Screen;
using engine::Vec2;

void CustomSafeArea::Refresh() {
  const engine::SafeAreaInsets insets = engine::GetDevice().SafeArea();
  const engine::Rect area{Vec2(insets.left, insets.bottom), Screen::Size() - Vec2(insets.right, insets.top)};
  const engine::Orientation orientation = engine::GetDevice().GetOrientation();
  // Nothing is applied again until the area, the screen size or the orientation changes.
  if (area == LastSafeArea && Screen::Size() == LastScreenSize && orientation == LastOrientation) return;
  LastScreenSize = Screen::Size();
  LastOrientation = orientation;
  ApplySafeArea(area);
}

void CustomSafeArea::ApplySafeArea(engine::Rect area) {
  // Kept before the axes are widened below, because Refresh compares it with the device's own
  // area.
  LastSafeArea = area;
  const Vec2 screen = Screen::Size();
  for (const int axis : {0, 1}) {
    // An axis that doesn't conform is stretched over the whole screen.
    if (axis == 0 ? ConformX : ConformY) continue;
    area.min[axis] = 0;
    area.max[axis] = screen[axis];
  }
  // A screen without a size would mean dividing by zero.
  if (screen.x > 0 && screen.y > 0) {
    const Vec2 min = area.min / screen;
    const Vec2 max = area.max / screen;
    m_minY = min.y;
    if (min.x >= 0 && max.x >= 0 && max.y >= 0) {
      // The bottom anchor stays at 0, so the lower inset is only remembered in m_minY, for
      // GetHeightBottomSafeArea.
      GetNode().SetAnchors({min.x, 0}, max);
      m_maxY = max.y;
    }
  }
  if (!Logging) return;
  engine::Log::Info(fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                                GetNode().Name(), area.min.x, area.min.y, area.Width(), area.Height(), screen.x,
                                screen.y));
}

// The orthographic size is half the view's height, hence the 2. A top at 0.95 with a size of 5
// gives 0.5.
float CustomSafeArea::GetHeightTopSafeArea() const { return (1 - m_maxY) * 2 * engine::Camera::OrthographicSize(); }

float CustomSafeArea::GetHeightBottomSafeArea() {
  Refresh();
  return m_minY * engine::kReferenceSize.y;
}

void UIFixNotchManager::AddTo(engine::Node& scene) {
  const ui::Box canvas = ui::Canvas::Create(scene, "UIFixNotchManager", style::layer::kScreen);
  auto& manager = canvas.Add<UIFixNotchManager>();
  manager.m_canvas = &canvas.GetNode();
  manager.m_safeRect = &canvas.Child("SafeRect").Add<CustomSafeArea>().GetNode();
}

void UIFixNotchManager::Awake() {
  // A second manager removes itself, so the first one stays the instance.
  if (Instance()) return GetNode().Destroy();
  m_instance = this;
  GetNode().KeepAcrossScenes();
}

// A top anchor at 0.95 on a canvas 2000 high gives 100.
void UIFixNotchManager::Start() { m_safeAreaTop = (1 - m_safeRect->AnchorMax().y) * m_canvas->Size().y; }

void UIFixNotchManager::FixPopUp(engine::Node* popupRect, engine::Node* content) const {
  if (popupRect) popupRect->SetOffsets({popupRect->OffsetMin().x, 0}, {popupRect->OffsetMax().x, m_safeAreaTop});
  // The popup's top is set outright, but the content's is lowered from where it stands, so a
  // second call would lower it again.
  if (content) content->SetOffsetMax(content->OffsetMax() - Vec2(0, m_safeAreaTop));
}

void UIFixNotch::Start() {
  if (const UIFixNotchManager* manager = UIFixNotchManager::Instance()) manager->FixPopUp(m_popupRect, m_content);
}

void UIFlexible::Start() {
  const UIFixNotchManager* manager = UIFixNotchManager::Instance();
  const float notch = manager ? manager->SafeAreaTop() : 0;
  // With 400 units to spare beyond the reference height and the notch, the shift is 100: down for
  // nodes above the world's middle, up for the others.
  const float shift = (GameConfig::CanvasHeight() - engine::kReferenceSize.y - notch) * 0.25f;
  GetNode().SetY(GetNode().Position().y + (GetNode().WorldPosition().y > 0 ? -shift : shift));
}

}  // namespace sonarra
