/*
 * Splits drags and wheel turns between a view and the scroll view around it. OnBeginDrag picks the
 * receiver from the first motion, and routeToParent holds that choice until OnEndDrag, so one drag
 * never changes hands midway. Wheel turns are judged one by one.
 */
#pragma once

#include <cmath>
#include <utility>

#include "engine/ui/scroll_view.h"

namespace sonarra {

// A scroll view or a recycling list that hands motion across its own direction to the scroll view around it.
template <class View>
class NestedScroll : public View {
 public:
  using View::View;

  // Not owned. While it is null, everything stays with this view.
  ui::ScrollView* parentScrollRect = nullptr;

  void OnInitializePotentialDrag(const ui::PointerEvent& event) override {
    // The direction isn't known yet, so both views get ready.
    if (parentScrollRect) parentScrollRect->OnInitializePotentialDrag(event);
    View::OnInitializePotentialDrag(event);
  }
  void OnBeginDrag(const ui::PointerEvent& event) override {
    routeToParent = IsForParent(event.delta);
    routeToParent ? parentScrollRect->OnBeginDrag(event) : View::OnBeginDrag(event);
  }
  void OnDrag(const ui::PointerEvent& event) override {
    routeToParent ? parentScrollRect->OnDrag(event) : View::OnDrag(event);
  }
  void OnEndDrag(const ui::PointerEvent& event) override {
    std::exchange(routeToParent, false) ? parentScrollRect->OnEndDrag(event) : View::OnEndDrag(event);
  }
  void OnWheel(engine::Vec2 notches) override {
    IsForParent(notches) ? parentScrollRect->OnWheel(notches) : View::OnWheel(notches);
  }

 private:
  bool IsForParent(engine::Vec2 motion) const {
    const int along = this->IsHorizontal() ? 0 : 1;
    // In a vertical list a motion of (10, 4) goes to the parent; equal parts stay here.
    return parentScrollRect && std::abs(motion[1 - along]) > std::abs(motion[along]);
  }

  bool routeToParent = false;
};

using ScrollRectNested = NestedScroll<ui::ScrollView>;

}  // namespace sonarra
