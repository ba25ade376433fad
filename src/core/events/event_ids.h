#pragma once

#include <string_view>

namespace sonarra {

// None of these carries a payload.
enum class ZBEventID {
  None = 0,
  DeeplinkOpen = 1,
  LoadGameDataFailed = 2,
  GameStart = 3,
  GameFail = 4,
  GameWin = 5,
  AdsStatusChange = 6,
  AdsSDKInitSuccess = 7,
  AdsStartWaitToShow = 8,
  AdsWaitCompleted = 9,
  DownloadSongFailed = 15,
  LoadSongDownloadStart = 16,
  LoadSongSuccess = 17,
  LoadSongFailed = 18,
  LoadSongMP3Success = 19,
  AchievementDisplayStatus = 20,
  CoinChanged = 21,
  ListSongRefresh = 22,
  GetLeaderboardSong = 23,
  FirebaseInitSuccess = 24,
  FirebaseLoadRemoteCompleted = 25,
  FirebaseSignInSuccess = 26,
  FirebaseSignOut = 27,
  FirebaseGetUserDatabaseSuccess = 28,
  FirebaseGetUserDatabaseFailed = 29,
  FirebaseSyncDataSuccess = 30,
  FacebookInitSuccess = 31,
  FacebookLoadAvatarSuccess = 32,
  FacebookLogInFailed = 33,
  FacebookLogInSuccess = 34,
  FacebookLogOut = 35,
};

struct TonkaraEventID {
  static constexpr std::string_view User_ChangeName = "User_ChangeName";
  static constexpr std::string_view User_ChangeAvatar = "User_ChangeAvatar";
  static constexpr std::string_view User_ChangeFrame = "User_ChangeFrame";
  static constexpr std::string_view User_StarCollected = "User_StarCollected";
  static constexpr std::string_view User_CrownCollected = "User_CrownCollected";
  static constexpr std::string_view UpdateSongPreview = "UpdateSongPreview";
  static constexpr std::string_view User_UnlockNewAvatarNFrame = "User_UnlockNewAvatarNFrame";
  static constexpr std::string_view On_Changed_HomeTheme = "On_Changed_HomeTheme";
  // Carries the change in the count, as an int.
  static constexpr std::string_view On_Changed_XMas_Candy = "On_Changed_XMas_Candy";
  static constexpr std::string_view On_ResetStates_ClawMachine = "On_ResetStates_ClawMachine";
  static constexpr std::string_view OnEventHasChanged = "OnEventHasChanged";
  // Carries the song, as a SongRef.
  static constexpr std::string_view UserUnlockASong = "user_unlock_song";
  static constexpr std::string_view KX_LoadSongCompleted = "KX_LoadSongCompleted";
  // These three carry the tile's column, as an int.
  static constexpr std::string_view KX_IngamePressNote = "KX_IngamePressNote";
  static constexpr std::string_view KX_HoldNote = "KX_HoldNote";
  static constexpr std::string_view KX_ExitNoteHold = "KX_ExitNoteHold";
  // Carries the points of a judged press as an int, and nothing for points added directly.
  static constexpr std::string_view KX_OnIncreaseScore = "KX_OnIncreaseScore";
  static constexpr std::string_view KX_GameOver = "KX_GameOver";
};

}  // namespace sonarra
