/*
 * Fills the featured card and removes it from the Home tab when the remote config turns it off.
 * Enabling the card starts a routine that picks a song, writes its texts and cover, and sets the
 * buttons. An unlock event repeats only the button step, so the song stays while its button
 * changes.
 */
#include "home/shell/ui_popup_home.h"

#include "core/catalogue/game_manager.h"
#include "core/catalogue/hit_of_the_week_config.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "core/widgets/text_widgets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/songs/song_cell.h"
#include "home/songs/ui_home_song_list.h"

namespace sonarra {

void UISongInfo::OnEnable() {
  RegisterListener(*this, TonkaraEventID::UserUnlockASong, &UISongInfo::SetupButtons);
  StartRoutine(IEShowSong());
}

void UISongInfo::OnDisable() { RemoveListener(*this, TonkaraEventID::UserUnlockASong, &UISongInfo::SetupButtons); }

engine::Routine UISongInfo::IEShowSong() {
  // By then the list has started, and placed the daily song.
  co_await engine::EndOfFrame();
  co_await engine::Until([] { return HitOfTheWeekConfig::Instance() != nullptr; });
  _curSong = GameManager::Instance().GetRandomSongLock();
  // With no song to offer, the card hides itself and its texts are left alone.
  if (!_curSong) co_return SetActive(false);

  _nameStill->SetText(_curSong->Name);
  // A name that fits is shown by the still text and the marquee is stopped; a longer one is left
  // to the marquee.
  const bool fits = _nameStill->PreferredWidth() <= _nameStill->GetNode().Size().x;
  _nameStill->SetActive(fits);
  if (_nameSong->TextValue() != _curSong->Name) _nameSong->StartRun(_curSong->Name);
  if (fits) _nameSong->StopRun();
  _nameAuthor->SetText(_curSong->Author);
  _hitOfTheWeek->SetActive(_curSong->isHitOfTheWeek);
  SetupButtons();
  _songImg->SetSprite(Music_TextureStoreManager::Instance().GetSongCover(_curSong, _curSong->BackgroundID, true));
}

void UISongInfo::SetupButtons() {
  // The listener is registered before the routine has picked a song, so an unlock event can come
  // first.
  if (!_curSong) return;
  const bool isFree =
      ProfileManager::Instance().IsOwnSong(_curSong) || _curSong->ID == *UIHomeSongList::IdSongDailyFree;
  _btnPlay->SetActive(isFree);
  _btnPlayAds->SetActive(!isFree);
}

void UISongInfo::OnBtnPlaySong() { GameManager::Instance().PlaySongWithMode(_curSong); }

void UISongInfo::OnBtnPlaySongAds() { SongCell::UnlockByAd(_curSong); }

void UIPopupHome::OnEnable() {
  if (!GameManager::Instance().RemoteConfigData().IsTurnOffHitOffTheWeek) return;
  _songHitOfTheWeek.SetActive(false);
  _rectListSong.SetOffsetMax({_rectListSong.OffsetMin().x, kListTopWithoutCard});
}

}  // namespace sonarra
