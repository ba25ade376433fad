/*
 * Keeps the player's stars, crowns, level, song results, coins and owned songs in UserData, and
 * announces changes through events. A song result first updates that song's entry, and only the
 * gain is added to the totals, from which the level is computed. Earned and spent coins are logged
 * and then meet in AddCoins. The star and crown setters do not save, so their caller must.
 */
#include "ads/analytics/tracking_manager.h"
#include "core/config/list_extension.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"

namespace sonarra {
namespace {

constexpr int kStarsPerSong = 3;
constexpr char kCurrency[] = "coin";

}  // namespace

// An unchanged total ends here without an event. The level is recomputed before the event is
// posted, so that its handlers see the new one.
void ProfileManager::SetUser_StarCollected(int stars) {
  if (std::exchange(UserData.StarCollected, stars) == stars) return;
  UserLevel_Calculate();
  PostEvent(TonkaraEventID::User_StarCollected);
}

void ProfileManager::SetUser_CrownCollected(int crowns) {
  if (std::exchange(UserData.CrownCollected, crowns) != crowns) PostEvent(TonkaraEventID::User_CrownCollected);
}

// The max keeps totals below StarFirstLevel at level 1. If StarFirstLevel were 10 and StarPerLevel
// 20, 45 stars would give 1 + 35 / 20 = 2.
int ProfileManager::UserLevel_Calculate() {
  return UserData.Level = 1 + (std::max(UserData.StarCollected, StarFirstLevel) - StarFirstLevel) / StarPerLevel;
}

int ProfileManager::Level() {
  // A negative stored level is replaced in UserData itself, which is why this getter is not const.
  if (UserData.Level < 0) UserData.Level = 1;
  return UserData.Level;
}

void ProfileManager::SetLevel(int level) {
  if (Change(UserData.Level, level, true))
    TrackingManager::Instance().SetUserProperty({"level", std::to_string(level)});
}

// Expects at least StarFirstLevel stars, since the remainder is negative below that.
// UserLevel_GetCurrentLevelStarPercentage handles the lower range itself.
float ProfileManager::GetProgressLevel() const {
  return static_cast<float>((UserData.StarCollected - StarFirstLevel) % StarPerLevel) / StarPerLevel;
}

int ProfileManager::UserLevel_GetStarThresholdForNextLevel() { return StarPerLevel * Level() - StarFirstLevel; }

float ProfileManager::UserLevel_GetCurrentLevelStarPercentage() const {
  const int stars = UserData.StarCollected;
  return stars < StarFirstLevel ? static_cast<float>(stars) / StarFirstLevel : GetProgressLevel();
}

// Gives a copy, with zeros for a song that has no entry, and adds nothing to the list.
MuiscSongDataModel ProfileManager::BestOn(int songID) const {
  const auto* entry = FindBy(UserData.ListMusicData, songID, &MuiscSongDataModel::SongID);
  return entry ? *entry : MuiscSongDataModel{};
}

// Adds and saves an empty entry for a new song. The reference points into ListMusicData, so it
// must not be kept across a later insertion.
MuiscSongDataModel& ProfileManager::EntryFor(int songID) {
  if (auto* entry = FindBy(UserData.ListMusicData, songID, &MuiscSongDataModel::SongID)) return *entry;
  UserData.ListMusicData.push_back({songID});
  SaveLocalUserData();
  return UserData.ListMusicData.back();
}

// Values above three carry the crowns: a star of 5 means 3 stars and 2 crowns.
void ProfileManager::Music_TakeStar(int songID, int star) {
  const int stars = std::min(star, kStarsPerSong);
  const int crowns = star - stars;
  MuiscSongDataModel& entry = EntryFor(songID);
  const int newStars = stars - entry.HighStar;
  const int newCrowns = crowns - entry.HighCrown;
  // Neither best can drop after this check. New stars mean that the entry had fewer than three and
  // so no crowns, and new crowns mean that the stars are now three.
  if (newStars <= 0 && newCrowns <= 0) return;
  entry.HighStar = stars;
  entry.HighCrown = crowns;
  // Only the gain is added: a song that goes from 2 stars to a result of 4 adds 1 star and 1
  // crown.
  SetUser_StarCollected(UserData.StarCollected + newStars);
  SetUser_CrownCollected(UserData.CrownCollected + newCrowns);
  SaveLocalUserData();
}

void ProfileManager::Music_TakeHighscore(int songID, int score) {
  int& best = EntryFor(songID).HighScore;
  // A lower score leaves the best as it was, though the song has an entry from now on.
  Change(best, std::max(best, score));
}

int ProfileManager::Music_TotalStar() const {
  int total = 0;
  for (const MuiscSongDataModel& entry : UserData.ListMusicData) total += entry.HighStar;
  return total;
}

// Null when the song has no saved score. The pointer is into ListHighScore and does not outlast a
// later insertion.
SongScoreDataModel* ProfileManager::GetSongHighScore(int id) {
  return FindBy(UserData.ListHighScore, id, &SongScoreDataModel::ID);
}

int ProfileManager::GetStarOfSong(int songID) { return GetSongHighScore(songID) ? GetSongHighScore(songID)->Star : 0; }

int ProfileManager::GetScoreOfSong(int songID) {
  return GetSongHighScore(songID) ? GetSongHighScore(songID)->Score : 0;
}

void ProfileManager::SaveSongScore(const SongScoreDataModel& scoreData) {
  if (SongScoreDataModel* entry = GetSongHighScore(scoreData.ID)) {
    // Score and stars are kept at their best separately: 900 points with 2 stars, then 800 with 3,
    // leaves 900 with 3.
    Change(entry->Score, std::max(entry->Score, scoreData.Score));
    Change(entry->Star, std::max(entry->Star, scoreData.Star));
    return;
  }
  UserData.ListHighScore.push_back(scoreData);
  SaveLocalUserData();
}

// Sets the balance outright, without the currency check and the earn or spend log.
void ProfileManager::SetCoin(int coin) {
  if (Change(UserData.Coin, coin)) PostEvent(ZBEventID::CoinChanged);
}

void ProfileManager::CurrencyCoinEarn(int value, const std::string& source, int level) {
  // A level below 1 stands for the player's current level.
  TrackingManager::Instance().LogVirtualCurrencyEarn(kCurrency, value, source, level < 1 ? Level() : level);
  AddCoins(value, source);
}

void ProfileManager::CurrencyCoinSpend(int value, const std::string& itemID, int level) {
  TrackingManager::Instance().LogVirtualCurrencySpend(kCurrency, value, itemID, level < 1 ? Level() : level);
  // The value is given as a positive amount and is negated only for the balance.
  AddCoins(-value, itemID);
}

void ProfileManager::AddCoins(int value, const std::string& source) {
  // Runs before the addition, so it gets the old balance together with the change.
  ValidateCurrency(kCurrency, UserData.Coin, value, source);
  UserData.Coin += value;
  PostEvent(ZBEventID::CoinChanged);
  SaveLocalUserData(true);
}

// A free song counts as owned without being in the list, and a null song does not.
bool ProfileManager::IsOwnSong(const SongRef& songData) const {
  return songData && (songData->Price.IsType(PriceType::Free) || Contains(UserData.ListSongOwned, songData->ID));
}

void ProfileManager::UnlockSong(const SongRef& song) {
  // Keeps the list free of duplicates, and posts no second event for a song that is already owned.
  if (!song || IsOwnSong(song)) return;
  UserData.ListSongOwned.push_back(song->ID);
  SaveLocalUserData();
  // Comes after the song is listed, so that handlers of the event already find it owned.
  UnlockSongOptional(song);
}

void ProfileManager::UnlockSongOptional(const SongRef& song) { PostEvent(TonkaraEventID::UserUnlockASong, song); }

void ProfileManager::UnlockListSongs(const SongList& listSongData) {
  if (listSongData.empty()) return;
  for (const SongRef& song : listSongData) UnlockSong(song);
  SaveLocalUserData(true);
}

bool ProfileManager::IsFavoritedSong(int songID) const { return Contains(UserData.ListSongFavorited, songID); }

void ProfileManager::ChangeSongFavoriteStatus(int songID) {
  // A toggle: when the song can't be added because it is already a favourite, it is removed.
  if (!AddOnce(UserData.ListSongFavorited, songID)) std::erase(UserData.ListSongFavorited, songID);
  SaveLocalUserData();
}

}  // namespace sonarra
