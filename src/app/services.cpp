/*
 * Connects the SDK interfaces to the implementations in the services folder. InstallServices first
 * stores the server overrides and then installs ads, analytics, review, backend and rooms. The ad
 * and analytics services receive functions rather than values, so songs, albums and storage hosts
 * are looked up when a service calls them, not at installation.
 */
#include "app/services.h"

#include "backend/connection_configurations.h"
#include "battle/realtime.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_game_config.h"
#include "core/storage/music_texture_store_manager.h"
#include "engine/random.h"
#include "services/ads/house_ads.h"
#include "services/analytics/local_analytics.h"
#include "services/backend/http_backend_client.h"
#include "services/review/house_review.h"
#include "services/rooms/enet_link.h"
#include "services/rooms/room_client.h"

namespace sonarra {
namespace {

constexpr float kShareOfAlbumAds = 0.25f;

std::string PrimaryStorageHost() {
  // An empty host list gives an empty string, since front() on an empty vector is undefined.
  const std::vector<std::string>& hosts = ZBGameConfig::Instance().URLStorages;
  return hosts.empty() ? "" : hosts.front();
}

// Something the player hasn't got yet, while there is any.
house_ads::Promotion NextPromotion() {
  GameManager& game = GameManager::Instance();
  const ListSongAlbum* album = game.GetSongAlbumToShow();
  if (album && engine::Random::Value() < kShareOfAlbumAds) {
    return {album->AlbumName, "An album of " + std::to_string(album->SongIDs.size()) + " songs",
            GameDataFilePath::GetAlbumIcon(album->ID)};
  }
  SongList songs = game.Music_GetListSongLocked();
  // Falls back from locked songs to all songs, and then to the game's own promotion, so Pick never
  // gets an empty list.
  if (songs.empty()) songs = game.Music_GetListSong();
  if (songs.empty()) return {"Sonarra", "Tap the tiles. Feel the song.", engine::Sprite::Load("UI/logo"), true};
  const SongRef song = engine::Random::Pick(songs);
  return {song->Name, song->Author, Music_TextureStoreManager::Instance().GetSongCover(song)};
}

}  // namespace

void InstallServices(const GameOptions& options) {
  if (!options.serverUrl.empty()) ZBGameConfig::StorageOverride = options.serverUrl + "/storage";
  // Assigned even when empty, as Defaults ignores an empty override. It has to be set before the
  // room server is worked out below, which reads the address through Defaults.
  ConnectionConfigurations::ServerOverride = options.serverUrl;

  house_ads::Install(NextPromotion);
  local_analytics::Install(PrimaryStorageHost);
  house_review::Install();
  backend::HttpBackendClient::Install();
  const auto roomServer = rooms::LinkSettings::ForServer(ConnectionConfigurations::Defaults().serverUri);
  Realtime::Install(std::make_unique<rooms::RoomClient>(std::make_unique<rooms::EnetLink>(roomServer)));
}

}  // namespace sonarra
