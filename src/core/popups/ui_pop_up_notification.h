/*
 * Shows a title and a text, and on closing hands over to the caller's action, which is cleared
 * before it runs so it can't run twice.
 */
#pragma once

#include <functional>
#include <string_view>

#include "core/popups/ui_pop_up.h"

namespace sonarra {

class UIPopUpNotification : public UIPopUp {
 public:
  void SetUp(std::string_view title, std::string_view description, std::function<void()> action);
  void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

  std::function<void()> OnButtonConfirmed;

 private:
  friend struct NotificationLayout;

  ui::Text* m_txtTitle = nullptr;
  ui::Text* m_txtDescription = nullptr;
};

}  // namespace sonarra
