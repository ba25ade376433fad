/*
 * Fills the album tiles of the search board, in a short strip and in a panel with two tiles to a
 * row. A list stores its own copy of the albums and then has its scroller reload; the scroller
 * asks back for a cell by row, and GetCellView fills that cell from the copy. Taps are passed to
 * the search board, so the board pointer has to be set before the first cell is made.
 */
#include "home/albums/album_lists.h"

#include "core/config/game_data_file_path.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "home/search/ui_board_search.h"

namespace sonarra {

// A cell may have shown another album before, so the board, the album, the name and the cover are
// all written again.
void UISongAlbumItem::SetUp(UIBoardSearch& board, const ListSongAlbum& album) {
  m_boardController = &board;
  m_songAlbum = album;
  m_txtName->SetText(album.AlbumName);
  m_imgCover->SetSprite(GameDataFilePath::GetAlbumIcon(album.ID));
}

void UISongAlbumItem::OnButtonAlbumDetail() {
  SoundManager::Instance().PlayButtonSound();
  m_boardController->OpenSearchSongAlbum(m_songAlbum);
}

void UISongAlbumSearchListHorizontal::SetUp(std::vector<ListSongAlbum> albums) {
  Init();
  RefreshView(std::move(albums));
}

void UISongAlbumSearchListHorizontal::RefreshView(std::vector<ListSongAlbum> albums) {
  // Replaced before the reload, because the scroller's questions about count and content are
  // answered from this vector.
  m_listSongAlbum = std::move(albums);
  m_scroller->ReloadData();
}

engine::Node* UISongAlbumSearchListHorizontal::GetCellView(int row) {
  auto& cell = m_scroller->TakeCell<UISongAlbumItem>(m_cellView);
  cell.SetUp(*m_tabController, m_listSongAlbum[row]);
  return &cell.GetNode();
}

void UISongAlbumSearchListHorizontal::OnButtonSeeAll() {
  SoundManager::Instance().PlayButtonSound();
  m_tabController->OpenSongAlbumList();
}

void UISongAlbumGroupItem::SetUp(UIBoardSearch& board, std::span<const ListSongAlbum> albums) {
  for (std::size_t i = 0; i < m_cells.size(); ++i) {
    // A reused row may have been short or full before, so each cell is switched on or off again.
    // With one album in the row, cell 0 shows it and cell 1 is hidden, and its old content is left
    // as it was.
    m_cells[i]->SetActive(i < albums.size());
    if (i < albums.size()) m_cells[i]->SetUp(board, albums[i]);
  }
}

void UISongAlbumListScoller::SetUp(UIBoardSearch& board, const std::vector<ListSongAlbum>& albums) {
  m_boardController = &board;
  // The scroller needs its source before RefreshView makes it reload.
  Init();
  RefreshView(albums);
}

void UISongAlbumListScoller::RefreshView(const std::vector<ListSongAlbum>& albums) {
  m_listAlbumGroups.clear();
  for (std::size_t i = 0; i < albums.size(); ++i) {
    // Opens a new row at each even index, which also makes sure that back() has a row to add to.
    // Five albums give rows of 2, 2 and 1; no albums give no rows.
    if (i % m_maxItemHorizontalDisplay == 0) m_listAlbumGroups.emplace_back();
    m_listAlbumGroups.back().push_back(albums[i]);
  }
  m_scroller->ReloadData();
}

engine::Node* UISongAlbumListScoller::GetCellView(int row) {
  auto& group = m_scroller->TakeCell<UISongAlbumGroupItem>(m_songAlbumGroup);
  group.SetUp(*m_boardController, m_listAlbumGroups[row]);
  return &group.GetNode();
}

void UISongAlbumListTag::OnButtonClose() { m_tabController->CloseSongAlbumList(); }

}  // namespace sonarra
