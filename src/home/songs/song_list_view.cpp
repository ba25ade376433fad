#include "home/songs/song_list_view.h"

#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_config.h"
#include "home/songs/kx_ui_song_list_item.h"

namespace sonarra {

namespace {

constexpr float kDailyRowHeight = 328;

}  // namespace

void SongListView::RefreshView() {
  if (!std::exchange(m_isInit, true)) m_scroller->SetSource(*this);
  m_listItemCount = static_cast<int>(m_listSongData.size());
  m_scroller->ReloadData(m_currentPosition);
}

float SongListView::GetCellViewSize(int row) {
  return row == m_dailySongIndex ? kDailyRowHeight : GameConfig::UI_SONG_SIZE;
}

engine::Node* SongListView::GetCellView(int row) {
  if (row < 0 || row >= m_listItemCount) return nullptr;
  const bool isDaily = row == m_dailySongIndex && m_songDailyCellView;
  auto& cell = m_scroller->TakeCell<KX_UISongListItem>(isDaily ? m_songDailyCellView : m_songCellView);
  cell.SetUp(m_listSongData[row], CoverOf(row), row + 1);
  return &cell.GetNode();
}

SongRef SongListView::DailySong() {
  const GameManager& game = GameManager::Instance();
  return game.UI_EnableSongDaily ? game.GetSongData(game.Music_GetRandomDailySong()) : nullptr;
}

void SongListView::TakeSongs(SongList songs) {
  m_listSongData = std::move(songs);
  m_dailySongIndex = kNoRow;
  const SongRef& played = GameManager::Instance().CurrentSong;
  if (played && ZBSceneManager::CurrentScene() == SceneID::GameResult) RemoveSong(played->ID);
}

void SongListView::RemoveSong(int songID) {
  std::erase_if(m_listSongData, [songID](const SongRef& song) { return song->ID == songID; });
}

void SongListView::InsertDailySong(const SongRef& song, int row) {
  m_dailySongIndex = std::min(row, static_cast<int>(m_listSongData.size()));
  m_listSongData.insert(m_listSongData.begin() + m_dailySongIndex, song);
}

}  // namespace sonarra
