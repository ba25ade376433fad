/*
 * Turns what happens in the game into analytics events, sent at once when
 * FirebaseManager::IsInitSuccess is set and otherwise queued until FirebaseInitSuccess empties the
 * queue. The LogEvent overload that takes a parameter list makes that choice; the other overloads
 * only build the list. Song events also carry a counter and the song's order, both kept in Prefs,
 * so they go on across runs. LogSongStart stores the play type and song mode that later song
 * events report, so it has to come before the song completes, fails or ends.
 */
#include "ads/analytics/tracking_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "ads/analytics/firebase_manager.h"
#include "ads/attribution/zb_mmp_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/config/list_extension.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"

namespace sonarra {

using engine::Prefs;
using Event = TrackingEventName;
using Parameter = TrackingEventParameterName;

namespace {

constexpr int kLastReportedOrder = 20;
constexpr int kLastCheckpoint = 20;

std::string GetConnectStatus() {
  return AdsManager::IsNetworkNotAvailable() ? TrackingEventParameterValue::OFFLINE
                                             : TrackingEventParameterValue::ONLINE;
}

std::string OrderKey(int songID) { return ZBPlayerPrefsDefine::PLAY_SONG_WITH_ORDER_ + std::to_string(songID); }

// 0 for a song that was never started.
int StoredOrder(int songID) { return Prefs::GetInt(OrderKey(songID)); }

// Which of the distinct songs that the player has started this one is, from 1.
int GetSongOrder(int songID) {
  if (const int known = StoredOrder(songID)) return known;
  // Orders start at 1 because a stored 0 means that the song was never started. With two songs
  // known, a new one gets 3, and keeps 3 however often it is played later.
  const int order = Prefs::GetInt(ZBPlayerPrefsDefine::MAX_INDEX_OF_SONG) + 1;
  Prefs::SetInt(ZBPlayerPrefsDefine::MAX_INDEX_OF_SONG, order);
  Prefs::SetInt(OrderKey(songID), order);
  return order;
}

}  // namespace

void TrackingManager::InitSingleton() {
  RegisterListener(*this, ZBEventID::FirebaseInitSuccess, &TrackingManager::OnLogFirebaseQueueEvent);
}

void TrackingManager::LogEvent(Text eventName, std::vector<TrackingParameter> parameters) {
  if (*FirebaseManager::IsInitSuccess) return (*sdk::AnalyticsSdk::Installed)->LogEvent(eventName, parameters);
  m_queueActionFirebase.push_back({eventName, std::move(parameters)});
}

void TrackingManager::OnLogFirebaseQueueEvent() {
  // The queue is emptied before the first event is sent, so each event is sent once even if
  // FirebaseInitSuccess is posted again. The events keep the order in which they were logged.
  for (const Pending& event : std::exchange(m_queueActionFirebase, {})) {
    (*sdk::AnalyticsSdk::Installed)->LogEvent(event.name, event.parameters);
  }
}

void TrackingManager::LogEvent(Text eventName, Text parameterValue) {
  LogEvent(eventName, Parameter::ID, parameterValue);
}

void TrackingManager::LogEvent(Text eventName, Text parameterName, Text parameterValue) {
  LogEvent(eventName, std::vector{TrackingParameter{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(Text eventName, Text parameterName, double parameterValue) {
  LogEvent(eventName, std::vector{TrackingParameter{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(Text eventName, const TextPairs& parametersString) {
  std::vector<TrackingParameter> parameters;
  AppendPairs(parameters, parametersString);
  LogEvent(eventName, std::move(parameters));
}

void TrackingManager::LogEventAccumulated(Text eventName, const TextPairs& eventParams) {
  // An odd list drops the whole event and leaves its counter alone, whereas the LogEvent overload
  // for pairs drops only the lone last name.
  if (eventParams.size() % 2 != 0) return;
  std::vector<TrackingParameter> parameters;
  AppendPairs(parameters, eventParams);
  LogCounted(eventName, eventName, std::move(parameters));
}

// The counter key is separate from the event name so that one event can be counted per song.
// Connection and count are taken here, so an event that waits in the queue reports them as they
// were when it was logged.
void TrackingManager::LogCounted(Text eventName, Text counterKey, std::vector<TrackingParameter> parameters) {
  parameters.push_back({Parameter::CONNECTION, GetConnectStatus()});
  parameters.push_back({Parameter::ACCUMULATED_COUNT, GetEventAccumulatedCount(counterKey)});
  LogEvent(eventName, std::move(parameters));
}

int TrackingManager::GetEventAccumulatedCount(Text eventName) {
  // The first call for a name gives 0 and the second 1: the number of earlier events, without the
  // present one.
  const int count = Prefs::GetInt(eventName);
  Prefs::SetInt(eventName, count + 1);
  return count;
}

void TrackingManager::SetUserProperty(TextPairs parametersString) {
  FirebaseManager::Instance().AwaitSetUserProperty(std::move(parametersString));
}

void TrackingManager::SetCurrentScreen(Text screenName) { FirebaseManager::SetCurrentScreen(screenName); }

int TrackingManager::LogSongOrder(const SongDataModel& songData) {
  // Read before GetSongOrder, which stores an order for a new song and so would make every song
  // look known.
  const bool isNew = StoredOrder(songData.ID) == 0;
  const int order = GetSongOrder(songData.ID);
  // Only the player's first 20 distinct songs are reported, each once, with the order in the event
  // name: that of the third new song ends in _3.
  if (isNew && order <= kLastReportedOrder) {
    LogEvent(fmt::format("{}_{}", Event::PLAY_SONG_WITH_ORDER, order), Parameter::SONG_NAME, songData.SongNameDownload);
  }
  return order;
}

void TrackingManager::LogSongStart(const SongDataModel& songData, Text songPlayType, Text songMode) {
  AdsManager::Instance().CurrentSongAdsName = songData.SongNameDownload;
  // An empty mode becomes normal rather than keeping the last mode, unlike an empty play type on
  // the next line.
  m_songMode = songMode.empty() ? SONG_MODE_NORMAL : songMode;
  if (!songPlayType.empty()) LevelType = songPlayType;
  // Has to come before LogSongInformation, which also calls GetSongOrder: that would store the
  // order first, and LogSongOrder would no longer see the song as new.
  const int order = LogSongOrder(songData);
  LogSongInformation(Event::SONG_START, songData.ID, songData.SongNameDownload, songData.Price.Type, LevelType,
                     m_songMode);
  ZB_MMPManager::Instance().LogEventLevelStart(order, songPlayType, ZB_MMPManager::Named(songData.SongNameDownload));
}

void TrackingManager::LogSongCompleted(const SongDataModel& songData) {
  LogSongInformation(Event::SONG_COMPLETED, songData.ID, songData.SongNameDownload, songData.Price.Type, LevelType,
                     m_songMode);
  // LogSongInformation has already stored an order if the song had none, so the one read here is
  // at least 1. It stands where level events pass the level number.
  ZB_MMPManager::Instance().LogEventLevelCompleted(StoredOrder(songData.ID), LevelType,
                                                   ZB_MMPManager::Named(songData.SongNameDownload));
}

void TrackingManager::LogSongFail(const SongDataModel& songData, int songPercent, int lastNoteID, Text reason) {
  LogSongInformation(Event::SONG_FAIL, songData.ID, songData.SongNameDownload, songData.Price.Type, LevelType,
                     m_songMode, songPercent, lastNoteID, reason);
  ZB_MMPManager::Instance().LogEventLevelFail(StoredOrder(songData.ID), LevelType,
                                              ZB_MMPManager::Named(songData.SongNameDownload));
}

void TrackingManager::LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID, Text reason) {
  LogSongInformation(Event::SONG_END, songData.ID, songData.SongNameDownload, songData.Price.Type, LevelType,
                     m_songMode, songPercent, lastNoteID, reason);
  ZB_MMPManager::Instance().LogEventLevelCompleted(StoredOrder(songData.ID), LevelType,
                                                   ZB_MMPManager::Named(songData.SongNameDownload));
}

void TrackingManager::LogSongInformation(Text eventName, int songID, Text songName, PriceType priceType, Text playType,
                                         Text songMode) {
  // The key joins event and song, so each song has its own count for each event. The third start
  // of song 12 reports 2, whatever other songs were played in between.
  LogCounted(eventName, fmt::format("{}_{}", eventName, songID),
             {{Parameter::SONG_NAME, songName},
              {Parameter::SONG_MODE, songMode},
              {Parameter::SONG_UNLOCK_TYPE, std::string(NameOf(priceType))},
              {Parameter::SONG_PLAY_TYPE, playType},
              {Parameter::SONG_ORDER, std::to_string(GetSongOrder(songID))}});
}

void TrackingManager::LogSongInformation(Text eventName, int songID, Text songName, PriceType priceType, Text playType,
                                         Text songMode, int songProgress, int songLastNote, Text reason) {
  LogCounted(eventName, fmt::format("{}_{}", eventName, songID),
             {{Parameter::SONG_NAME, songName},
              {Parameter::SONG_UNLOCK_TYPE, std::string(NameOf(priceType))},
              {Parameter::SONG_PLAY_TYPE, playType},
              {Parameter::SONG_MODE, songMode},
              {Parameter::SONG_ORDER, std::to_string(GetSongOrder(songID))},
              {Parameter::SONG_PROGRESS, songProgress},
              {Parameter::SONG_LAST_NOTE, songLastNote},
              {Parameter::DIE_REASON, reason}});
}

std::string TrackingManager::GetOriginalSongPlayType(const SongDataModel& songData) {
  // The price is tested first, so a free song is reported as free even when it is also on the
  // owned list. An owned song that isn't free counts as ads, and one that is neither as unknow.
  if (songData.Price.IsType(PriceType::Free)) return SONG_TYPE_FREE;
  return Contains(ProfileManager::Instance().UserData.ListSongOwned, songData.ID) ? SONG_TYPE_ADS : SONG_TYPE_UNKNOW;
}

void TrackingManager::LogPassStar(int oldStar, int newStar) {
  for (int star = 1; star <= newStar; ++star) LogEvent(Event::SONG_STAR_PASS, std::to_string(oldStar + star));
}

void TrackingManager::LogLevel(Text eventName, int levelName, Text levelType) {
  LogEvent(eventName, TextPairs{Parameter::LEVEL, std::to_string(levelName), Parameter::LEVEL_TYPE, levelType});
}

void TrackingManager::LogLevelStart(int levelName, Text levelType) {
  LevelType = levelType;
  // Kept for LevelNameTracking. A failed or completed level doesn't clear it, so the name stays
  // that of the last level started.
  m_currentLevelTracking = levelName;
  LogLevel(Event::LEVEL_START, levelName, levelType);
  ZB_MMPManager::Instance().LogEventLevelStart(levelName, levelType, {});
}

void TrackingManager::LogLevelFail(int levelName, Text levelType) {
  LogLevel(Event::LEVEL_FAIL, levelName, levelType);
  ZB_MMPManager::Instance().LogEventLevelFail(levelName, levelType, {});
}

void TrackingManager::LogLevelCompleted(int levelName, Text levelType) {
  LogLevel(Event::LEVEL_COMPLETED, levelName, levelType);
  ZB_MMPManager::Instance().LogEventLevelCompleted(levelName, levelType, {});
  LogCheckpoint(levelName);
}

void TrackingManager::LogCheckpoint(int index) {
  // The name is both the event and the Prefs key that marks it as done, so a change of format
  // would report old checkpoints again. Level 7 gives a name that ends in _07.
  const std::string name = fmt::format("{}_{:02}", Event::CHECKPOINT, index);
  if (index > kLastCheckpoint || Prefs::GetInt(name) != 0) return;
  Prefs::SetInt(name, 1);
  LogEvent(name);
}

std::string TrackingManager::LevelNameTracking() const {
  // Falls back to the profile's level while no level start has been logged in this run.
  return std::to_string(m_currentLevelTracking > 0 ? m_currentLevelTracking : ProfileManager::Instance().Level());
}

void TrackingManager::LogGameOpen() {
  LogEvent(Event::GAME_OPEN);
  ZB_MMPManager::Instance().LogEventGameOpen();
}

void TrackingManager::LogEventUserJourney(Text eventName, int level) {
  LogEvent(eventName);
  // Only the attribution event carries a level; a level of 0 or less means the profile's current
  // one.
  ZB_MMPManager::Instance().LogEventUserJourney(eventName, level > 0 ? level : ProfileManager::Instance().Level());
}

// Earning and spending share this, and differ in the parameter that the reason goes under: SOURCE
// for the one, ITEM_NAME for the other.
void TrackingManager::LogCurrency(Text eventName, Text currencyName, std::int64_t value, Text reasonName, Text reason,
                                  int level) {
  LogEvent(eventName, std::vector<TrackingParameter>{{Parameter::VIRTUAL_CURRENCY_NAME, currencyName},
                                                     {Parameter::VALUE, value},
                                                     {reasonName, reason},
                                                     {Parameter::LEVEL, level}});
}

void TrackingManager::LogVirtualCurrencyEarn(Text currencyName, std::int64_t value, Text source, int level) {
  LogCurrency(Event::EARN_VIRTUAL_CURRENCY, currencyName, value, Parameter::SOURCE, source, level);
  ZB_MMPManager::Instance().LogCurrencyEarn(currencyName, static_cast<int>(value), source, level);
}

void TrackingManager::LogVirtualCurrencySpend(Text currencyName, std::int64_t value, Text itemName, int level) {
  LogCurrency(Event::SPEND_VIRTUAL_CURRENCY, currencyName, value, Parameter::ITEM_NAME, itemName, level);
  ZB_MMPManager::Instance().LogCurrencySpend(currencyName, static_cast<int>(value), itemName, level);
}

void TrackingManager::LogAdImpression(Text adPlatform, Text adSource, Text adUnitName, Text adFormat, double revenue,
                                      Text revenueCurrency) {
  const std::vector<TrackingParameter> parameters{
      {Parameter::AD_PLATFORM, adPlatform}, {Parameter::AD_SOURCE, adSource}, {Parameter::AD_UNIT_NAME, adUnitName},
      {Parameter::AD_FORMAT, adFormat},     {Parameter::VALUE, revenue},      {Parameter::CURRENCY, revenueCurrency}};
  LogEvent(Event::ZB_AD_IMPRESSION, parameters);
  // An AdMob impression goes out under one name only, that of any other platform under both, with
  // the same parameters. The comparison is exact, so the platform has to be spelled as in
  // AD_PLATFORM_ADMOB.
  if (adPlatform != AD_PLATFORM_ADMOB) LogEvent(Event::AD_IMPRESSION, parameters);
}

void TrackingManager::LogLTVCheckPoint(int day, double checkpoint) {
  // Rounded, since a plain cast would cut 0.29 * 100, which is just under 29 as a double, to 28.
  // Day 7 and 0.29 give LTV_D7_029.
  const std::string name = fmt::format("LTV_D{}_{:03}", day, std::lround(checkpoint * 100));
  LogEvent(name);
  if (OnLogLTVCheckpoint) OnLogLTVCheckpoint(name);
}

}  // namespace sonarra
