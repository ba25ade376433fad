#include "home/songs/ui_song_list_item_daily_free.h"

#include <fmt/core.h>

#include "ads/analytics/tracking_manager.h"
#include "core/catalogue/game_manager.h"
#include "engine/frame_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "home/shell/ui_menu_home_controller.h"

namespace sonarra {

void UISongListItemDailyFree::SetUp(const SongRef& song, engine::Sprite sprDisk, int index) {
  if (!song) return;
  SetupInformation(song, sprDisk, index);
  ShowFavoriteMark();
  const engine::DateTime now = engine::DateTime::Now();
  m_timeRemaining = now.Date().AddDays(1).AddSeconds(-1) - now;
  CountDown();
}

void UISongListItemDailyFree::SetupFavoriteStatus() {
  m_btnFavorite->Parent().SetActive(UIMenuHomeController::IsTabSearchEnable);
  ShowFavoriteMark();
}

void UISongListItemDailyFree::Update() {
  m_countTimeUpdate += engine::Time::Delta();
  if (m_countTimeUpdate < UPDATE_TIME_STEP) return;
  m_countTimeUpdate = 0;
  CountDown();
}

void UISongListItemDailyFree::CountDown() {
  engine::TimeSpan& left = m_timeRemaining;
  left.seconds = std::max(0.0, left.seconds - m_timeSpanOneSecond.seconds);
  m_txtTime->SetText(fmt::format(STRING_COUNTDOWN_FORMAT, left.Hours(), left.Minutes(), left.Seconds()));
}

void UISongListItemDailyFree::OnButtonPlay() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().PlaySongWithMode(m_songData, TrackingManager::SONG_TYPE_DAILY);
  TrackingManager::Instance().LogEvent(TrackingEventName::SONG_START_DAILY_FREE);
}

}  // namespace sonarra
