#pragma once

#include "home/songs/song_list_view.h"

namespace sonarra {

class KX_ResultController;

// The song list of the result screen and the search.
class KX_UISongList : public SongListView {
 public:
  // The whole catalogue.
  void SetUp();
  // The result screen, which may be null, is told of the daily song.
  void SetUp(SongList listSong, KX_ResultController* resultController = nullptr, bool hasDailySong = false,
             bool canDuplicateDaily = false);
  // Moves or adds the song to the top.
  void AddNewSong(SongRef song);

 protected:
  void Start() override;
  engine::Sprite CoverOf(int row) const override;

 private:
  void AddSongDaily(bool canDuplicate);

  static constexpr bool m_isCustomSongCover = true;
  KX_ResultController* m_resultController = nullptr;
};

}  // namespace sonarra
