#pragma once

#include "home/songs/song_cell.h"

namespace sonarra {

class TextSlide;

// A song's row: plays it, previews it, and unlocks it by an ad or for coins.
class KX_UISongListItem : public SongCell {
 public:
  void SetUp(const SongRef& song, engine::Sprite sprDisk, int index) override;

  void OnButtonPlay() override;
  void OnBtnBuy();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void SetupInformation(const SongRef& song, engine::Sprite sprDisk, int index);
  virtual void SetupStatusSong();
  void ShowPreviewStatus() override;

 private:
  friend struct SongLayout;

  engine::Node* m_btnPlay = nullptr;
  engine::Node* m_btnPlayAds = nullptr;  // holds the buy button too
  ui::Text* m_txtPrice = nullptr;
  engine::Node* _iconLock = nullptr;
  engine::Node* _objStars = nullptr;
  engine::Node* _tagHotSong = nullptr;
  TextSlide* _textSlide = nullptr;
};

// A row that only takes up room.
class UIHomeItemEmpty : public engine::Component {};

}  // namespace sonarra
