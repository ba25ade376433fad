#pragma once

#include <string>
#include <vector>

#include "core/catalogue/song_data_model.h"
#include "core/events/singleton_mono.h"
#include "engine/render/sprite.h"

namespace sonarra {

struct SongCoverPathCacheData {
  std::vector<std::string> normalPaths;
  std::vector<std::string> customPaths;
  RECORD_FIELDS(normalPaths, customPaths)
};

// Finds each song's cover. The pictures are loaded when drawn, and released on a change of scene.
class Music_TextureStoreManager : public SingletonMono<Music_TextureStoreManager> {
 public:
  // The song's own cover if it may have one and does, else the default cover for its position in a list.
  engine::Sprite GetSongCover(const SongRef& songData, int songIndex = 0, bool canCustom = true) const;
  engine::Sprite GetDefaultSprite(int songIndex) const;
  void ClearLoadedSongCoverCache() { engine::Sprite::UnloadUnused(); }
  void LoadSongCover();

 protected:
  void InitSingleton() override;

 private:
  struct Cover {
    int id;
    std::string path;
  };
  // One path for each id, in the order in which the ids first came.
  using Covers = std::vector<Cover>;

  static Covers Index(const std::vector<std::string>& paths);

  Covers m_dictSongCoverDefaultPath;
  Covers m_dictSongCoverPath;
};

}  // namespace sonarra
