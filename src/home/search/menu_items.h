#pragma once

#include <array>
#include <string>

#include "engine/fwd.h"
#include "engine/render/sprite.h"
#include "engine/ui/recycling_list.h"
#include "home/search/song_search_type.h"

namespace sonarra {

class UIBoardSearch;
class UIStarDisplay;

// The length of a song's or an album's tile along its list.
inline constexpr float kSearchCellSize = 362;

// A song's tile in a row of the search menu.
class UISongSearchItem : public engine::Component {
 public:
  void SetUp(SongRef song, engine::Sprite sprite, std::string_view location);
  void SetBackground(engine::Sprite sprite);
  void SetupAdsStatus();
  void PlaySong();
  void OnButtonPlay();

 private:
  friend struct SearchMenuLayout;

  ui::Text* m_txtName = nullptr;
  ui::Image* m_imgDisk = nullptr;
  engine::Node* m_imgAds = nullptr;
  UIStarDisplay* m_starDisplay = nullptr;
  SongRef m_songData;
  std::string m_location;
};

// The first few songs of a list type, brought up to date whenever it is shown.
class UISongSearchListHorizontal : public engine::Component, private ui::RecyclingList::Source {
 public:
  static constexpr int m_maxItemDisplay = 5;

  void Init() { m_scroller->SetSource(*this); }
  void RefreshView();
  // Songs still to unlock come first.
  void SortSongByAds();
  void OnButtonSeeAll();

 protected:
  void OnEnable() override;

 private:
  friend struct SearchMenuLayout;

  int GetNumberOfCells() override { return m_listSongCount; }
  float GetCellViewSize(int /*row*/) override { return kSearchCellSize; }
  engine::Node* GetCellView(int row) override;

  UIBoardSearch* m_tabController = nullptr;
  ui::RecyclingList* m_scroller = nullptr;
  engine::Template m_cellView;
  SongSearchType m_songSearchType = SongSearchType::None;
  engine::Node* m_btnSeeAll = nullptr;
  engine::Node* m_objEmptyItem = nullptr;
  int m_listSongCount = 0;
  SongList m_listSongData;
};

// A menu button that opens a list type or a difficulty.
class UISongSearchTypeItem : public engine::Component {
 public:
  void OnButtonChangeSearchType();
  void OnButtonChangeSearchDifficult();

 private:
  friend struct SearchMenuLayout;

  UIBoardSearch* m_boardController = nullptr;
  SongSearchType m_searchType = SongSearchType::None;
  SongDifficult m_difficult = SongDifficult::Easy;
};

// A genre's chip. It only marks itself: no search reads it.
class UISearchTagItem : public engine::Component {
 public:
  void ChangeStatus(bool selected);
  void ChangeStatus();

 private:
  friend struct SearchMenuLayout;

  ui::Image* m_imgStatus = nullptr;
  std::array<engine::Sprite, 2> m_sprStatus;  // unselected, selected
  engine::Node* m_objSelected = nullptr;
  bool m_isSelected = false;
};

}  // namespace sonarra
