#pragma once

#include "engine/data/date_time.h"
#include "home/songs/kx_ui_song_list_item.h"

namespace sonarra {

// The row of the song that is free today, with a countdown to midnight.
class UISongListItemDailyFree : public KX_UISongListItem {
 public:
  static constexpr char STRING_COUNTDOWN_FORMAT[] = "Refresh in: {:02}:{:02}:{:02}";
  static constexpr float UPDATE_TIME_STEP = 1;

  void SetUp(const SongRef& song, engine::Sprite sprDisk, int index) override;
  void SetupFavoriteStatus() override;
  // Plays the song without unlocking it.
  void OnButtonPlay() override;

 protected:
  void Update() override;
  // It is never locked.
  void SetupStatusSong() override {}

 private:
  friend struct SongLayout;

  void CountDown();

  static constexpr engine::TimeSpan m_timeSpanOneSecond{1};
  ui::Text* m_txtTime = nullptr;
  engine::TimeSpan m_timeRemaining;
  float m_countTimeUpdate = 0;
};

}  // namespace sonarra
