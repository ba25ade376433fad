#pragma once

#include <functional>
#include <optional>

#include "core/profile/user_data_model.h"
#include "support/phone.h"

namespace test {

// Songs of the shipped catalogue.
inline constexpr int kTutorialSong = 1;     // "Twinkle, Little Star"
inline constexpr int kFreeSong = 2;         // "Ode to Joy"
inline constexpr int kFirstLockedSong = 6;  // "Paper Lanterns", built in
inline constexpr int kRemoteSong = 14;      // "Habanera", locked and on the storage host only

// Saved games to start from: Phone phone{Profile::Veteran()}. Each is written before the first start, and then the
// `prepare` of the given setup runs.
struct Profile {
  // Changes the record before it is written. It runs inside the App, so it may set Prefs too.
  using Edit = std::function<void(sonarra::UserDataModel&)>;

  static constexpr char kVeteranName[] = "Robin";
  static constexpr int kVeteranStars = 17;
  static constexpr int kVeteranCoins = 1500;

  // Has played the tutorial song for two stars and owns nothing. The game starts at home, with no rate-us offer.
  static PhoneSetup AfterTutorial(const Edit& edit = {}, PhoneSetup setup = {});
  // Ten days in, has rated the game, and may battle. Has results on songs 1 to 7, and owns 6, 7 and kRemoteSong.
  static PhoneSetup Veteran(const Edit& edit = {}, PhoneSetup setup = {});
};

// What is on the disk of the current phone; nothing when there is no readable profile.
std::optional<sonarra::UserDataModel> StoredProfile();

}  // namespace test
