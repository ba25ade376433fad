#include "home/songs/ui_song_item_new_list.h"

#include "core/catalogue/game_manager.h"
#include "home/songs/ui_song_texture_store.h"

namespace sonarra {

void UISongItemNewList::Start() {
  if (!m_isManualSetup) SetUp();
}

void UISongItemNewList::SetUp() { SetUp(GameManager::Instance().Music_GetListSong()); }

void UISongItemNewList::SetUp(SongList listSong, bool hasDailySong) {
  TakeSongs(std::move(listSong));
  if (const SongRef daily = hasDailySong ? DailySong() : nullptr) InsertDailySong(daily, 0);
  RefreshView();
}

engine::Sprite UISongItemNewList::CoverOf(int row) const {
  return m_textureSong->GetSprite(m_listSongData[row], row, m_isCustomSongCover);
}

}  // namespace sonarra
