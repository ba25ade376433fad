#pragma once

#include "home/songs/song_list_view.h"

namespace sonarra {

class UISongTextureStore;

// The songs of an album, in lower rows.
class UISongItemNewList : public SongListView {
 public:
  // The whole catalogue.
  void SetUp();
  void SetUp(SongList listSong, bool hasDailySong = false);

  float GetCellViewSize(int /*row*/) override { return kRowHeight; }

 protected:
  void Start() override;
  engine::Sprite CoverOf(int row) const override;

 private:
  friend struct SongLayout;

  static constexpr float kRowHeight = 231.3f;
  static constexpr bool m_isCustomSongCover = false;
  UISongTextureStore* m_textureSong = nullptr;
};

}  // namespace sonarra
