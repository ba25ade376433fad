#include "home/songs/ui_song_item_new.h"

#include "core/profile/profile_manager.h"
#include "engine/ui/image.h"
#include "gameplay/sound/sound_manager.h"
#include "home/shell/ui_menu_home_controller.h"

namespace sonarra {

void UISongItemNew::SetUp(const SongRef& song, engine::Sprite sprDisk, int index) {
  if (!song) return;
  ShowSong(song, song->Name, sprDisk, index);
  if (sprDisk) m_imgDisk->SetNativeSize();
  SetupFavoriteStatus();
}

void UISongItemNew::SetupFavoriteStatus() {
  m_btnFavorite->Parent().SetActive(UIMenuHomeController::IsTabSearchEnable &&
                                    ProfileManager::Instance().IsOwnedSongPremium(m_songData));
  ShowFavoriteMark();
}

void UISongItemNew::OnButtonListening() {
  if (!m_songData) return;
  SoundManager& sound = SoundManager::Instance();
  sound.PlayButtonSound();
  sound.IsPlayingSong(m_songData->ID) ? sound.StopSongListening() : sound.LoadSongListeningKelvane(m_songData);
  SetupPreviewDisplay();
}

}  // namespace sonarra
