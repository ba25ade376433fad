#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/events/singleton_mono.h"
#include "engine/ports/display.h"
#include "engine/render/sprite.h"

namespace sonarra {

// A list of sprites with a default for any other index.
class TextureStoreController : public engine::Component {
 public:
  TextureStoreController(engine::Sprite defaultSprite, std::vector<engine::Sprite> sprites)
      : m_defaultSprite(defaultSprite), m_listSprite(std::move(sprites)) {}

  engine::Sprite GetDefaultSprite() const { return m_defaultSprite; }
  engine::Sprite LoadSprite(int index) const {
    return index >= 0 && index < std::ssize(m_listSprite) ? m_listSprite[index] : m_defaultSprite;
  }
  void LoadSprite(int index, const std::function<void(engine::Sprite, bool)>& loadSuccess) const {
    loadSuccess(LoadSprite(index), true);
  }

 private:
  engine::Sprite m_defaultSprite;
  std::vector<engine::Sprite> m_listSprite;
};

// Picture files outside the resources, by whole paths.
struct TextureUtility {
  static std::optional<engine::Pixels> LoadTexture(const std::string& filePath);
  static engine::Sprite LoadNewSprite(const std::string& filePath, float pixelsPerUnit = 100);
  static engine::Sprite ConvertTextureToSprite(const engine::Pixels& texture, float pixelsPerUnit = 100);
  static bool SaveTexture(const engine::Pixels& texture, const std::string& filePath);
};

// Players' pictures from a social network, kept in the data folder. Nothing is called back for one that can't be had.
class TextureLoaderManager : public SingletonMono<TextureLoaderManager> {
 public:
  using Loaded = std::function<void(engine::Sprite picture, const std::string& key)>;

  void Initialize();
  void DownloadAvatar(const std::string& userID, Loaded actionSuccess);
  engine::Routine LoadAvatarBot(std::string userID, Loaded actionSuccess);
  // Hands over none, and an empty key, when the picture isn't held.
  void CheckAvatarAgain(const std::string& key, const Loaded& action) const;

 private:
  bool HandOver(const std::string& address, const std::string& file, const std::string& userID, const Loaded& action);

  std::map<std::string, engine::Sprite> m_dictTextureReset;
  std::set<std::string> m_requestRunning;
  bool m_isInit = false;
};

}  // namespace sonarra
