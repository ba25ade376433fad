/*
 * Opens battle popups through UIPopUpManager and defines the battle's fixed notices. A notice is a
 * constant bundle of texts and flags, and Show adds the callbacks when it is displayed.
 */
#pragma once

#include <functional>
#include <string_view>

#include "battle/pvp_constant.h"
#include "core/popups/ui_pop_up_manager.h"

namespace sonarra {

// The battle's popups bring their own backdrop and their own way of appearing.
template <class T>
T& OpenBattlePopUp(std::string_view path) {
  return UIPopUpManager::Instance()->CreatePopUp<T>(path, {.hasBlackBG = false});
}

// Holds bare pointers, so the texts must outlive the notice. The constants below fill the fields
// by position, with the two flags last.
struct BattleNotice {
  const char* title;
  const char* message;
  const char* button;
  bool isButtonPurple = true;
  bool isReduel = false;

  void Show(std::function<void()> confirm = {}, std::function<void()> refuse = {}) const {
    // The manager takes refuse before confirm, the reverse of Show. Both have the same type, so a
    // swap would compile unnoticed.
    UIPopUpManager::Instance()->CreatePopUpPvPNotification(title, message, button, isButtonPurple, isReduel,
                                                           std::move(refuse), std::move(confirm));
  }
};

namespace notices {

using C = PvPConstant;
inline constexpr BattleNotice kNoInternet{C::NO_INTERNET_TITLE, C::NO_INTERNET_MSG, C::NO_INTERNET_BUTTON, false};
inline constexpr BattleNotice kMatchingFailed{C::MATCHING_FAIL_TITLE, C::MATCHING_FAIL_MSG, C::MATCHING_FAIL_BUTTON};
inline constexpr BattleNotice kConnectionLost{C::LOST_CONNECTION_TITLE, C::LOST_CONNECTION_MSG,
                                              C::LOST_CONNECTION_BUTTON};
// The one notice with isReduel set; the false before it is isButtonPurple.
inline constexpr BattleNotice kReduelOffer{C::REDUEL_CONFIRM_TITLE, C::REDUEL_CONFIRM_MSG, C::REDUEL_CONFIRM_BUTTON,
                                           false, true};
inline constexpr BattleNotice kReduelFailed{C::REDUEL_FAIL_TITLE, C::REDUEL_FAIL_MSG, C::REDUEL_FAIL_BUTTON};
inline constexpr BattleNotice kRematchNow{C::REMATCH_NOW_TITLE, C::REMATCH_NOW_MSG, C::REMATCH_NOW_BUTTON};

}  // namespace notices

}  // namespace sonarra
