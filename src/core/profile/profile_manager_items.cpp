/*
 * Answers what the player owns and whether a rating may be asked for, and records unlocks, album
 * ads and candy. Ownership joins two sources: catalogue items marked free, and the id lists in
 * UserData. The changes made here ask for a save through SaveLocalUserData, directly or by way of
 * Change, and some also post an event so that listeners can refresh. The rating checks combine
 * profile counts and remote limits with a date kept in the preferences.
 */
#include "core/catalogue/game_manager.h"
#include "core/config/list_extension.h"
#include "core/config/main_game_utils.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "home/seasons/event_season_model.h"

namespace sonarra {

using engine::DateTime;

namespace {

// A moment that can't be read counts as now.
bool IsTodayOrLater(std::string_view key) {
  const std::string stored = engine::Prefs::GetString(key);
  // A date ahead of the clock also counts, so turning the clock back does not bring another
  // showing. A key that was never set gives false.
  return !stored.empty() && DateTime::FromText(stored).value_or(DateTime::Now()).Date() >= DateTime::Today();
}

}  // namespace

bool ProfileManager::IsThemeOwned(int id) const {
  return ThemesInGameDatabase::Instance().GetThemes(id).IsFree() || Contains(UserData.ListThemeUnlocked, id);
}

void ProfileManager::UnlockTheme(int id) {
  // AddOnce tells whether the id was new, so unlocking a theme again costs no save.
  if (AddOnce(UserData.ListThemeUnlocked, id)) SaveLocalUserData(true);
}

bool ProfileManager::IsAvatarUnlocked(int id) const {
  return UserProfileDatabase::Instance().GetAvatar(id).IsFree() || Contains(UserData.AvatarUnlocked, id);
}

bool ProfileManager::IsFrameUnlocked(int id) const {
  return UserProfileDatabase::Instance().GetFrame(id).IsFree() || Contains(UserData.FrameUnlocked, id);
}

void ProfileManager::UnlockAvatar(int id) {
  if (!AddOnce(UserData.AvatarUnlocked, id)) return;
  // The id goes into a second list that marks it as new; ClearNewMarks empties that list without
  // touching ownership.
  UserData.NewAvatarUnlocked.push_back(id);
  SaveLocalUserData();
}

void ProfileManager::UnlockFrame(int id) {
  if (!AddOnce(UserData.FrameUnlocked, id)) return;
  UserData.NewFrameUnlocked.push_back(id);
  SaveLocalUserData();
}

void ProfileManager::ClearNewMarks(std::vector<int>& marks) {
  // Change returns false when the list is already empty, so the event is posted only if marks were
  // really cleared.
  if (Change(marks, {}, true)) PostEvent(TonkaraEventID::User_UnlockNewAvatarNFrame);
}

engine::Sprite ProfileManager::GetUserAvatar(int avatarID) {
  return UserProfileDatabase::Instance().GetAvatar(avatarID).TextureActive;
}

engine::Sprite ProfileManager::GetUserFrame(int frameID) {
  return UserProfileDatabase::Instance().GetFrame(frameID).TextureActive;
}

engine::Sprite ProfileManager::GetUserFlag(std::string_view countryCode) {
  return UserProfileDatabase::Instance().GetFlag(countryCode);
}

bool ProfileManager::IsTakedEventSeasonRewards(const EventSeasonModel* seasonModel) const {
  if (!seasonModel) return false;
  if (Contains(UserData.ListEventSeasonIdTaked, seasonModel->ID)) return true;
  const auto& rewards = seasonModel->Rewards;
  // A season also counts as taken when its first three rewards, read as avatar, frame and theme in
  // that order, are all owned. The size test guards the three indexes.
  return rewards.size() > 2 && IsAvatarUnlocked(rewards[0].Value) && IsFrameUnlocked(rewards[1].Value) &&
         IsThemeOwned(rewards[2].Value);
}

SongAlbumModel* ProfileManager::FindSongAlbumModelWithID(int albumID) {
  return FindBy(UserData.ListSongAlbumUnlocking, albumID, &SongAlbumModel::AlbumID);
}

void ProfileManager::CountAdsWatchedOfSongAlbum(int albumID) {
  if (!FindSongAlbumModelWithID(albumID)) UserData.ListSongAlbumUnlocking.push_back({albumID});
  // Looked up anew, since the album may have been added just now and push_back can move the
  // entries.
  ++FindSongAlbumModelWithID(albumID)->CountAdsWatched;
  SaveLocalUserData(true);
}

void ProfileManager::SetCandyCollected(int candy) {
  // Worked out before Change overwrites the old amount: going from 10 to 15 posts 5, and from 15
  // to 10 posts -5.
  const int gained = candy - UserData.CandyCollected;
  if (Change(UserData.CandyCollected, candy)) PostEvent(TonkaraEventID::On_Changed_XMas_Candy, gained);
}

DateTime ProfileManager::XMasEndTime() const { return MainGameUtils::ReverseStringToDateTime(UserData.XMasEndTime); }

bool ProfileManager::MayAskForRating() const {
  return !IsRated() && UserData.CountShowRate < GameManager::Instance().RemoteConfigData().RateMaxCountShow &&
         !IsTodayShowRateBox();
}

bool ProfileManager::PC_CanShowPopupRate() const {
  // Here RateMinStar is held against the stars of all songs together, whereas CanShowPopupRate
  // holds it against each song's own.
  return MayAskForRating() && Music_TotalStar() >= GameManager::Instance().RemoteConfigData().RateMinStar;
}

bool ProfileManager::CanShowPopupRate() const {
  const int minStar = GameManager::Instance().RemoteConfigData().RateMinStar;
  const auto isGood = [minStar](const SongScoreDataModel& entry) { return entry.Star >= minStar; };
  // Each earlier showing raises the bar by one song: after two showings, three songs with enough
  // stars are needed.
  return MayAskForRating() && std::ranges::count_if(UserData.ListHighScore, isGood) > UserData.CountShowRate;
}

bool ProfileManager::IsTodayShowRateBox() { return IsTodayOrLater(ZBPlayerPrefsDefine::DAILY_SHOW_RATE_US); }

bool ProfileManager::IsTodayShowDailyRewardAuto() { return IsTodayOrLater(ZBPlayerPrefsDefine::DAILY_REWARD_SHOW); }

void ProfileManager::UpdateRateUsCheck() {
  // The count limits showings overall, and the date below blocks another one today. The date lives
  // in the preferences, so replacing the profile through SyncData leaves it in place.
  ++UserData.CountShowRate;
  SaveLocalUserData();
  engine::Prefs::SetString(ZBPlayerPrefsDefine::DAILY_SHOW_RATE_US, DateTime::Now().ToText());
}

}  // namespace sonarra
