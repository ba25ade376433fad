/*
 * Fills a song list, with the daily song in row 0 if asked, and keeps track of that song's row
 * when another is put on top.
 */
#include "home/songs/kx_ui_song_list.h"

#include "core/catalogue/game_manager.h"
#include "core/config/list_extension.h"
#include "core/storage/music_texture_store_manager.h"
#include "home/result/kx_result_controller.h"

namespace sonarra {

void KX_UISongList::Start() {
  if (!m_isManualSetup) SetUp();
}

void KX_UISongList::SetUp() { SetUp(GameManager::Instance().Music_GetListSong()); }

void KX_UISongList::SetUp(SongList listSong, KX_ResultController* resultController, bool hasDailySong,
                          bool canDuplicateDaily) {
  TakeSongs(std::move(listSong));
  m_resultController = resultController;
  if (hasDailySong) AddSongDaily(canDuplicateDaily);
  RefreshView();
}

void KX_UISongList::AddSongDaily(bool canDuplicate) {
  const SongRef song = DailySong();
  if (!song) return;
  // Otherwise the daily song would show twice, in row 0 and at its usual place.
  if (!canDuplicate) RemoveSong(song->ID);
  InsertDailySong(song, 0);
  if (m_resultController) m_resultController->AddDailySong(song);
}

void KX_UISongList::AddNewSong(SongRef song) {
  // Taken before the rows move, since the old index may then point at another song. The row is
  // found again by ID: with the daily song in row 0, a different song added on top moves it to row
  // 1.
  const SongRef daily = m_dailySongIndex == kNoRow ? nullptr : m_listSongData[m_dailySongIndex];
  RemoveSong(song->ID);
  ListExtension::Push(m_listSongData, std::move(song));
  if (daily) {
    m_dailySongIndex =
        static_cast<int>(std::ranges::find(m_listSongData, daily->ID, &SongDataModel::ID) - m_listSongData.begin());
  }
  RefreshView();
}

engine::Sprite KX_UISongList::CoverOf(int row) const {
  return Music_TextureStoreManager::Instance().GetSongCover(m_listSongData[row], row, m_isCustomSongCover);
}

}  // namespace sonarra
