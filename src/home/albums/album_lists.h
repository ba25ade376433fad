/*
 * Declares the tiles and lists through which the search board offers albums. Each list is
 * privately the source of a recycling scroller: it holds the albums by value and answers how many
 * cells there are, how large they are and what goes into them. The strip shows tiles directly,
 * while the panel hands its albums to a second list that shows them in rows. The widget and board
 * pointers start as null and are used unchecked, so they must be filled in before SetUp is called.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/catalogue/list_song_album.h"
#include "engine/ui/recycling_list.h"
#include "home/search/menu_items.h"

namespace sonarra {

class UIBoardSearch;

// An album's tile, which opens it.
class UISongAlbumItem : public engine::Component {
 public:
  void SetUp(UIBoardSearch& board, const ListSongAlbum& album);
  void OnButtonAlbumDetail();

 private:
  friend struct AlbumLayout;

  ui::Text* m_txtName = nullptr;
  ui::Image* m_imgCover = nullptr;
  UIBoardSearch* m_boardController = nullptr;
  // A copy, so that a tap opens the right album even after the list has replaced its vector.
  ListSongAlbum m_songAlbum;
};

// The first few albums, on the search menu.
class UISongAlbumSearchListHorizontal : public engine::Component, private ui::RecyclingList::Source {
 public:
  static constexpr int m_maxItemDisplay = 5;

  void SetUp(std::vector<ListSongAlbum> albums);
  void Init() { m_scroller->SetSource(*this); }
  void RefreshView(std::vector<ListSongAlbum> albums);
  void OnButtonSeeAll();

 private:
  friend struct AlbumLayout;

  // The strip may hold more albums than it shows: 3 albums give 3 cells, while 12 give 5. The size
  // is cast first because std::min needs both arguments of one type.
  int GetNumberOfCells() override { return std::min(static_cast<int>(m_listSongAlbum.size()), m_maxItemDisplay); }
  float GetCellViewSize(int /*row*/) override { return kSearchCellSize; }
  engine::Node* GetCellView(int row) override;

  UIBoardSearch* m_tabController = nullptr;
  ui::RecyclingList* m_scroller = nullptr;
  engine::Template m_cellView;
  std::vector<ListSongAlbum> m_listSongAlbum;
};

// One row of the panel of all albums.
class UISongAlbumGroupItem : public engine::Component {
 public:
  static constexpr std::size_t kCells = 2;

  void SetUp(UIBoardSearch& board, std::span<const ListSongAlbum> albums);

 private:
  friend struct AlbumLayout;

  std::array<UISongAlbumItem*, kCells> m_cells{};
};

// Cuts the flat list of albums into rows, since the scroller asks for one cell per index and a
// cell here is a whole row.
class UISongAlbumListScoller : public engine::Component, private ui::RecyclingList::Source {
 public:
  // Taken from the row's own number of tiles, because a group with more albums than tiles would
  // not show the rest.
  static constexpr std::size_t m_maxItemHorizontalDisplay = UISongAlbumGroupItem::kCells;

  void SetUp(UIBoardSearch& board, const std::vector<ListSongAlbum>& albums);
  void Init() { m_scroller->SetSource(*this); }
  void RefreshView(const std::vector<ListSongAlbum>& albums);

 private:
  friend struct AlbumLayout;

  int GetNumberOfCells() override { return static_cast<int>(m_listAlbumGroups.size()); }
  float GetCellViewSize(int /*row*/) override { return kSearchCellSize; }
  engine::Node* GetCellView(int row) override;

  ui::RecyclingList* m_scroller = nullptr;
  engine::Template m_songAlbumGroup;
  UIBoardSearch* m_boardController = nullptr;
  // One inner vector for each row. A row is created only when there is an album to put into it, so
  // none is empty, and only the last can be short.
  std::vector<std::vector<ListSongAlbum>> m_listAlbumGroups;
};

// The panel of all albums.
class UISongAlbumListTag : public engine::Component {
 public:
  void SetUp(const std::vector<ListSongAlbum>& albums) { m_albumScroller->SetUp(*m_tabController, albums); }
  void OnButtonClose();

 private:
  friend struct AlbumLayout;

  UIBoardSearch* m_tabController = nullptr;
  UISongAlbumListScoller* m_albumScroller = nullptr;
};

}  // namespace sonarra
