#pragma once

#include "core/catalogue/song_data_model.h"
#include "support/profiles.h"

namespace test {

// How a run ended.
struct Outcome {
  int song = kFreeSong;
  int awards = 2;  // three stars, then three crowns
  int score = 372;
  // The run's own interstitial was shown, so the chest follows at once.
  bool afterAd = false;
};

// For the veteran, so that the result screen suggests a locked song.
inline void OwnOnlyPlayedSongs(sonarra::UserDataModel& user) { std::erase(user.ListSongOwned, kRemoteSong); }

// A phone that has reached the home screen.
class HomePhone : public Phone {
 public:
  explicit HomePhone(PhoneSetup setup = Profile::Veteran());

  // Opens the result screen as the end of such a run does, without the playing.
  void FinishRun(const Outcome& outcome = {});
  // Waits for the game scene, and gives the id of its song.
  int StartedSong();

  sonarra::SongRef Song(int id);
  bool Owns(int id);
  int Coins();
  // Keeps only the catalogue's first songs.
  void CutCatalogue(std::size_t songs);
  // Makes it today's free song, for the scenes that start from now on.
  void SetDailySong(int id);
  void ReloadHome();
};

}  // namespace test
