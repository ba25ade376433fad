#pragma once

#include "core/widgets/nested_scroll.h"

namespace sonarra {

struct UIExtensions {
  // Screen pixels per canvas unit.
  static float GetScaleFactor(const ui::Canvas& canvas);
  // The world position on the canvas that lies over a point of the world.
  static engine::Vec2 WorldToUISpace(const ui::Canvas& canvas, engine::Vec2 worldPosition);
  // Canvas units from the centre, kept on screen.
  static engine::Vec2 UIToWorldPosition(const ui::Canvas& canvas, engine::Vec2 worldPosition);
};

// Where on the home screen things fly to.
class UIHomeTweenTarget : public engine::Component {
 public:
  explicit UIHomeTweenTarget(engine::Node* btnAvatar) : m_btnAvatar(btnAvatar) {}

  static UIHomeTweenTarget* Instance() { return m_instance->Get(); }
  engine::Node* BtnAvatar() const { return m_btnAvatar; }
  engine::Node* BtnHome() const { return m_btnHome; }
  void SetBtnHome(engine::Node& button) { m_btnHome = button; }

 protected:
  void Awake() override { m_instance = this; }

 private:
  static inline engine::AppLocal<engine::Ref<UIHomeTweenTarget>> m_instance;

  engine::Ref<engine::Node> m_btnAvatar;
  engine::Ref<engine::Node> m_btnHome;
};

// Removes its node a fixed time after each showing: back to its pool, or for good.
class AutoDestructor : public engine::Component {
 public:
  explicit AutoDestructor(float timeDestruction = 2, bool isNormalObj = false)
      : m_timeDestruction(timeDestruction), m_isNormalObj(isNormalObj) {}

 protected:
  void OnEnable() override { m_timeLeft = m_timeDestruction; }
  void Update() override;

 private:
  float m_timeDestruction;
  bool m_isNormalObj;
  float m_timeLeft = 0;
};

class UICameraManager : public engine::Component {
 public:
  static inline engine::AppLocal<float> TargetRatio;
  static inline engine::AppLocal<float> CurrentRatio;  // in whole numbers

 protected:
  void Awake() override;

 private:
  static constexpr float m_targetScreenHeight = 1920;
  static constexpr float m_targetScreenWidth = 1080;
};

}  // namespace sonarra
