#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sonarra {

enum class TimeFormat { DayNHour = 0, HourNMinute = 1 };

// Counts game time down, and switches itself off at the end.
class TimerBase : public engine::Component {
 public:
  using DateTimeFormat = std::string (*)(float seconds, bool isForceFormatLower);

  explicit TimerBase(TimeFormat format = TimeFormat::DayNHour, bool isForceFormatLower = false)
      : m_format(format), m_isForceFormatLower(isForceFormatLower) {}

  virtual void CountDown();
  // A negative time is ignored.
  virtual void Setup(float seconds, std::function<void()> onFinished);
  void StopCooldown();
  // The seconds that are left.
  float ElapsedTime() const { return static_cast<float>(m_elapsedTime); }

 protected:
  void Update() override;
  std::string TimeLeftText() const { return CountDownString(ElapsedTime(), m_isForceFormatLower); }
  bool HasBeenSetUp() const { return CountDownString != nullptr; }

 private:
  TimeFormat m_format;
  bool m_isForceFormatLower;
  DateTimeFormat CountDownString = nullptr;
  bool m_isCountDown = false;
  // With a week to go, a float is too coarse to lose a frame's time.
  double m_elapsedTime = 0;
  std::function<void()> m_onFinished;
};

// Shows the time that is left in a label. Without a label it never runs.
class UITimer : public TimerBase {
 public:
  UITimer(ui::Text* text, TimeFormat format, bool isForceFormatLower)
      : TimerBase(format, isForceFormatLower), m_txtTime(text) {}

  void CountDown() override;
  void Setup(float seconds, std::function<void()> onFinished) override;
  // Stops, and shows this in place of the time.
  void DisplayValue(std::string_view text);

 private:
  ui::Text* m_txtTime;
};

}  // namespace sonarra
