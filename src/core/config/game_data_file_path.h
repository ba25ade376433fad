/*
 * Holds the texts under which saves, resources and popup templates are found, all fixed at compile
 * time, and builds album picture names from three of them. Some constants are whole names and
 * others only the front of one, so look at the ending before joining anything to it. The album
 * getters append the decimal ID to their prefix and look the sprite up on each call, keeping no
 * result themselves.
 */
#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace sonarra {

struct GameDataFilePath {
  // Save files.
  static constexpr char USER_DATA[] = "user_data";
  // A save name is the link to what an earlier run stored: change the text and the old data is no
  // longer found under it.
  static constexpr char REMOTE_CONFIG_PATH[] = "RemoteConfigData";
  static constexpr char GAME_CONFIG_VERSION_PATH[] = "GameConfigVersion";
  static constexpr char LIST_SONG_SERVERS_PATH[] = "ListSongServers";
  static constexpr char DEBUG_DATA[] = "debug_data";
  static constexpr char MUSIC_PATH[] = "Music";
  static constexpr char LEADERBOARD_CACHED_DATA[] = "leaderboard_cached_data";
  static constexpr char LOCAL_LEADERBOARD_CACHED_DATA[] = "local_leaderboard_cached_data";
  // Unlike the names around it this one ends in an underscore, so a suffix can be joined to it
  // directly.
  static constexpr char BATTLE_LEADERBOARD_CACHED_DATA[] = "battle_leaderboard_cached_data_";
  static constexpr char WEEKLY_CACHED_DATA[] = "weekly_cached_data";
  static constexpr char LEADERBOARD_SONG[] = "leaderboard_song";
  static constexpr char GAME_CONFIG_PATH[] = "GameConfig";

  // Data and pictures in the resources.
  static constexpr char ACHIEVEMENT_DATA[] = "Database/Achievement";
  static constexpr char ACHIEVEMENT_PROPERTY[] = "Database/AchievementProperty";
  static constexpr char EVENT_SEASON_DATA[] = "Database/EventSeasonData";
  // The closing slash is part of the text, so an icon's name can follow without another one.
  static constexpr char EVENT_SEASON_ICON_PATH[] = "EventSeason/Textures/Icons/";
  static constexpr char USER_PROFILE_DATABASE[] = "Database/UserProfileData";
  // Has no "Database/" in front, unlike its neighbours, so that folder cannot be added to these
  // names by rule.
  static constexpr char THEME_IN_GAME_DATABASE[] = "ThemesInGameDatabase";
  static constexpr char POPUP_AUTO_SHOW_DATA[] = "Database/PopUpAutoShowData";
  static constexpr char LIST_ALBUM_DATA[] = "ListAlbumData";
  static constexpr char LIST_SONG_BASIC_PATH[] = "ListSongBasic";
  static constexpr char TEXTURES_SONG_COVER_PATH_CACHE[] = "Database/SongCoverPathCache";
  // There is no closing slash here, in contrast to EVENT_SEASON_ICON_PATH; a picture's name needs
  // one put before it.
  static constexpr char TEXTURES_SONG_COVER_NORMAL[] = "Textures/SongCoverNormal";
  static constexpr char TEXTURES_SONG_COVER_CUSTOM[] = "Textures/SongCoverCustom";
  // GetAlbumIcon completes this: album 7 gives "Textures/SongAlbum/Icon/icon_7".
  static constexpr char ALBUM_ICON[] = "Textures/SongAlbum/Icon/icon_";
  static constexpr char ALBUM_COVER[] = "Textures/SongAlbum/Cover/cover_";
  static constexpr char ALBUM_POSTER[] = "Textures/SongAlbum/Poster/poster_";
  static constexpr char THEMES_INGAME_CAT_PATH[] = "ThemesInGameCat";

  // Popup templates.
  static constexpr char UI_POPUP_PROFILE[] = "Prefabs/UI_PopUp_Profile";
  static constexpr char UI_POPUP_LEADERBOARD[] = "Prefabs/UI_PopUp_LeaderBoard";
  static constexpr char UI_POPUP_SHOP_THEME[] = "Prefabs/UI_PopUp_ShopTheme";
  static constexpr char UI_POPUP_HOME_SEARCH[] = "Prefabs/UI_PopUp_BoardSearch";
  static constexpr char UI_POPUP_BATTLE_ONLINE[] = "Prefabs/Photon/UI_PopUp_BattleOnline";
  static constexpr char UI_POPUP_ALBUM_DETAIL[] = "Prefabs/UI_PopUp_AlbumDetail";
  // Holds the same path as UI_POPUP_DAILY_REWARD further down. If the template moves, both have to
  // change together.
  static constexpr char UI_POPUP_DAILYREWARD[] = "Prefabs/UI_PopUp_DailyReward";
  // The path lacks the "UI_PopUp_" pattern that the other templates follow, so it cannot be worked
  // out from the popup's name.
  static constexpr char UIPopUpNewUnlockSong[] = "Prefabs/UIPopUpNewUnlockSong";
  static constexpr char UI_POPUP_XMASGACHA[] = "Prefabs/PopUpXMas/UI_PopUp_XMasGacha";
  // The subfolder is part of the name. The compiler cannot check these texts, so moving a template
  // means editing its path here by hand.
  static constexpr char UI_POPUP_BATTLE_STAGE[] = "Prefabs/Photon/UI_PopUp_BattleStage";
  static constexpr char UI_POPUP_PvPNOTIFICATION[] = "Prefabs/Photon/UI_PopUp_PvPNotification";
  static constexpr char UI_POPUP_SELECT_BATTLE_MODE[] = "Prefabs/Photon/UI_PopUp_SelectBattleMode";
  static constexpr char UI_POPUP_ALREADY_WON[] = "Prefabs/Photon/UI_PopUp_AlreadyWon";
  static constexpr char UI_POPUP_CHAT[] = "Prefabs/Photon/UI_PopUp_Chat";
  static constexpr char UI_POPUP_FINISHFIRSTBATTLE[] = "Prefabs/Photon/UI_PopUp_FinishFirstBattle";
  static constexpr char UI_POPUP_BATTLE_RANKING[] = "Prefabs/Photon/UI_PopUp_BattleRanking";
  static constexpr char UI_POPUP_BATTLE_RULE[] = "Prefabs/Photon/UI_PopUp_BattleRule";
  static constexpr char UI_POPUP_LOBBY[] = "Prefabs/Photon/UI_PopUp_Lobby";
  static constexpr char UI_POPUP_MATCHING_FAKE[] = "Prefabs/Photon/UI_PopUp_MatchingFake";
  static constexpr char UI_POPUP_RATE_US[] = "Prefabs/UI_PopUp_RateUs";
  static constexpr char UI_POPUP_EVENT_SEASON[] = "Prefabs/UI_PopUp_EventSeason";
  static constexpr char UI_POPUP_ALBUM_POSTER[] = "Prefabs/UI_PopUp_AlbumPoster";
  static constexpr char UI_POPUP_XMASTUT[] = "Prefabs/PopUpXMas/UI_PopUp_XMasTut";
  static constexpr char UI_POPUP_MORECANDY[] = "Prefabs/PopUpXMas/UI_PopUp_MoreCandy";
  static constexpr char UI_POPUP_XMASREWARD[] = "Prefabs/PopUpXMas/UI_PopUp_XMasReward";
  static constexpr char UI_POPUP_DAILY_REWARD[] = "Prefabs/UI_PopUp_DailyReward";
  static constexpr char UI_POPUP_ACCOUNT_SYNC[] = "Prefabs/UI_PopUp_Account_Sync";
  static constexpr char UI_POPUP_UPDATE_GAME[] = "Prefabs/UI_PopUp_UpdateGame";

  // None when the album has no such picture.
  static engine::Sprite GetAlbumIcon(int albumID) { return engine::Sprite::Find(ALBUM_ICON + std::to_string(albumID)); }
  // The prefix is a character array, and adding the string from to_string turns the whole into a
  // string: album 12 asks for "Textures/SongAlbum/Cover/cover_12".
  static engine::Sprite GetAlbumCover(int albumID) {
    return engine::Sprite::Find(ALBUM_COVER + std::to_string(albumID));
  }
  // The ID is not checked first: -1 simply asks for a picture named "poster_-1".
  static engine::Sprite GetAlbumPoster(int albumID) {
    return engine::Sprite::Find(ALBUM_POSTER + std::to_string(albumID));
  }
};

}  // namespace sonarra
