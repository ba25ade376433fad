#pragma once

#include <optional>
#include <vector>

#include "core/catalogue/list_song_album.h"
#include "core/catalogue/song_data_model.h"
#include "core/popups/ui_pop_up.h"

namespace sonarra {

class UISongItemNewList;

// An album's songs and its offer, reached from its poster.
class UIPopUpAlbumDetail : public UIPopUp {
 public:
  void SetUp(const ListSongAlbum& album);
  void CheckShowUnlockAll();
  void ShowObjUnlockAlls(bool show);
  void OnButtonAds();
  void OnWatchAdsSuccessed();
  void OnButtonClose();

 private:
  friend struct AlbumLayout;

  ui::Text* m_txtAlbumName = nullptr;
  UISongItemNewList* m_songList = nullptr;
  std::vector<engine::Node*> m_objUnlockAlls;
  ui::Text* m_txtAdsPrice = nullptr;
  ListSongAlbum m_songAlbum;
  SongList m_listSongItem;
};

// Advertises the albums that are not wholly owned, a different one each time, to the sound of its topic song.
class UIPopUpAlbumPoster : public UIPopUp {
 public:
  void UpdateView() override;
  void TrackingShowPopup() override;
  void OnButtonClose();
  void OnButtonSeeIt();

 protected:
  void OnDisable() override;

 private:
  friend struct AlbumLayout;

  engine::Routine IEPlayTopicSong();

  ui::Image* m_imgPoster = nullptr;
  ui::Text* m_txtAlbumName = nullptr;
  ui::Text* m_txtSongTopicName = nullptr;
  std::optional<ListSongAlbum> m_songAlbum;
  SongRef m_songData;
};

}  // namespace sonarra
