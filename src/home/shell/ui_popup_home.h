#pragma once

#include "core/catalogue/song_data_model.h"
#include "engine/scene/component.h"

namespace sonarra {

class TextSlide;

// The featured card: the next song that the player doesn't own.
class UISongInfo : public engine::Component {
 public:
  void OnBtnPlaySong();
  void OnBtnPlaySongAds();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct HomeLayout;

  engine::Routine IEShowSong();
  void SetupButtons();

  TextSlide* _nameSong = nullptr;
  ui::Text* _nameStill = nullptr;  // stands in for the marquee when the name fits
  ui::Text* _nameAuthor = nullptr;
  engine::Node* _btnPlay = nullptr;
  engine::Node* _btnPlayAds = nullptr;
  engine::Node* _hitOfTheWeek = nullptr;
  ui::Image* _songImg = nullptr;
  SongRef _curSong;
};

// The Home tab: the featured card over the song list.
class UIPopupHome : public engine::Component {
 public:
  // The list's upper offset when it has the card's place too.
  static constexpr float kListTopWithoutCard = 529;

  UIPopupHome(UISongInfo& card, engine::Node& list) : _songHitOfTheWeek(card), _rectListSong(list) {}

 protected:
  void OnEnable() override;

 private:
  UISongInfo& _songHitOfTheWeek;
  engine::Node& _rectListSong;
};

}  // namespace sonarra
