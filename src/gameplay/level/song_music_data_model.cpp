#include "gameplay/level/song_music_data_model.h"

#include <cmath>

#include "engine/data/json.h"

namespace sonarra {
namespace {

// With fewer, the stars' thresholds fall together and a pass never ends.
constexpr int kFewestTiles = 3;
// Past these, heights and speeds stop being finite or usable numbers.
constexpr float kShortestTile = 0.001f;
constexpr float kLongestTime = 24 * 3600;

bool IsTime(float seconds) { return std::abs(seconds) <= kLongestTime; }

}  // namespace

std::optional<SongMusicDataModel> SongMusicDataModel::Parse(std::string_view text) {
  auto level = engine::FromJson<SongMusicDataModel>(text);
  if (!level || !IsTime(level->DurationNote) || level->DurationNote < kShortestTile) return std::nullopt;
  int tiles = 0;
  for (const EventNoteData& event : level->eventList) {
    if (!IsTime(event.StartTime) || !IsTime(event.EndTime)) return std::nullopt;
    tiles += event.IsDuet ? 2 : 1;
  }
  if (tiles < kFewestTiles) return std::nullopt;
  level->TilePerSecond = 1 / level->DurationNote;
  return level;
}

}  // namespace sonarra
