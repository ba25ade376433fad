#pragma once

#include "core/catalogue/song_data_model.h"
#include "engine/scene/component.h"

namespace sonarra {

class KX_UISongList;
class KX_UISongListItem;
class UIBannerAutoResize;
class UISongInformation;

// Closes a run: records it, offers the next song, and after an interstitial hands out the chest and the daily reward.
class KX_ResultController : public engine::Component {
 public:
  // For the list, the chest and the seven-day reward.
  void AddDailySong(const SongRef& song);
  void UpdateListSong(const SongRef& song);
  void CloseFreeSong();
  void OnclaimSongDailyReward(const SongRef& song);

  void OnButtonReplay();
  void OnButtonNextSong();
  void OnButtonHome();

 protected:
  void Start() override;

 private:
  friend struct ResultLayout;

  void CheckStatusTutorialReward();
  void SetupBanner();
  void SetupScene();
  void SetupListSong();
  void SaveSongResult();
  void TakeAwards(int awards);
  void CheckBestScore();
  void CheckDailyFreeSong();
  bool CheckDailySong() const;
  void SetupTutorialRewardScene();
  void SetUpSongJustPlayed();
  void SetupButtonNext();
  bool IsNextSongFree() const;
  // Plays the button sound, unless an interstitial is on its way.
  bool AcceptTap() const;

  void WaitShowAds();
  void ActionAfterInterstitialAds();
  void FreeGiftAfterInterstitial();
  void DisplayStarAfterCloseFreeSong();
  void ShowDaily();

  UISongInformation* m_songInformation = nullptr;
  UIBannerAutoResize* m_uiBanner = nullptr;
  KX_UISongList* m_songList = nullptr;
  engine::Template m_popupFreeSong;
  engine::Node* m_btnHome = nullptr;
  engine::Node* m_btnReplay = nullptr;
  engine::Node* m_btnNext = nullptr;
  engine::Node* m_btnNextAds = nullptr;
  KX_UISongListItem* m_nextSongItem = nullptr;
  engine::Node* _mainUI = nullptr;
  ui::Text* m_txtCoin = nullptr;

  SongRef m_curSong;
  SongList listSongResult;
  SongRef m_nextSong;
  int m_dailySongId = -1;
  SongRef m_nextSongAds;  // the chest's song
  bool m_isWaitInterstitialAds = false;
  bool m_wasShowAds = false;
  bool m_isShowingFreeSong = false;
};

}  // namespace sonarra
