#pragma once

#include <optional>
#include <string>

#include "core/catalogue/list_song_album.h"
#include "engine/fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "home/search/song_search_type.h"

namespace sonarra {

class KX_UISongList;
class UIBoardSearch;

// The songs whose name or author holds what has been typed.
class UISongListSearchName : public engine::Component {
 public:
  void SearchSong(const std::string& text);
  void RestoreLastScreen(const std::string& text) { SearchSong(text); }
  void RefreshView();

 protected:
  void OnEnable() override { SearchSong({}); }

 private:
  friend struct SearchLayout;

  KX_UISongList* m_songList = nullptr;
  engine::Node* m_objPrompt = nullptr;
  engine::Node* m_objNoMatch = nullptr;
  std::string m_currentNameSearch;
  SongList m_listSongItem;
};

// The songs of a list type, a difficulty or an album.
class UISongListTag : public engine::Component {
 public:
  void SearchSong(SongSearchType type);
  void SearchSong(SongDifficult difficulty);
  void OnButtonClose();

  void SearchSongAlbum(const ListSongAlbum& album, engine::Sprite cover);
  void CheckShowBtnUnlockAllSongs(const ListSongAlbum& album);
  void OnButtonUnlockAllSong();
  void OnWatchAdsSuccessed(const ListSongAlbum& album);
  void OnUserUnlockASong();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct SearchLayout;

  void ShowSongs(SongList songs);

  UIBoardSearch* m_tabController = nullptr;
  KX_UISongList* m_songList = nullptr;
  ui::Text* m_txtTitle = nullptr;
  ui::Image* m_imgAlbumCover = nullptr;  // its parent is the frame, which holds the offer too
  engine::Node* m_btnUnlockAllSong = nullptr;
  ui::Text* m_txtAdsPrice = nullptr;
  engine::Node* m_objEmpty = nullptr;
  SongList m_listSongItem;
  std::optional<ListSongAlbum> m_currentAlbum;
};

}  // namespace sonarra
