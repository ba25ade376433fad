#pragma once

#include "core/catalogue/song_data_model.h"
#include "engine/render/sprite.h"
#include "engine/ui/recycling_list.h"

namespace sonarra {

// Feeds a recycling list with songs, one of which may be the daily one. The rows are the list's own copy.
class SongListView : public engine::Component, public ui::RecyclingList::Source {
 public:
  const SongList& Songs() const { return m_listSongData; }
  void RefreshView();

  int GetNumberOfCells() override { return m_listItemCount; }
  float GetCellViewSize(int row) override;
  engine::Node* GetCellView(int row) override;

  // The owner fills the list. Otherwise it starts with the whole catalogue.
  bool m_isManualSetup = true;

 protected:
  static constexpr int kNoRow = -1;

  // Null when there is none, or daily songs are switched off.
  static SongRef DailySong();
  // Starts over, with no daily row. The result scene never lists the song just played.
  void TakeSongs(SongList songs);
  void RemoveSong(int songID);
  // At the end, when the list is too short for that row.
  void InsertDailySong(const SongRef& song, int row);
  virtual engine::Sprite CoverOf(int row) const = 0;

  SongList m_listSongData;
  int m_dailySongIndex = kNoRow;

 private:
  friend struct SongLayout;

  ui::RecyclingList* m_scroller = nullptr;
  engine::Template m_songCellView;
  engine::Template m_songDailyCellView;  // may stay empty
  int m_listItemCount = 0;
  float m_currentPosition = 0;
  bool m_isInit = false;
};

}  // namespace sonarra
