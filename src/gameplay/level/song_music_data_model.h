#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

namespace sonarra {

struct EventNoteData {
  float StartTime = 0;
  float EndTime = 0;
  bool IsDuet = false;  // a pair of tiles
  bool IsBig = false;   // a special tile
  int NoteCount = 0;
  RECORD_FIELDS(StartTime, EndTime, IsDuet, IsBig, NoteCount)
};

// A song's level file. Times are seconds of the song.
struct SongMusicDataModel {
  // Nothing for a text that is no level, or a level that can't be played to its end.
  static std::optional<SongMusicDataModel> Parse(std::string_view text);

  std::string SongName;
  // The time that one short tile covers, which sets the pace.
  float DurationNote = 0;
  float TilePerSecond = 0;
  std::vector<EventNoteData> eventList;
  RECORD_FIELDS(SongName, DurationNote, TilePerSecond, eventList)
};

}  // namespace sonarra
