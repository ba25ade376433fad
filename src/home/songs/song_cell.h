#pragma once

#include <array>

#include "core/catalogue/song_data_model.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sonarra {

class UIStarDisplay;

// What every cell that shows a song has in common. SongLayout builds them.
class SongCell : public engine::Component {
 public:
  enum class UISongStatus { Normal = 0, Listening = 1, Downloading = 2 };

  // Does nothing without a song. `index` is the row's number, or 0 for a cell that stands alone.
  virtual void SetUp(const SongRef& song, engine::Sprite sprDisk, int index) = 0;
  virtual void SetupFavoriteStatus() { ShowFavoriteMark(); }
  void SetupPreviewDisplay();
  const SongRef& Song() const { return m_songData; }

  virtual void OnButtonPlay();
  void OnButtonPlayAds();
  virtual void OnButtonListening();
  void OnButtonFavorite();

  // Offers a rewarded ad, after which the song is unlocked and started.
  static void UnlockByAd(const SongRef& song);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // All but the lock and the favourite button.
  void ShowSong(const SongRef& song, std::string_view name, engine::Sprite sprDisk, int index);
  void ShowFavoriteMark();
  virtual void ShowPreviewStatus();

  ui::Image* m_imgDisk = nullptr;
  ui::Text* m_txtIndex = nullptr;
  ui::Text* m_txtSongName = nullptr;
  ui::Text* m_txtAuthor = nullptr;
  ui::Image* m_btnFavorite = nullptr;
  std::array<engine::Sprite, 2> m_sprFavorite;
  UIStarDisplay* m_uiStar = nullptr;
  std::array<engine::Node*, 3> m_objListenStatus{};
  std::array<engine::Node*, 4> m_songDifficult{};

  SongRef m_songData;
  UISongStatus m_currentStatus = UISongStatus::Normal;

 private:
  friend struct SongLayout;
};

}  // namespace sonarra
