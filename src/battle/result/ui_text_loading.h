#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sonarra {

// A text followed by one, two and three dots in turn.
class UITextLoading : public engine::Component {
 public:
  explicit UITextLoading(ui::Text& text) : txtMsg(text) {}

  void SetAnimateText(const std::string& format);
  // Stands still.
  void SetText(std::string_view msg);

 private:
  void Update() override;

  ui::Text& txtMsg;
  double nextTimeToChangeTxtLoading = 0;
  std::size_t indexTxtLoadingValue = 0;
  std::array<std::string, 3> txtLoadingValues;
};

}  // namespace sonarra
