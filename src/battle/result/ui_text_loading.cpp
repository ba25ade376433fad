/*
 * Cycles a text through its three dotted forms from Update, or shows a fixed message and switches
 * Update off.
 */
#include "battle/result/ui_text_loading.h"

#include "engine/frame_time.h"
#include "engine/ui/text.h"

namespace sonarra {
namespace {

constexpr double kDotSeconds = 0.3;

}  // namespace

void UITextLoading::SetAnimateText(const std::string& format) {
  txtLoadingValues = {format + ".", format + "..", format + "..."};
  indexTxtLoadingValue = 0;
  // Zero makes the next Update show the first form without waiting.
  nextTimeToChangeTxtLoading = 0;
  SetEnabled(true);
}

void UITextLoading::SetText(std::string_view msg) {
  txtMsg.SetText(msg);
  // Otherwise the next Update would write the dotted text over the message.
  SetEnabled(false);
}

void UITextLoading::Update() {
  if (engine::Time::Now() <= nextTimeToChangeTxtLoading) return;
  nextTimeToChangeTxtLoading = engine::Time::Now() + kDotSeconds;
  txtMsg.SetText(txtLoadingValues[indexTxtLoadingValue]);
  indexTxtLoadingValue = (indexTxtLoadingValue + 1) % txtLoadingValues.size();
}

}  // namespace sonarra
