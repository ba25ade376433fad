/*
 * Lays out the falling tiles and recycles them. PrepareNewGame fills the screen with a fixed
 * number; after that, a finished tile that has left the screen goes back to the pool and a new one
 * is added above the last. The song's tile list is read round and round, one round a pass.
 * m_listNoteActive stays in the order of generation, which the search for the next tile to press
 * relies on.
 */
#include "core/catalogue/game_manager.h"
#include "engine/random.h"
#include "engine/scene/object_pool.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/run/speed_game_controller.h"
#include "gameplay/tiles/note_multi.h"

namespace sonarra {

using engine::Random;

namespace {

constexpr int kLiveTiles = 20;
constexpr float kFirstTileLift = 15;
constexpr float kTilesBetweenPasses = 3;

}  // namespace

// The order matters: the old tiles go first, and the speed ratio and tile count must be set before
// GenerateNextTile uses them. ListTilesData must not be empty, since its size is the divisor that
// picks the next tile.
void SonarraGamePlay::PrepareNewGame() {
  ResetGame();
  m_speedController->Reset();
  CountListTileData = static_cast<int>(ListTilesData.size());
  poolContainer->Register({NOTE_NORMAL, NoteSimple::Build}, kLiveTiles);
  poolContainer->Register({NOTE_LONG, NoteMulti::Build}, kLiveTiles);
  for (int i = 0; i < kLiveTiles; ++i) GenerateNextTile();
}

void SonarraGamePlay::ResetGame() {
  CurrentGameStage = GameStage::Initialized;
  for (const NoteSimple* note : std::exchange(m_listNoteActive, {})) engine::ObjectPool::Despawn(note->GetNode());
  dicTouch.clear();
  NumContinue = 1;
  numTileGenerated = 0;
  CurrentNumStar = GameManager::Instance().Song_CurrentStar = GameManager::Instance().Song_CurrentScore = 0;
  *NumTileConsumed = *NumPerfectTiles = *NumGreatTiles = *CurrentPerfectComboCount = 0;
}

void SonarraGamePlay::GenerateNextTile() {
  // With 100 tiles in the song, the one generated after 205 others is index 5 of the third pass.
  const int index = static_cast<int>(numTileGenerated % *CountListTileData);
  TileData& data = ListTilesData[index];
  const float unitsPerSecond = DEFAULT_SIZE_TILE_Y / *SECOND_PER_TILE;
  int column = 0;
  float height = kFirstTileLift + data.duration * DEFAULT_SIZE_TILE_Y;

  if (const NoteSimple* previous = GetLastNoteGenerate()) {
    height = previous->GetNode().Position().y;
    // Leaves room before a new pass. With SECOND_PER_TILE at 0.5 the ratio starts at 1 and a
    // second spans two tile heights, so the extra room is six tile heights.
    if (index == 0) height += m_speedController->GetSpeedRatio() * kTilesBetweenPasses * unitsPerSecond;
    // The second tile of a pair keeps the height of the first and goes two columns over. The
    // distance check stops a tile from joining two pairs: of duals 10 to 13, 11 pairs with 10, 12
    // starts anew and 13 pairs with 12.
    if (previous->Data().IsDual() && data.IsDual() && numTileGenerated - lastDualTileIndex >= 2) {
      lastDualTileIndex = numTileGenerated;
      column = (lastGeneratedTileColumn + 2) % TILE_COLUMN;
    } else {
      column = ChooseColumn(previous->Data(), data);
      const float gap = (data.startTime - previous->Data().startTime) * unitsPerSecond;
      // The time difference isn't positive when the list starts over or two tiles share a start
      // time; the new tile is then stacked on the previous one.
      height += gap > 0 ? gap : previous->HeightInUnit();
    }
  }
  lastGeneratedTileColumn = column;
  // A long tile scores twice its duration, rounded: 1.5 gives 3. The score is written into the
  // song's own list entry.
  data.score = data.type == TileType::LongNote ? static_cast<int>(std::nearbyint(data.duration * 2)) : 1;
  ++numTileGenerated;
  CreateNewNote(data, height, column, index == 0, index == *CountListTileData - 1);
}

// Never the column of the tile before.
int SonarraGamePlay::ChooseColumn(const TileData& previous, const TileData& next) const {
  // Next to a dual tile the column moves by 1 or 3. In four columns that leads from column 1 to 2
  // or 0, leaving free the column two over that a twin would take.
  if (previous.IsDual() || next.IsDual()) return (lastGeneratedTileColumn + 1 + 2 * Random::Range(0, 2)) % TILE_COLUMN;
  const int column = Random::Range(0, TILE_COLUMN);
  return column == lastGeneratedTileColumn ? (column + Random::Range(1, 3)) % TILE_COLUMN : column;
}

void SonarraGamePlay::CreateNewNote(TileData& data, float height, int column, bool isFirstNote, bool isLastNote) {
  NoteSimple& note =
      *poolContainer->Spawn(data.type == TileType::LongNote ? NOTE_LONG : NOTE_NORMAL, {0, 0}).Get<NoteSimple>();
  note.SetUp(*this, data, height, column);
  note.SetUpNote(isFirstNote, isLastNote);
  m_listNoteActive.push_back(&note);
  if (CurrentThemes()) note.ChangeThemes(*CurrentThemes(), nullptr);
}

// Replaces tiles that are both finished and wholly below the screen. The index stays put after a
// removal, because the next tile has moved into that place.
void SonarraGamePlay::CheckGenerateNewTile() {
  for (std::size_t i = 0; i < m_listNoteActive.size();) {
    NoteSimple* note = m_listNoteActive[i];
    if (!note->GetFinish() || note->GetTopHeightForReset() >= bottomOfScreenPosition) {
      ++i;
      continue;
    }
    m_listNoteActive.erase(m_listNoteActive.begin() + i);
    // A finger that still counted as holding it would go on to fill the next tile made from it.
    std::erase_if(dicTouch, [note](const Hold& hold) { return hold.note == note; });
    note->Reset();
    engine::ObjectPool::Despawn(note->GetNode());
    GenerateNextTile();
  }
}

NoteSimple* SonarraGamePlay::FirstClickable() const {
  const auto found = std::ranges::find_if(m_listNoteActive, &NoteSimple::IsClickable);
  return found == m_listNoteActive.end() ? nullptr : *found;
}

// Falls back to the oldest active tile when none is clickable, and to null when there are none at
// all.
NoteSimple* SonarraGamePlay::GetNoteNeedTouch() const {
  return FirstClickable() || m_listNoteActive.empty() ? FirstClickable() : m_listNoteActive.front();
}

engine::Vec2 SonarraGamePlay::GetFirstNoteWrong() const {
  return FirstClickable() ? FirstClickable()->Position() : engine::Vec2(0, 0);
}

}  // namespace sonarra
