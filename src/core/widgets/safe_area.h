#pragma once

#include "engine/ports/device.h"
#include "engine/scene/component.h"

namespace sonarra {

// Fits its node into the screen's safe area, but always down to the bottom edge.
class CustomSafeArea : public engine::Component {
 public:
  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

  // Applies the safe area if it or the screen has changed.
  void Refresh();
  // In world units.
  float GetHeightTopSafeArea() const;
  // In canvas units.
  float GetHeightBottomSafeArea();

 protected:
  void Awake() override { Refresh(); }

 private:
  void ApplySafeArea(engine::Rect area);

  engine::Rect LastSafeArea;
  engine::Vec2 LastScreenSize{0, 0};
  engine::Orientation LastOrientation = engine::Orientation::Unknown;
  float m_maxY = 1;
  float m_minY = 0;
};

// Knows the height of the notch in canvas units, from the first scene on.
class UIFixNotchManager : public engine::Component {
 public:
  static UIFixNotchManager* Instance() { return m_instance->Get(); }
  static void AddTo(engine::Node& scene);

  // Stretches the popup's background up behind the notch and lowers its content. Either may be null.
  void FixPopUp(engine::Node* popupRect, engine::Node* content) const;
  float RectHeightSafe(float height) const { return height - m_safeAreaTop; }
  float SafeAreaTop() const { return m_safeAreaTop; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline engine::AppLocal<engine::Ref<UIFixNotchManager>> m_instance;

  engine::Node* m_canvas = nullptr;
  engine::Node* m_safeRect = nullptr;
  float m_safeAreaTop = 0;
};

// For a full-screen popup that lies inside a safe area.
class UIFixNotch : public engine::Component {
 public:
  UIFixNotch(engine::Node* popupRect, engine::Node* content) : m_popupRect(popupRect), m_content(content) {}

 protected:
  void Start() override;

 private:
  engine::Node* m_popupRect;
  engine::Node* m_content;
};

// Moves its node towards the middle by a quarter of the height that a tall screen adds.
class UIFlexible : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace sonarra
