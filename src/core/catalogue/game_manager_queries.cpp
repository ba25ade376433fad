/*
 * Answers questions about the catalogue in m_listSong, many of them joined with what
 * ProfileManager knows of the player's songs and stars. The filters return new lists of shared
 * songs, so a caller can reorder or trim one without touching the catalogue. Suggestion lists
 * start from the locked songs and are topped up from the catalogue without repeats. The daily
 * song's query also writes, keeping its pick and date in Prefs for later calls.
 */
#include "core/catalogue/game_manager.h"
#include "core/config/list_extension.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/date_time.h"
#include "engine/data/prefs.h"
#include "engine/data/text.h"
#include "engine/random.h"

namespace sonarra {

using engine::DateTime;
using engine::Prefs;

namespace {

// The daily song is drawn from these positions among the locked songs.
constexpr int kFirstDailyPosition = 3;
constexpr int kDailyPositionLimit = 12;
constexpr int kStarsForOnlineFeatures = 5;

bool IsOwned(const SongRef& song) { return ProfileManager::Instance().IsOwnedSongPremium(song); }

bool IsLocked(const SongRef& song) { return !IsOwned(song); }

// A count of 0 or less still keeps one song. The size caps the other end, since growing the list
// would add null songs.
void KeepFirst(SongList& songs, int count) { songs.resize(std::min<std::size_t>(songs.size(), std::max(count, 1))); }

// Appends in catalogue order, skipping songs already listed, until the list holds count songs. A
// start past the end adds nothing.
void TopUp(SongList& songs, const SongList& catalogue, std::size_t from, int count) {
  for (std::size_t i = from; i < catalogue.size() && std::ssize(songs) < count; ++i) {
    if (!Contains(songs, catalogue[i])) songs.push_back(catalogue[i]);
  }
}

}  // namespace

SongList GameManager::Music_GetListSong(int maxSong) const {
  SongList songs = m_listSong.ListSong;
  KeepFirst(songs, maxSong);
  return songs;
}

SongList GameManager::Music_SearchSong(std::string_view nameSearch) const {
  // An empty text is found in every string, so it would otherwise match the whole catalogue.
  if (nameSearch.empty()) return {};
  const std::string wanted = engine::text::FoldCase(nameSearch);
  const auto matches = [&](const std::string& text) { return engine::text::FoldCase(text).find(wanted) != text.npos; };
  return m_listSong.Where([&](const SongRef& song) { return matches(song->Name) || matches(song->Author); });
}

SongList GameManager::Music_SearchSong(SongDifficult songDifficult) const {
  return m_listSong.Where([=](const SongRef& song) { return song->Difficult == songDifficult; });
}

SongList GameManager::Music_GetListSongLabel(SongLabel songLabel) const {
  return m_listSong.Where(
      [=](const SongRef& song) { return songLabel == SongLabel::None || Contains(song->SongLabels, songLabel); });
}

SongList GameManager::Music_GetListSongLocked() const { return m_listSong.Where(IsLocked); }

SongRef GameManager::Music_GetNextSongLocked() const {
  const auto found = std::ranges::find_if(m_listSong.ListSong, IsLocked);
  return found == m_listSong.ListSong.end() ? nullptr : *found;
}

// Takes the first locked song in catalogue order. With none locked it gives the second song, or
// null when there are fewer than two.
SongRef GameManager::GetRandomSongLock() const {
  if (SongRef locked = Music_GetNextSongLocked()) return locked;
  return m_listSong.ListSong.size() > 1 ? m_listSong.ListSong[1] : nullptr;
}

SongList GameManager::Music_GetListSongUncompleted() const {
  return m_listSong.Where([](const SongRef& song) {
    return IsOwned(song) && ProfileManager::Instance().Music_GetStarTaked(song->ID) <= 2;
  });
}

SongList GameManager::Music_GetListSongFavorite() const {
  return Music_GetListSongByID(ProfileManager::Instance().ListSongFavorite());
}

SongList GameManager::Music_GetListRecentlySongPlayed() {
  LoadRecentlyPlayedSong();
  return Music_GetListSongByID(*m_listLastSongPlayedIDs);
}

int GameManager::CalculateSongOwnedInAListSong(const SongList& songs) {
  return static_cast<int>(std::ranges::count_if(songs, IsOwned));
}

SongList GameManager::Music_GetRandomSongResult(const SongRef& currentSong, int count, int countMix) const {
  const SongList& catalogue = m_listSong.ListSong;
  SongList songs = Music_GetListSongLocked();
  // Mixing shuffles all the locked songs and trims none, so the result can then exceed count.
  countMix > 0 ? engine::Random::Shuffle(songs) : KeepFirst(songs, count);
  // Goes on from the song after the current one, then wraps to the start. With the current song at
  // position 7 the search begins at 8; an unknown one has position -1, so it begins at 0.
  TopUp(songs, catalogue, currentSong ? m_listSong.PositionOf(currentSong->ID) + 1 : 0, count);
  TopUp(songs, catalogue, 0, count);

  // One owned song without a high score is added on top of count, if there is such a song outside
  // the list.
  const auto unplayed = std::ranges::find_if(catalogue, [&](const SongRef& song) {
    return IsOwned(song) && !(currentSong && song->ID == currentSong->ID) && !Contains(songs, song) &&
           ProfileManager::Instance().Music_GetHighscoreTaked(song->ID) == 0;
  });
  if (unplayed != catalogue.end()) ListExtension::Push(songs, *unplayed);
  return songs;
}

SongList GameManager::GetRandomSongResult(int count) const {
  SongList songs;
  TopUp(songs, Music_GetListSongLocked(), 0, count);
  TopUp(songs, m_listSong.ListSong, 0, count);
  return songs;
}

SongRef GameManager::GetSongNextSong() const {
  // The -1 needs its own test, or the next position would be 0 and the first song would be
  // returned.
  const int position = CurrentSong ? m_listSong.PositionOf(CurrentSong->ID) : -1;
  return position >= 0 && position + 1 < std::ssize(m_listSong.ListSong) ? m_listSong.ListSong[position + 1] : nullptr;
}

int GameManager::Music_GetRandomDailySong() const {
  const int lastID = Prefs::GetInt(ZBPlayerPrefsDefine::DAILY_SONG_ID);
  const auto pickedAt = DateTime::FromText(Prefs::GetString(ZBPlayerPrefsDefine::DAILY_SONG_DATE_CHECK));
  // A day count of 0 or below keeps the stored pick, even if the clock was set back. An unreadable
  // date leads to a new draw.
  if (pickedAt && (DateTime::Now() - *pickedAt).Days() <= 0) return lastID;

  // Only the first locked songs can be drawn, so a large catalogue is not walked whole.
  SongList locked;
  for (auto song = m_listSong.ListSong.begin();
       song != m_listSong.ListSong.end() && std::ssize(locked) <= kDailyPositionLimit; ++song) {
    if (IsLocked(*song)) locked.push_back(*song);
  }
  const int count = static_cast<int>(locked.size());
  if (count == 0) return 0;
  const int low = count > kFirstDailyPosition ? kFirstDailyPosition : 0;
  // The upper end is exclusive. With 13 songs gathered, positions 3 to 11 are candidates; with 5,
  // just position 3; with 4 there is none, and the pick falls back to locked[3].
  const int high = count < kDailyPositionLimit ? count - 1 : kDailyPositionLimit;
  // Drawing among the others, instead of again and again, ends even when every candidate has the last one's id.
  std::vector<int> others;
  for (int position = low; position < high; ++position) {
    if (locked[position]->ID != lastID) others.push_back(locked[position]->ID);
  }
  const int id = others.empty() ? locked[low]->ID : engine::Random::Pick(others);
  Prefs::SetString(ZBPlayerPrefsDefine::DAILY_SONG_DATE_CHECK, DateTime::Now().ToText());
  Prefs::SetInt(ZBPlayerPrefsDefine::DAILY_SONG_ID, id);
  return id;
}

bool GameManager::NakamaAvailable() {
  return ProfileManager::Instance().User_StarCollected() >= kStarsForOnlineFeatures;
}

const ListSongAlbum* GameManager::GetSongAlbumToShow() {
  const std::vector<ListSongAlbum>* albums = GetAllSongAlbums();
  if (!albums) return nullptr;
  std::vector<const ListSongAlbum*> incomplete;
  for (const ListSongAlbum& album : *albums) {
    if (CalculateSongOwnedInAListSong(Music_GetListSongByID(album.SongIDs)) < std::ssize(album.SongIDs)) {
      incomplete.push_back(&album);
    }
  }
  if (incomplete.empty()) return nullptr;
  // The remainder wraps an index beyond the list: 7 with three incomplete albums gives entry 1.
  // The pointer leads into the album list, so it is good only while that list is unchanged.
  return incomplete[static_cast<unsigned>(ProfileManager::Instance().UserData.IndexShowAlbumPoster) %
                    incomplete.size()];
}

int GameManager::GetBattleOnlineSongID(BattleMode battleMode) const {
  SongList songs = Music_SearchSong(ConvertBattleModeToSongDifficulty(battleMode));
  if (songs.empty()) songs = m_listSong.ListSong;
  return songs.empty() ? 0 : engine::Random::Pick(songs)->ID;
}

SongDifficult GameManager::ConvertBattleModeToSongDifficulty(BattleMode battleMode) {
  if (battleMode == BattleMode::SuperStar) return SongDifficult::Extreme;
  return battleMode == BattleMode::Professional ? SongDifficult::Hard : SongDifficult::Medium;
}

// A piece may be a tag's name or its number, so "Hot_5" gives Hot and EDM. Unknown pieces add
// nothing.
std::vector<SongTag> GameManager::ParseStringToListTag(std::string_view listString) {
  std::vector<SongTag> tags;
  for (const std::string& piece : engine::text::Split(listString, '_')) {
    for (const auto& [name, tag] : SongTagNames()) {
      if (piece == name || engine::text::ParseInt(piece) == static_cast<int>(tag)) tags.push_back(tag);
    }
  }
  return tags;
}

}  // namespace sonarra
