/*
 * Runs the two album popups. The poster asks for an album to show, plays its topic song and, when
 * tapped, closes and opens the detail popup with the same album. The detail popup lists the songs
 * and shows the offer for as long as it is open. An ad's reward comes back to OnWatchAdsSuccessed,
 * which counts it, unlocks the songs once the price is met and then brings the offer up to date.
 */
#include "home/albums/album_pop_ups.h"

#include "ads/analytics/tracking_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/popups/pop_up_auto_show_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "home/albums/album_offer.h"
#include "home/songs/ui_song_item_new_list.h"

namespace sonarra {

namespace {

void Log(const char* eventName, const ListSongAlbum& album) {
  TrackingManager::Instance().LogEvent(eventName, album.AlbumName);
}

}  // namespace

void UIPopUpAlbumDetail::SetUp(const ListSongAlbum& album) {
  m_songAlbum = album;
  m_txtAlbumName->SetText(album.AlbumName);
  // Kept as a member because the unlock after the last ad works on this same list.
  m_listSongItem = AlbumOffer::Songs(album);
  m_songList->SetUp(m_listSongItem);
  CheckShowUnlockAll();
}

void UIPopUpAlbumDetail::CheckShowUnlockAll() {
  const bool isOpen = AlbumOffer::IsOpen(m_songAlbum);
  ShowObjUnlockAlls(isOpen);
  if (isOpen) {
    m_txtAdsPrice->SetText(AlbumOffer::ProgressText(m_songAlbum));
  } else {
    // Logged each time the offer is found closed, both when the popup is set up and after a
    // reward.
    Log(TrackingEventName::POPUP_ALBUM_COMPLETED, m_songAlbum);
  }
}

void UIPopUpAlbumDetail::ShowObjUnlockAlls(bool show) {
  for (engine::Node* piece : m_objUnlockAlls) piece->SetActive(show);
}

void UIPopUpAlbumDetail::OnButtonAds() {
  AlbumOffer::WatchAd(engine::Bind(*this, &UIPopUpAlbumDetail::OnWatchAdsSuccessed));
}

void UIPopUpAlbumDetail::OnWatchAdsSuccessed() {
  // Before the price is met, only the progress text moves, say from 0/3 to 1/3. With the last ad
  // the songs are unlocked first and the list is set up again after that, so that its rows are
  // made from the new state.
  if (AlbumOffer::CountAd(m_songAlbum)) {
    ProfileManager::Instance().UnlockListSongs(m_listSongItem);
    m_songList->SetUp(m_listSongItem);
  }
  // Comes after the unlock, since the number of owned songs decides whether the offer is still
  // shown.
  CheckShowUnlockAll();
  SoundManager::Instance().PlaySongListen();
}

void UIPopUpAlbumDetail::OnButtonClose() {
  ClosePopUp();
  SoundManager::Instance().ListenLastSong(true);
}

void UIPopUpAlbumPoster::UpdateView() {
  // Cleared first, so that when there is no album to show, the last one is not left behind for
  // TrackingShowPopup to log.
  m_songAlbum.reset();
  const ListSongAlbum* album = GameManager::Instance().GetSongAlbumToShow();
  if (!album) return ClosePopUp(false);
  m_songAlbum = *album;
  m_songData = GameManager::Instance().GetSongData(album->TopicSongID);
  // A newer catalogue may have dropped the song.
  if (m_songData) StartRoutine(IEPlayTopicSong());
  m_imgPoster->SetSprite(GameDataFilePath::GetAlbumPoster(album->ID));
  m_txtAlbumName->SetText(album->AlbumName);
  m_txtSongTopicName->SetText(m_songData ? m_songData->Name : "");
}

engine::Routine UIPopUpAlbumPoster::IEPlayTopicSong() {
  co_await engine::EndOfFrame();
  SoundManager& sound = SoundManager::Instance();
  // If the topic song is already playing, it goes on instead of starting over.
  if (!sound.IsPlayingSong(m_songData->ID)) sound.LoadSongListeningKelvane(m_songData, {}, true);
}

void UIPopUpAlbumPoster::TrackingShowPopup() {
  if (m_songAlbum) Log(TrackingEventName::POPUP_ALBUM_SHOW, *m_songAlbum);
}

void UIPopUpAlbumPoster::OnButtonClose() {
  // Taken before closing, because the event below still needs the album. value() throws if no
  // album is set, so the button relies on UpdateView having found one.
  const ListSongAlbum album = m_songAlbum.value();
  ClosePopUp();
  Log(TrackingEventName::POPUP_ALBUM_CLOSE, album);
  SoundManager::Instance().ListenLastSong(true);
}

void UIPopUpAlbumPoster::OnButtonSeeIt() {
  // A copy, since closing may open the next poster.
  const ListSongAlbum album = m_songAlbum.value();
  ClosePopUp();
  Log(TrackingEventName::POPUP_ALBUM_CLICK, album);
  UIPopUpManager::Instance()
      ->CreatePopUp<UIPopUpAlbumDetail>(GameDataFilePath::UI_POPUP_ALBUM_DETAIL,
                                        {.hasBlackBG = false, .isBoardFull = true})
      .SetUp(album);
}

// Counts the poster as shown once it is really closed. The node's own active flag tells the cases
// apart: it is still set when only something above the node was switched off.
void UIPopUpAlbumPoster::OnDisable() {
  // Not closed, but going down with its scene: no place to open the next popup.
  if (GetNode().IsActiveSelf()) return;
  ProfileManager& profile = ProfileManager::Instance();
  // Raised before the save, so that the stored profile already has the new index.
  ++profile.UserData.IndexShowAlbumPoster;
  profile.SaveLocalUserData(true);
  PopUpAutoShowManager::Instance().SavePopUpState(PopUpAutoShowName::AlbumPoster);
}

}  // namespace sonarra
