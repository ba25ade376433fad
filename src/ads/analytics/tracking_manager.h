/*
 * Declares the analytics calls that the game makes and the state that joins them. A start method
 * records the play type, song mode or level number, which later song events and LevelNameTracking
 * read back, so the order of calls matters. LogEvent either sends or fills m_queueActionFirebase,
 * which OnLogFirebaseQueueEvent empties once the SDK is up. Text is a const reference, so whatever
 * outlives a call is copied into a string.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/analytics/text_pairs.h"
#include "ads/analytics/tracking_event_name.h"
#include "ads/sdk/analytics_sdks.h"
#include "core/catalogue/song_data_model.h"
#include "core/events/singleton_mono.h"

namespace sonarra {

using TrackingParameter = sdk::EventParameter;

// The game's one way to analytics. Events wait, in order, until the SDK is ready; song, level and currency events go to
// the attribution service too.
class TrackingManager : public SingletonMono<TrackingManager> {
 public:
  using Text = const std::string&;

  static constexpr char SONG_MODE_NORMAL[] = "normal";
  static constexpr char SONG_TYPE_TUTORIAL[] = "tutorial";
  static constexpr char SONG_TYPE_FREE[] = "free";
  static constexpr char SONG_TYPE_ADS[] = "ads";
  static constexpr char SONG_TYPE_DAILY[] = "daily";
  static constexpr char SONG_TYPE_ONLINE[] = "online";
  static constexpr char SONG_TYPE_UNKNOW[] = "unknow";
  static constexpr char DAILY_REWARD[] = "daily_reward";
  static constexpr char USER_MEDIA_SOURCE[] = "media_source";
  static constexpr char USER_CAMPAIGN[] = "campaign";
  // LogAdImpression compares this with the platform name exactly, case included.
  static constexpr char AD_PLATFORM_ADMOB[] = "Admob";

  void LogEvent(Text eventName, std::vector<TrackingParameter> parameters = {});
  // As the parameter "id".
  void LogEvent(Text eventName, Text parameterValue);
  void LogEvent(Text eventName, Text parameterName, Text parameterValue);
  // An int value lands here too, and is reported as a double.
  void LogEvent(Text eventName, Text parameterName, double parameterValue);
  // A bare braced list could match several overloads, so callers name the type, as LogLevel does
  // with TextPairs.
  void LogEvent(Text eventName, const TextPairs& parametersString);
  // Adds the connection and how often the event came before.
  void LogEventAccumulated(Text eventName, const TextPairs& eventParams = {});
  // Gives the count so far, and counts one more.
  static int GetEventAccumulatedCount(Text eventName);
  void SetUserProperty(TextPairs parametersString);
  void SetCurrentScreen(Text screenName);

  // An empty play type keeps the last one, as a replay does.
  void LogSongStart(const SongDataModel& songData, Text songPlayType = TrackingEventParameterValue::MAIN,
                    Text songMode = SONG_MODE_NORMAL);
  void LogSongCompleted(const SongDataModel& songData);
  // Like LogSongCompleted and LogSongEnd, reports the play type and mode held in LevelType and
  // m_songMode, so these must still be the ones of this song.
  void LogSongFail(const SongDataModel& songData, int songPercent, int lastNoteID, Text reason = {});
  void LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID, Text reason = {});
  void LogSongInformation(Text eventName, int songID, Text songName, PriceType priceType, Text playType, Text songMode);
  void LogSongInformation(Text eventName, int songID, Text songName, PriceType priceType, Text playType, Text songMode,
                          int songProgress, int songLastNote, Text reason);
  static std::string GetOriginalSongPlayType(const SongDataModel& songData);
  void LogPassStar(int oldStar, int newStar);

  void LogLevelStart(int levelName, Text levelType = TrackingEventParameterValue::MAIN);
  void LogLevelFail(int levelName, Text levelType = TrackingEventParameterValue::MAIN);
  void LogLevelCompleted(int levelName, Text levelType = TrackingEventParameterValue::MAIN);
  // Each at most once on this install.
  void LogCheckpoint(int index);
  std::string LevelNameTracking() const;
  void LogGameOpen();
  void LogEventUserJourney(Text eventName, int level = 0);

  void LogVirtualCurrencyEarn(Text currencyName, std::int64_t value, Text source, int level);
  void LogVirtualCurrencySpend(Text currencyName, std::int64_t value, Text itemName, int level);
  void LogAdImpression(Text adPlatform, Text adSource, Text adUnitName, Text adFormat, double revenue,
                       Text revenueCurrency);
  void LogAdsRewarded(Text placement) { LogEvent(TrackingEventName::VIEW_ADS_TO + placement); }
  void LogLTVCheckPoint(int day, double checkpoint);

  // The play type of the song in progress.
  std::string LevelType = TrackingEventParameterValue::MAIN;
  // May be left empty. The name it gets is a local string of LogLTVCheckPoint, so a handler that
  // needs it later has to copy it.
  std::function<void(Text eventName)> OnLogLTVCheckpoint;

 protected:
  // Registers for FirebaseInitSuccess; without that, the queued events would never be sent.
  void InitSingleton() override;

 private:
  // Owns its strings, because what the Text references given to LogEvent refer to may be gone when
  // the SDK becomes ready.
  struct Pending {
    std::string name;
    std::vector<TrackingParameter> parameters;
  };

  void OnLogFirebaseQueueEvent();
  void LogCounted(Text eventName, Text counterKey, std::vector<TrackingParameter> parameters);
  void LogLevel(Text eventName, int levelName, Text levelType);
  void LogCurrency(Text eventName, Text currencyName, std::int64_t value, Text reasonName, Text reason, int level);
  int LogSongOrder(const SongDataModel& songData);

  // Empty until the first LogSongStart, which puts normal in place of an empty mode.
  std::string m_songMode;
  // 0 until a level start is logged, which LevelNameTracking takes as no level yet.
  int m_currentLevelTracking = 0;
  // Filled only while IsInitSuccess is false, and held in memory, not in Prefs.
  std::vector<Pending> m_queueActionFirebase;
};

}  // namespace sonarra
