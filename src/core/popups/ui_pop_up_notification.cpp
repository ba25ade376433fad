#include "core/popups/ui_pop_up_notification.h"

#include "engine/ui/text.h"

namespace sonarra {

void UIPopUpNotification::SetUp(std::string_view title, std::string_view description, std::function<void()> action) {
  m_txtTitle->SetText(title);
  m_txtDescription->SetText(description);
  OnButtonConfirmed = std::move(action);
}

void UIPopUpNotification::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
  UIPopUp::ClosePopUp(hasSound, false);
  // Taken first, as it may open this popup again with another action.
  if (const auto action = std::exchange(OnButtonConfirmed, {})) action();
}

}  // namespace sonarra
