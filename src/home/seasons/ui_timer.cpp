/*
 * Counts game time down frame by frame. Update calls the virtual CountDown, so that in a UITimer
 * each step also refreshes the label, and at the end the timer is stopped before the finish action
 * runs, which leaves the action free to start it again.
 */
#include "home/seasons/ui_timer.h"

#include "engine/frame_time.h"
#include "engine/ui/text.h"
#include "home/seasons/event_season_utils.h"

namespace sonarra {

void TimerBase::Update() {
  if (m_isCountDown) CountDown();
}

void TimerBase::CountDown() {
  m_elapsedTime -= engine::Time::Delta();
  // At exactly 0 it still runs; the first frame below 0 ends it.
  if (m_elapsedTime >= 0) return;
  StopCooldown();
  // A copy, as the action may set the timer up again.
  if (const auto onFinished = m_onFinished) onFinished();
}

void TimerBase::Setup(float seconds, std::function<void()> onFinished) {
  if (seconds < 0) return;
  m_isCountDown = true;
  m_onFinished = std::move(onFinished);
  m_elapsedTime = seconds;
  CountDownString = m_format == TimeFormat::HourNMinute ? EventSeasonUtils::DateTimeToHourString
                                                        : EventSeasonUtils::DateTimeToDayString;
}

void TimerBase::StopCooldown() {
  m_elapsedTime = 0;
  m_isCountDown = false;
  SetEnabled(false);
}

void UITimer::Setup(float seconds, std::function<void()> onFinished) {
  // StopCooldown switches the component off, so a new countdown has to switch it on again.
  SetEnabled(m_txtTime != nullptr);
  TimerBase::Setup(seconds, std::move(onFinished));
}

void UITimer::CountDown() {
  TimerBase::CountDown();
  if (m_txtTime && HasBeenSetUp()) m_txtTime->SetText(TimeLeftText());
}

void UITimer::DisplayValue(std::string_view text) {
  // Otherwise the next frame would write the time over the text.
  StopCooldown();
  if (m_txtTime) m_txtTime->SetText(text);
}

}  // namespace sonarra
