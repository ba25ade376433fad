/*
 * Reads and writes picture files, and gets players' pictures from memory, disk or the network. A
 * request tries the held sprites first, then the file in the data folder, then an HTTP download,
 * whose result is written to that file and handed over by the same HandOver. Held sprites and
 * running requests are both forgotten when the active scene changes, after which a picture comes
 * from its file again.
 */
#include "core/storage/texture_helpers.h"

#include "core/config/zb_game_config.h"
#include "core/storage/storage_manager.h"
#include "engine/data/text.h"
#include "engine/net/http.h"

namespace sonarra {

using engine::Files;
using engine::Sprite;

namespace {

const engine::Display& Display() { return *engine::App::Current().GetPorts().display; }

std::string AvatarName(const std::string& userID) { return "Avatar/" + userID + ".png"; }

}  // namespace

std::optional<engine::Pixels> TextureUtility::LoadTexture(const std::string& filePath) {
  engine::Pixels pixels = Display().DecodeImage(filePath);
  return pixels.rgba.empty() ? std::nullopt : std::optional(std::move(pixels));
}

Sprite TextureUtility::LoadNewSprite(const std::string& filePath, float pixelsPerUnit) {
  return Sprite::FromFile(filePath, pixelsPerUnit);
}

Sprite TextureUtility::ConvertTextureToSprite(const engine::Pixels& texture, float pixelsPerUnit) {
  // A sprite's pixels must have a file to come back from after they have been released.
  static engine::AppLocal<int> converted;
  Files::CreateFolder("Pictures");
  // Each conversion takes the next number, so it doesn't write over the file an earlier sprite of
  // this run reloads from.
  const std::string file = Files::FullPath("Pictures/" + std::to_string(++*converted) + ".png");
  return SaveTexture(texture, file) ? LoadNewSprite(file, pixelsPerUnit) : Sprite();
}

bool TextureUtility::SaveTexture(const engine::Pixels& texture, const std::string& filePath) {
  return Display().SavePng(texture, filePath);
}

void TextureLoaderManager::Initialize() {
  // The exchange sets the flag and gives its old value, so the scene handler is connected once
  // although DownloadAvatar calls this each time.
  if (std::exchange(m_isInit, true)) return;
  engine::Scenes::ActiveSceneChanged().Connect(*this, [this] {
    m_dictTextureReset.clear();
    m_requestRunning.clear();
  });
}

bool TextureLoaderManager::HandOver(const std::string& address, const std::string& file, const std::string& userID,
                                    const Loaded& action) {
  // A sprite that fails to load isn't kept, and the false sends DownloadAvatar on to the network.
  if (!m_dictTextureReset.contains(address)) {
    const Sprite picture = Sprite::FromFile(file);
    if (!picture) return false;
    m_dictTextureReset[address] = picture;
  }
  if (action) action(m_dictTextureReset[address], userID);
  return true;
}

void TextureLoaderManager::DownloadAvatar(const std::string& userID, Loaded actionSuccess) {
  Initialize();
  // The ID becomes part of a file path, so it has to pass this check before a path is built.
  if (!StorageManager::IsPlainName(userID)) return;
  if (userID.find("test_bot_") != userID.npos) {
    StartRoutine(LoadAvatarBot(userID, std::move(actionSuccess)));
    return;
  }
  const std::string address =
      ZBGameConfig::Instance().GraphServiceURL + engine::text::UrlEncode(userID) + "/picture?type=large";
  const std::string file = Files::FullPath(AvatarName(userID));
  // The insert reports false while a request for this address is running, so only the first
  // caller's action travels with the download.
  if (HandOver(address, file, userID, actionSuccess) || !m_requestRunning.insert(address).second) return;
  engine::Http::Get(*this, address, [=, this](const engine::HttpResponse& response) {
    // Freed before the checks, so that a failed download can be asked for again.
    m_requestRunning.erase(address);
    if (!response.IsSuccess() || !Files::Write(AvatarName(userID), response.body)) return;
    // A body that was written but makes no sprite isn't left behind as the player's picture.
    if (!HandOver(address, file, userID, actionSuccess)) Files::Delete(AvatarName(userID));
  });
}

// Takes its arguments by value, because it may go on a frame later, when a caller's own strings
// may be gone.
engine::Routine TextureLoaderManager::LoadAvatarBot(std::string userID, Loaded actionSuccess) {
  if (!StorageManager::IsPlainName(userID)) co_return;
  const std::string file = engine::Resources::FilePath(AvatarName(userID));
  // A held picture is handed over without the wait. The file's path serves as its key as well.
  if (!m_dictTextureReset.contains(file)) co_await engine::NextFrame();
  HandOver(file, file, userID, actionSuccess);
}

void TextureLoaderManager::CheckAvatarAgain(const std::string& key, const Loaded& action) const {
  const auto held = m_dictTextureReset.find(key);
  held == m_dictTextureReset.end() ? action({}, {}) : action(held->second, key);
}

}  // namespace sonarra
