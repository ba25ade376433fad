/*
 * Finds the season the player is in and keeps their place in it in the profile: the joined id, the
 * end of their own countdown, and the lists of expired and claimed ids. GetCurrentSeason first
 * puts a joined season whose time is over on the expired list, so that CheckActiveEvent then
 * passes it over, and joins the first season that is left. The pointers it gives out point into
 * the vector that InitSingleton fills.
 */
#include "home/seasons/event_season_database.h"

#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "core/config/zb_log.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "home/seasons/event_season_utils.h"

namespace sonarra {

using engine::DateTime;

namespace {

bool IsSet(DateTime moment) { return moment != DateTime::MinValue(); }

// Both limits are inclusive: a RequireValue of 5 opens the season at the fifth song or day.
bool IsUnlocked(const EventSeasonModel& season, int countSongOwned) {
  switch (season.UnlockType) {
    case FeatureUnlockType::Song:
      return countSongOwned >= season.RequireValue;
    case FeatureUnlockType::Day:
      return ProfileManager::Instance().CountDayPlayGame() >= season.RequireValue;
  }
  return false;
}

}  // namespace

void EventSeasonDatabase::InitSingleton() {
  try {
    // The vector is assigned only after the whole table has been read, so an error leaves it
    // empty.
    const auto columns = CSVReader::ReadVerticalData<std::string>(GameDataFilePath::EVENT_SEASON_DATA);
    if (columns) allSeasons = EventSeasonUtils::FormatVerticalDataToEventSeason(*columns);
  } catch (const std::runtime_error& error) {
    ZBLog::LogErrorFormat("The season table was not loaded: {0}", error.what());
  }
}

const EventSeasonModel* EventSeasonDatabase::GetCurrentSeason() {
  CheckEventSeasonExpired();
  const int countSongOwned = GameManager::Instance().CalculateSongOwned();
  for (const EventSeasonModel& season : allSeasons) {
    if (!CheckActiveEvent(season, countSongOwned)) continue;
    currentSeason = &season;
    // For the season already joined this returns at once, so asking again doesn't restart the
    // countdown.
    JoinEventSeason(currentSeason);
    return currentSeason;
  }
  return nullptr;
}

const EventSeasonModel* EventSeasonDatabase::GetSeason(std::string_view id) const {
  return FindBy(allSeasons, id, &EventSeasonModel::ID);
}

engine::Sprite EventSeasonDatabase::GetSeasonIcon(const std::string& id) {
  const auto [icon, isNew] = dictSeasonIcons.try_emplace(id);
  if (isNew) icon->second = engine::Sprite::Find(GameDataFilePath::EVENT_SEASON_ICON_PATH + id);
  return icon->second;
}

void EventSeasonDatabase::CheckEventSeasonExpired() {
  const UserDataModel& user = ProfileManager::Instance().UserData;
  const EventSeasonModel* season = user.EventSeasonId.empty() ? nullptr : GetSeason(user.EventSeasonId);
  if (!season) return;
  const DateTime now = DateTime::Now();
  // A countdown that can't be read is over, so that it doesn't hold up the later seasons.
  const DateTime countdownEnd = DateTime::FromText(user.EventSeasonEndTime).value_or(DateTime::MinValue());
  // Whichever comes first ends it: a season of 86400 seconds joined at noon lasts until noon the
  // next day, or until an EndTime before that.
  if (now > countdownEnd || (IsSet(season->EndTime) && now > season->EndTime)) FinishSeason(season);
}

bool EventSeasonDatabase::CheckActiveEvent(const EventSeasonModel& season, int countSongOwned) {
  const ProfileManager& profile = ProfileManager::Instance();
  const DateTime now = DateTime::Now();
  if (Contains(profile.UserData.ListEventSeasonIdExpired, season.ID)) return false;
  if (IsSet(season.EndTime) && now >= season.EndTime) return false;
  if (profile.IsTakedEventSeasonRewards(&season)) return false;
  // An unset StartTime is the earliest moment and passes by itself, whereas an unset EndTime would
  // look long past and needs its IsSet check.
  return now >= season.StartTime && IsUnlocked(season, countSongOwned);
}

void EventSeasonDatabase::JoinEventSeason(const EventSeasonModel* season) {
  ProfileManager& profile = ProfileManager::Instance();
  UserDataModel& user = profile.UserData;
  if (!season || user.EventSeasonId == season->ID) return;
  user.EventSeasonId = season->ID;
  // Stored as a moment, not as the seconds left, so the countdown goes on while the game is
  // closed.
  user.EventSeasonEndTime = DateTime::Now().AddSeconds(season->Duration).ToText();
  user.EventSeasonAdsRewardCount = 0;
  profile.SaveLocalUserData(true);
}

void EventSeasonDatabase::FinishSeason(const EventSeasonModel* season) {
  ProfileManager& profile = ProfileManager::Instance();
  if (season && AddOnce(profile.UserData.ListEventSeasonIdExpired, season->ID)) profile.SaveLocalUserData(true);
}

void EventSeasonDatabase::ClaimEventSeasonRewards(const EventSeasonModel& season) {
  ProfileManager& profile = ProfileManager::Instance();
  profile.UserData.ListEventSeasonIdTaked.push_back(season.ID);
  const std::vector<RewardData>& rewards = season.Rewards;
  // Each slot has its own size check: with two rewards, 2 > 1 gives the frame, but 2 > 2 fails and
  // gives no theme.
  if (rewards.size() > EventSeasonModel::kAvatar) {
    profile.UnlockAvatar(rewards[EventSeasonModel::kAvatar].Value);
    profile.SetAvatarID(rewards[EventSeasonModel::kAvatar].Value);
  }
  if (rewards.size() > EventSeasonModel::kFrame) {
    profile.UnlockFrame(rewards[EventSeasonModel::kFrame].Value);
    profile.SetFrameID(rewards[EventSeasonModel::kFrame].Value);
  }
  if (rewards.size() > EventSeasonModel::kTheme) profile.UnlockTheme(rewards[EventSeasonModel::kTheme].Value);
  // Comes after the id has gone on the claimed list, so that a save made here includes it, and
  // before the event, which reports the finished state.
  FinishSeason(&season);
  PostEvent(TonkaraEventID::OnEventHasChanged);
}

}  // namespace sonarra
