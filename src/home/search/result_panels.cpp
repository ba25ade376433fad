/*
 * Fills the two song panels of the search board: one follows the typed text, the other shows a
 * list type, a difficulty or an album. Each search hands its list to KX_UISongList and switches
 * the notes by whether that list is empty. Albums add an offer to unlock their songs by ads.
 * m_currentAlbum holds the album the offer belongs to and is dropped when the panel is hidden, so
 * an album has to be searched again after that.
 */
#include "home/search/result_panels.h"

#include "ads/analytics/tracking_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "home/albums/album_offer.h"
#include "home/search/ui_board_search.h"
#include "home/songs/kx_ui_song_list.h"

namespace sonarra {

void UISongListSearchName::SearchSong(const std::string& text) {
  m_currentNameSearch = text;
  m_listSongItem = GameManager::Instance().Music_SearchSong(text);
  RefreshView();
}

// Empty text shows the prompt, text without a hit shows the no-match note, and text with hits
// shows neither.
void UISongListSearchName::RefreshView() {
  m_songList->SetUp(m_listSongItem);
  m_objPrompt->SetActive(m_currentNameSearch.empty());
  m_objNoMatch->SetActive(!m_currentNameSearch.empty() && m_listSongItem.empty());
}

void UISongListTag::OnEnable() {
  RegisterListener(*this, TonkaraEventID::UserUnlockASong, &UISongListTag::OnUserUnlockASong);
}

void UISongListTag::OnDisable() {
  RemoveListener(*this, TonkaraEventID::UserUnlockASong, &UISongListTag::OnUserUnlockASong);
  m_currentAlbum.reset();
}

void UISongListTag::ShowSongs(SongList songs) {
  m_listSongItem = std::move(songs);
  m_songList->SetUp(m_listSongItem);
  m_objEmpty->SetActive(m_listSongItem.empty());
}

void UISongListTag::SearchSong(SongSearchType type) {
  if (!TitleOf(type).empty()) m_txtTitle->SetText(TitleOf(type));
  m_imgAlbumCover->Parent().SetActive(false);
  ShowSongs(SongsOf(type));
}

void UISongListTag::SearchSong(SongDifficult difficulty) {
  m_txtTitle->SetText(NameOf(difficulty));
  m_imgAlbumCover->Parent().SetActive(false);
  ShowSongs(GameManager::Instance().Music_SearchSong(difficulty));
}

void UISongListTag::OnButtonClose() { m_tabController->CloseSearchTag(); }

void UISongListTag::SearchSongAlbum(const ListSongAlbum& album, engine::Sprite cover) {
  m_txtTitle->SetText(album.AlbumName);
  m_imgAlbumCover->SetSprite(cover);
  m_imgAlbumCover->Parent().SetActive(true);
  ShowSongs(AlbumOffer::Songs(album));
  CheckShowBtnUnlockAllSongs(album);
}

void UISongListTag::CheckShowBtnUnlockAllSongs(const ListSongAlbum& album) {
  // OnUserUnlockASong passes *m_currentAlbum itself; the optional already holds a value then and
  // assigns in place, so album stays valid.
  m_currentAlbum = album;
  const bool isOpen = AlbumOffer::IsOpen(album);
  if (isOpen) m_txtAdsPrice->SetText(AlbumOffer::ProgressText(album));
  m_btnUnlockAllSong->SetActive(isOpen);
}

void UISongListTag::OnButtonUnlockAllSong() {
  if (!m_currentAlbum) return;
  // The album is captured by value, because m_currentAlbum may be reset or replaced before the ad
  // ends.
  AlbumOffer::WatchAd(engine::Bind(*this, [this, album = *m_currentAlbum] { OnWatchAdsSuccessed(album); }));
}

void UISongListTag::OnWatchAdsSuccessed(const ListSongAlbum& album) {
  // One ad may be only part of the price. The songs are unlocked when CountAd reports the album as
  // paid for, even if another panel is on show by now.
  const bool isPaidFor = AlbumOffer::CountAd(album);
  if (isPaidFor) {
    TrackingManager::Instance().LogEvent(TrackingEventName::ALBUM_UNLOCK_ADS_COMPLETED, album.AlbumName);
    ProfileManager::Instance().UnlockListSongs(AlbumOffer::Songs(album));
  }
  // The player may have moved on while the ad was loading.
  if (m_currentAlbum && m_currentAlbum->ID == album.ID) {
    if (isPaidFor) ShowSongs(AlbumOffer::Songs(album));
    CheckShowBtnUnlockAllSongs(album);
  }
  SoundManager::Instance().PlaySongListen();
}

void UISongListTag::OnUserUnlockASong() {
  if (m_currentAlbum) CheckShowBtnUnlockAllSongs(*m_currentAlbum);
}

}  // namespace sonarra
