/*
 * Prepares phones that draw and saves their pictures, with size and folder taken from the
 * environment.
 */
#include "screens/screens.h"

#include <cstdio>
#include <cstdlib>

namespace test {

PhoneSetup ForScreens(PhoneSetup setup) {
  constexpr int kNotch = 110;
  if (const char* size = std::getenv("SONARRA_SCREEN_SIZE")) std::sscanf(size, "%dx%d", &setup.size.x, &setup.size.y);
  // A screen of 1080x2400 has the notch, as 2400 exceeds 2160; one of 1080x1920 has none.
  setup.notch = setup.size.y > 2 * setup.size.x ? kNotch : 0;
  setup.render = true;
  return setup;
}

void Shoot(Phone& phone, const std::string& name) {
  const char* folder = std::getenv("SONARRA_SCREEN_DIR");
  phone.SavePicture(std::string(folder ? folder : ".") + "/" + name + ".png");
}

}  // namespace test
