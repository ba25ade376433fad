/*
 * Describes the values that remote configuration can tune, with the defaults that hold until
 * something fills them, and the records for countries and regions. RECORD_FIELDS makes the members
 * reachable by name, which is how outside data is matched to them. The country and region data is
 * nested as text inside the main record, so it takes a second parse to get from the string to the
 * LocalizeSupport struct.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

namespace sonarra {

// The tuning values. Each field is the remote key of the same name; times are seconds.
struct RemoteConfigDataModel {
  bool IsNewThemes = false;
  int DefaultThemeInGame = 0;
  // Music_GameSetting and Music_GameConfig have a field of this name too. They are separate
  // values, and setting one does not touch the others.
  int FirstSongID = 0;
  bool Result_UnlockSongIfCompleted = false;
  bool SFXNewMoodChange = false;
  int StyleVfx = 0;
  bool IsTurnOffHitOffTheWeek = false;
  std::string URLGame;
  std::string URLMoreGame;
  std::string URLPolicy;
  std::string URLTermOfService;
  std::string URLStorages;
  // Inside this struct the name means this string and not the struct declared below, so the parsed
  // form has to be kept in an object elsewhere.
  std::string LocalizeSupport;
  // Together with SongUseRegion and SongUseCountry, this is a flag that starts out true; the other
  // flags here start false.
  bool IsFirstUserShowInterstitial = true;
  float InterstitialFirstTimeShow = 30;
  int InterstitialMaxTimePlay = 3;
  float InterstitialTimeShow = 30;
  bool InterstitialLoadBackup = false;
  float RewardedTimeShow = 15;
  float RewardedAdsTimeWaitLoad = 5;
  bool RewardedAdsKeepLoading = false;
  bool RewardedCanSkip = false;
  int BannerPosition = 0;
  bool UseBannerAdmob = false;
  bool AppOpenEnable = false;
  bool AppOpenEnableGameOpen = false;
  bool AppOpenEnableFirstTime = false;
  float MusicTimeLatency = 0;
  // The default is 200 milliseconds, while the plain MusicTimeLatency starts at 0.
  float MusicTimeLatencyBluetooth = 0.2f;
  bool IsBasicListSong = false;
  int SongIndex = 0;
  bool SongUseRegion = true;
  bool SongUseCountry = true;
  int CustomDuration = 30;
  int CustomAmplitude = 60;
  int GameResultSongDisplay = 10;
  int FirstTimeCoin = 100;
  float TimeSongDisplayImpression = 3;
  int RateMinStar = 3;
  int RateMaxCountShow = 1;
  // This and the two version fields are text. Compared as plain strings, "1.10" would come before
  // "1.9", so versions must be compared number by number.
  std::string WUpdateNewGame;
  std::string WUpdateMinVersion;
  std::string WUpdateTargetVersion;
  // A new value needs its declaration above and its name in this list; with the declaration alone,
  // the record's fields do not include it.
  RECORD_FIELDS(IsNewThemes, DefaultThemeInGame, FirstSongID, Result_UnlockSongIfCompleted, SFXNewMoodChange, StyleVfx,
                IsTurnOffHitOffTheWeek, URLGame, URLMoreGame, URLPolicy, URLTermOfService, URLStorages, LocalizeSupport,
                IsFirstUserShowInterstitial, InterstitialFirstTimeShow, InterstitialMaxTimePlay, InterstitialTimeShow,
                InterstitialLoadBackup, RewardedTimeShow, RewardedAdsTimeWaitLoad, RewardedAdsKeepLoading,
                RewardedCanSkip, BannerPosition, UseBannerAdmob, AppOpenEnable, AppOpenEnableGameOpen,
                AppOpenEnableFirstTime, MusicTimeLatency, MusicTimeLatencyBluetooth, IsBasicListSong, SongIndex,
                SongUseRegion, SongUseCountry, CustomDuration, CustomAmplitude, GameResultSongDisplay, FirstTimeCoin,
                TimeSongDisplayImpression, RateMinStar, RateMaxCountShow, WUpdateNewGame, WUpdateMinVersion,
                WUpdateTargetVersion)
};

// Has to be declared before LocalizeSupport, which holds a list of these by value.
struct RegionDataModel {
  std::string ID;
  std::vector<std::string> ListCountry;
  RECORD_FIELDS(ID, ListCountry)
};

// The countries and regions that have a catalogue of their own. It travels as JSON text in the field of its name.
struct LocalizeSupport {
  // Separate from the countries inside each region: a country listed in a RegionDataModel is not
  // thereby in this list.
  std::vector<std::string> ListCountry;
  std::vector<RegionDataModel> ListRegion;
  RECORD_FIELDS(ListCountry, ListRegion)
};

}  // namespace sonarra
