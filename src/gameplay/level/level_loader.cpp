/*
 * Turns the level text held by the sound manager into the game's tile list. LoadLevel stores the
 * list and then posts the event that the song is loaded; when parsing yields nothing it leaves an
 * empty list and posts no event.
 */
#include "gameplay/level/level_loader.h"

#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "gameplay/level/song_music_data_model.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {
namespace {

// In tile lengths; anything longer is held.
constexpr float kLongestShortTile = 1.3f;

}  // namespace

bool LevelLoader::LoadLevel(LevelDataModel level) {
  LevelData = std::move(level);
  // Must come before the event, so that its listeners find the list filled.
  m_gameController.ListTilesData = ParseSongToTile();
  if (m_gameController.ListTilesData.empty()) return false;
  PostEvent(TonkaraEventID::KX_LoadSongCompleted);
  return true;
}

std::vector<TileData> LevelLoader::ParseSongToTile() {
  const auto level = SongMusicDataModel::Parse(SoundManager::Instance().SongDataString);
  if (!level) return {};
  GameManager::Instance().CurrentSongMusicData = std::make_shared<SongMusicDataModel>(*level);
  // Set only once the text has parsed, so a bad level leaves the previous pace as it was.
  const float tileSeconds = SonarraGamePlay::SECOND_PER_TILE = level->DurationNote;

  std::vector<TileData> tiles;
  for (const EventNoteData& event : level->eventList) {
    const float length = event.EndTime - event.StartTime;
    // With tiles of 0.4 seconds the limit is 0.52: an event of 0.5 becomes a short tile lasting
    // 0.4, one of 0.6 a held tile lasting 0.6. A big event is never held.
    const bool isLong = !event.IsBig && length > kLongestShortTile * tileSeconds;
    TileData tile{.type = isLong ? TileType::LongNote : TileType::Normal,
                  .subType = event.IsDuet ? TileType::Dual : TileType::Normal,
                  .startTime = event.StartTime,
                  .duration = isLong ? length : tileSeconds};
    // The first tile of a pair goes in before IsSpecial is set, so in a big duet only the second
    // is special.
    if (event.IsDuet) tiles.push_back(tile);
    tile.IsSpecial = event.IsBig;
    tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace sonarra
