/*
 * Maps the numbers in cover file names to paths and picks the picture for a song. LoadSongCover
 * fills a default and a custom list from a prepared record of paths, or from the folders if that
 * record is not enough. GetSongCover tries the custom list first and falls back to the default
 * one. Only paths are kept here, and a sprite is looked up on each request.
 */
#include "core/storage/music_texture_store_manager.h"

#include "core/config/game_data_file_path.h"
#include "engine/data/resources.h"
#include "engine/data/text.h"

namespace sonarra {

using engine::Sprite;

namespace {

// Shared by names without a leading number. They sort after lower numbers, and Index keeps only
// the first of them in a list.
constexpr int kNoCoverID = 99999;

// The number that a picture's name starts with, as in "12_moonlight".
int CoverID(std::string_view path) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is taken as the
  // name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return engine::text::ParseInt(name.substr(0, name.find('_'))).value_or(kNoCoverID);
}

std::vector<std::string> Scan(std::string_view folder) {
  std::vector<std::string> paths;
  for (const Sprite sprite : Sprite::LoadAll(folder)) paths.push_back(sprite.Path());
  // Sorts by number, so 2 comes before 10. Equal numbers keep the order in which they were loaded.
  std::ranges::stable_sort(paths, {}, CoverID);
  return paths;
}

}  // namespace

void Music_TextureStoreManager::InitSingleton() {
  LoadSongCover();
  engine::Scenes::ActiveSceneChanged().Connect(*this, &Music_TextureStoreManager::ClearLoadedSongCoverCache);
}

Music_TextureStoreManager::Covers Music_TextureStoreManager::Index(const std::vector<std::string>& paths) {
  Covers covers;
  for (const std::string& path : paths) {
    const int id = CoverID(path);
    // The first path for an id wins: ids 3, 5, 3 leave the entries 3 and 5.
    if (!path.empty() && std::ranges::find(covers, id, &Cover::id) == covers.end()) covers.push_back({id, path});
  }
  return covers;
}

void Music_TextureStoreManager::LoadSongCover() {
  const auto listed =
      engine::Resources::LoadRecord<SongCoverPathCacheData>(GameDataFilePath::TEXTURES_SONG_COVER_PATH_CACHE)
          .value_or(SongCoverPathCacheData{});
  m_dictSongCoverDefaultPath = Index(listed.normalPaths);
  m_dictSongCoverPath = Index(listed.customPaths);
  // One empty list is enough to rebuild both from the folders, which also replaces the one that
  // was filled.
  if (!m_dictSongCoverDefaultPath.empty() && !m_dictSongCoverPath.empty()) return;
  m_dictSongCoverDefaultPath = Index(Scan(GameDataFilePath::TEXTURES_SONG_COVER_NORMAL));
  m_dictSongCoverPath = Index(Scan(GameDataFilePath::TEXTURES_SONG_COVER_CUSTOM));
}

Sprite Music_TextureStoreManager::GetSongCover(const SongRef& songData, int songIndex, bool canCustom) const {
  if (songData && songData->BackgroundID > 0 && canCustom) {
    const auto own = std::ranges::find(m_dictSongCoverPath, songData->BackgroundID, &Cover::id);
    const Sprite sprite = own == m_dictSongCoverPath.end() ? Sprite() : Sprite::Find(own->path);
    // An unknown id or a picture that can't be found falls through to the default cover.
    if (sprite) return sprite;
  }
  return GetDefaultSprite(songIndex);
}

Sprite Music_TextureStoreManager::GetDefaultSprite(int songIndex) const {
  if (m_dictSongCoverDefaultPath.empty()) return {};
  // Positions wrap around: with 10 covers, position 12 takes entry 2. The cast keeps a negative
  // position within range too.
  return Sprite::Find(
      m_dictSongCoverDefaultPath[static_cast<unsigned>(songIndex) % m_dictSongCoverDefaultPath.size()].path);
}

}  // namespace sonarra
