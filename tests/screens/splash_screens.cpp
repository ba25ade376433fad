/*
 * Pictures the splash screen 0.7 seconds after the game starts.
 */
#include "screens/screens.h"

namespace test {

TEST(Splash, Loading) {
  Phone phone{ForScreens()};
  phone.Wait(0.7);
  Shoot(phone, "splash");
}

}  // namespace test
