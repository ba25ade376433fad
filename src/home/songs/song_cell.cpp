/*
 * Gives song cells their common behaviour: showing a song, following its preview and favourite
 * state, and playing or unlocking it. ShowSong stores the song, and later refreshes read it back,
 * so an event that reaches an empty cell does nothing. The preview state is worked out from
 * SoundManager at each refresh, then shown by ShowPreviewStatus, which a subclass can extend.
 * Changes made in one cell are posted as events so that other enabled cells refresh too.
 */
#include "home/songs/song_cell.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "core/widgets/kit.h"
#include "gameplay/sound/sound_manager.h"
#include "home/songs/ui_star_display.h"

namespace sonarra {

namespace {

// The chosen value is used as an index, so the nodes must be in the enum's order: Downloading,
// which is 2, shows nodes[2] and hides the rest. A value outside the array hides them all.
void ShowOnly(const auto& nodes, auto chosen) {
  for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(i == static_cast<std::size_t>(chosen));
}

}  // namespace

// Each registration needs its match in OnDisable.
void SongCell::OnEnable() {
  RegisterListener(*this, TonkaraEventID::UpdateSongPreview, &SongCell::SetupPreviewDisplay);
  RegisterListener(*this, ZBEventID::LoadSongMP3Success, &SongCell::SetupPreviewDisplay);
  RegisterListener(*this, ZBEventID::LoadSongFailed, &SongCell::SetupPreviewDisplay);
  RegisterListener(*this, ZBEventID::ListSongRefresh, &SongCell::ShowFavoriteMark);
}

void SongCell::OnDisable() {
  RemoveListener(*this, TonkaraEventID::UpdateSongPreview, &SongCell::SetupPreviewDisplay);
  RemoveListener(*this, ZBEventID::LoadSongMP3Success, &SongCell::SetupPreviewDisplay);
  RemoveListener(*this, ZBEventID::LoadSongFailed, &SongCell::SetupPreviewDisplay);
  RemoveListener(*this, ZBEventID::ListSongRefresh, &SongCell::ShowFavoriteMark);
}

void SongCell::ShowSong(const SongRef& song, std::string_view name, engine::Sprite sprDisk, int index) {
  // Has to be set before SetupPreviewDisplay below, which reads it.
  m_songData = song;
  m_txtSongName->SetText(name);
  m_txtAuthor->SetText(song->Author);
  m_txtIndex->SetText(std::to_string(index));
  // The parent is the badge behind the number, so index 0 hides both.
  m_txtIndex->Parent().SetActive(index > 0);
  m_uiStar->DisplaySongStar(song->ID);
  ShowOnly(m_songDifficult, song->Difficult);
  m_imgDisk->SetSprite(sprDisk);
  SetupPreviewDisplay();
}

void SongCell::ShowFavoriteMark() {
  if (!m_songData) return;
  const bool isFavorite = ProfileManager::Instance().IsFavoritedSong(m_songData->ID);
  // The bool is the index: false takes the outlined heart and true the filled one, as
  // SongLayout::Marks stores them.
  m_btnFavorite->SetSprite(m_sprFavorite[isFavorite]);
  m_btnFavorite->SetColor(isFavorite ? style::kPink : style::kQuietText);
}

void SongCell::SetupPreviewDisplay() {
  if (!m_songData) return;
  const SoundManager& sound = SoundManager::Instance();
  m_currentStatus = sound.IsListeningSong(m_songData->ID) ? UISongStatus::Listening : UISongStatus::Normal;
  // Comes last so that downloading wins if the song also counts as being listened to.
  if (sound.IsDownloadSong(m_songData->ID)) m_currentStatus = UISongStatus::Downloading;
  ShowPreviewStatus();
}

void SongCell::ShowPreviewStatus() { ShowOnly(m_objListenStatus, m_currentStatus); }

void SongCell::OnButtonPlay() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().PlaySongWithMode(m_songData);
}

void SongCell::OnButtonPlayAds() { UnlockByAd(m_songData); }

void SongCell::UnlockByAd(const SongRef& song) {
  if (!song) return;
  AdsManager& ads = AdsManager::Instance();
  // The music stops only when a video is ready to play. Without one it goes on, though the unlock
  // is still requested.
  if (ads.HasVideoRewawrded()) SoundManager::Instance().StopSong();
  ads.UnlockSong(song, AdsManager::UNLOCK_SONG, TrackingManager::SONG_TYPE_ADS);
}

void SongCell::OnButtonListening() {
  SoundManager::Instance().PlayButtonSound();
  SoundManager::Instance().LoadSongPreviewKelvane(m_songData);
  // To every cell: the one that was playing has to stop showing it, too.
  PostEvent(TonkaraEventID::UpdateSongPreview);
}

void SongCell::OnButtonFavorite() {
  SoundManager::Instance().PlayButtonSound();
  ProfileManager::Instance().ChangeSongFavoriteStatus(m_songData->ID);
  SetupFavoriteStatus();
  // The home list stays up behind the search, and may be showing the same song.
  PostEvent(ZBEventID::ListSongRefresh);
}

}  // namespace sonarra
