/*
 * Decides whether an album can be had for rewarded ads, how far the player has got and when it is
 * paid for. It keeps no state: the count of ads is in the profile and the price in the album.
 * WatchAd starts an ad, and its reward callback is the place to call CountAd.
 */
#include "home/albums/album_offer.h"

#include <fmt/format.h>

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

namespace {

int AdsWatched(const ListSongAlbum& album) {
  const SongAlbumModel* record = ProfileManager::Instance().FindSongAlbumModelWithID(album.ID);
  // An album without a record in the profile counts as having no ads watched.
  return record ? record->CountAdsWatched : 0;
}

}  // namespace

SongList AlbumOffer::Songs(const ListSongAlbum& album) {
  return GameManager::Instance().Music_GetListSongByID(album.SongIDs);
}

bool AlbumOffer::IsOpen(const ListSongAlbum& album) {
  const SongList songs = Songs(album);
  // Doubling the owned songs avoids rounding half of an odd number. Of 5 songs, 2 owned keep the
  // offer open (4 <= 5) and 3 end it (6 > 5). An album with no songs found counts as open, as 0 <=
  // 0.
  return 2 * GameManager::CalculateSongOwnedInAListSong(songs) <= std::ssize(songs);
}

std::string AlbumOffer::ProgressText(const ListSongAlbum& album) {
  return fmt::format("{}/{}", AdsWatched(album), album.Price.Value);
}

void AlbumOffer::WatchAd(std::function<void()> onReward) {
  SoundManager::Instance().PlayButtonSound();
  AdsManager& ads = AdsManager::Instance();
  // The music stops only when there is a video to make way for; otherwise it plays on.
  if (ads.HasVideoRewawrded()) SoundManager::Instance().StopSong();
  ads.ViewRewardedVideo(std::move(onReward), {}, AdsManager::UNLOCK_SONG_ALBUM);
}

bool AlbumOffer::CountAd(const ListSongAlbum& album) {
  TrackingManager::Instance().LogEvent("view_ads_to_unlock_song_album", album.AlbumName);
  // Counted before the comparison, so that the ad just watched is included: at a price of 3, the
  // third ad gives true.
  ProfileManager::Instance().CountAdsWatchedOfSongAlbum(album.ID);
  return AdsWatched(album) >= album.Price.Value;
}

}  // namespace sonarra
