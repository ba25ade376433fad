/*
 * Lists the keys for small stored values as compile-time text, so that readers and writers share
 * one spelling. The text identifies a stored value, not the constant's name: a constant can be
 * renamed freely, but with a changed text the value stored under the old one is no longer found.
 */
#pragma once

namespace sonarra {

// Keys of the key-value store. One that ends in an underscore is a prefix.
struct ZBPlayerPrefsDefine {
  // This text is in capitals, unlike the keys below it. Its case is part of the key.
  static constexpr char LAST_SONG_IDS_PLAYED[] = "LAST_SONG_IDS_PLAYED";
  // The words run together here without underscores, so the text cannot be derived from the
  // constant's name.
  static constexpr char LAST_TIME_SUBMIT_TO_ALL_TIME_LEADERBOARD[] = "lasttimesubmittoalltimeleaderboard";
  // The text has "curent" with one r, and it must stay letter for letter to reach the stored
  // value.
  static constexpr char KX_CURENT_THEMES_INGAME[] = "kx_curent_themes_ingame";
  static constexpr char COUNT_VIEW_INTERSTITIAL[] = "count_view_interstitial";
  static constexpr char CHECK_LEADERBOARD_LEVEL_PASSED[] = "check_leaderboard_level_passed";
  static constexpr char DAILY_SONG_DATE_CHECK[] = "daily_song_date_check";
  static constexpr char DAILY_SONG_ID[] = "daily_song_id";
  // With "1" joined on, this becomes "popup_auto_show_1", so each suffix gets a value of its own.
  static constexpr char POPUP_AUTO_SHOW[] = "popup_auto_show_";
  static constexpr char IS_FINISH_FIRST_BATTLE[] = "is_finish_first_battle";
  static constexpr char GM_COUNTRY_CODE[] = "gm_country_code";
  static constexpr char USER_ADS_CONSENT[] = "user_ads_consent";
  static constexpr char SOUND_STATUS[] = "sound_status";
  static constexpr char VIBRATION_STATUS[] = "vibration_status";
  // A prefix as well, and here the constant's name also ends in an underscore: with "3" it becomes
  // "play_song_with_order_3".
  static constexpr char PLAY_SONG_WITH_ORDER_[] = "play_song_with_order_";
  static constexpr char MAX_INDEX_OF_SONG[] = "max_index_of_song";
  static constexpr char FIRST_TIME_JOINGAME_SHOW_ADS[] = "first_time_joingame_show_ads";
  static constexpr char FIRST_TIME_CHECK_CONSENT[] = "first_time_check_consent";
  static constexpr char FIRST_TIME_JOIN_GAME[] = "first_time_join_game";
  static constexpr char FIRST_TIME_PLAY_GAME[] = "first_time_play_game";
  static constexpr char FIRST_TIME_END_GAME[] = "first_time_end_game";
  // The constant says ACTON and the text says "action"; the store sees only the text.
  static constexpr char FIRST_TIME_ACTON_AFTER_PLAY_GAME[] = "first_time_action_after_play_game";
  static constexpr char LAST_SONG_ID[] = "last_song_id";
  static constexpr char DAILY_REWARD_SHOW[] = "daily_reward_show";
  static constexpr char DAILY_REWARD_DAY[] = "daily_reward_day";
  static constexpr char DAILY_ACHIEVEMENTS[] = "daily_achievements";
  static constexpr char DAILY_SHOW_RATE_US[] = "daily_show_rate_us";
};

}  // namespace sonarra
