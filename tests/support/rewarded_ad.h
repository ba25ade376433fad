#pragma once

#include "support/phone.h"

namespace test {

// After the tap that asks for the ad. Both go on until the game has had its result.

inline void WatchRewardedAd(Phone& phone) {
  phone.WaitFor("Collect reward");
  phone.Tap("Collect reward");
  phone.Wait(0.3);
}

inline void LeaveRewardedAd(Phone& phone) {
  phone.WaitFor("CloseAd");
  phone.Tap("CloseAd");
  phone.Wait(0.3);
}

}  // namespace test
