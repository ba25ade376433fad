/*
 * Gathers the fixed values of a two-player battle: the property keys and event codes that travel
 * between the devices, the wording of notices, the points awarded and the timings. Everything is
 * static constexpr, so no instance is needed. The result scene takes its points, its waits and its
 * re-duel keys from here. A changed key or event code alters what the devices say to each other,
 * while a changed text or duration takes effect on this device alone.
 */
#pragma once

#include <cstdint>

namespace sonarra {

struct PvPConstant {
  // What two devices exchange: both must agree on these.
  static constexpr const char* CustomPlayer_Name = "CustomPlayer_Name";
  static constexpr const char* CustomPlayer_AvatarID = "CustomPlayer_AvatarID";
  static constexpr const char* CustomPlayer_FrameID = "CustomPlayer_FrameID";
  static constexpr const char* CustomPlayer_TotalPoint = "CustomPlayer_TotalPoint";
  static constexpr const char* CustomPlayer_IsReady = "CustomPlayer_IsReady";
  // A re-duel sets this to 0 and CustomPlayer_IsFinished to false in the same update that raises
  // CustomPlayer_IsReduel, so that the old match's result is not taken for the new one.
  static constexpr const char* CustomPlayer_Score = "CustomPlayer_Score";
  static constexpr const char* CustomPlayer_IsFinished = "CustomPlayer_IsFinished";
  static constexpr const char* CustomPlayer_IsReduel = "CustomPlayer_IsReduel";
  // Belongs to the room and not to a player: the re-duel's inviter writes the song ID and the
  // other device loads what it reads.
  static constexpr const char* CustomRoom_BattleSongID = "CustomRoom_BattleSongID";
  // One byte, the type in which OnEvent receives the code. Two events must not share a number, or
  // a receiver could not tell them apart.
  static constexpr std::uint8_t EventCode_LoadLevel = 1;
  static constexpr std::uint8_t EventCode_SendMessage = 2;

  static constexpr const char* BattleStats = "BattleStats";
  static constexpr const char* LostConnectionTime = "LostConnectionTime";
  static constexpr const char* BattleResultScene = "BattleResult";

  static constexpr const char* NO_INTERNET_TITLE = "Connection Failed";
  static constexpr const char* NO_INTERNET_MSG =
      "Fail to connect to server.\nPlease make sure your device has a stable internet";
  static constexpr const char* NO_INTERNET_BUTTON = "OK";

  static constexpr const char* MATCHING_FAIL_TITLE = "Matching Failed";
  static constexpr const char* MATCHING_FAIL_MSG =
      "One of you has not been able to match with the other.\nLet's Rematch";
  static constexpr const char* MATCHING_FAIL_BUTTON = "Rematch";

  static constexpr const char* LOST_CONNECTION_TITLE = "Connection Lost";
  static constexpr const char* LOST_CONNECTION_MSG = "Connection to server lost. Try Rematch to another battle";
  static constexpr const char* LOST_CONNECTION_BUTTON = "Rematch";

  static constexpr const char* REDUEL_CONFIRM_TITLE = "Re-Duel?";
  static constexpr const char* REDUEL_CONFIRM_MSG =
      "The opponent in the previous match wants to rematch with you.\nDo you agree?";
  static constexpr const char* REDUEL_CONFIRM_BUTTON = "Agree";

  static constexpr const char* REDUEL_FAIL_TITLE = "Re-Duel Failed";
  static constexpr const char* REDUEL_FAIL_MSG =
      "The opponent in the previous match has started a new match.\nRematch to find new opponents?";
  static constexpr const char* REDUEL_FAIL_BUTTON = "Rematch";

  static constexpr const char* REMATCH_NOW_TITLE = "Rematch now?";
  static constexpr const char* REMATCH_NOW_MSG =
      "If you rematch now, you will lose the Battle Points of this match.\n"
      "You need to wait for the match to end to get your Battle Points";
  static constexpr const char* REMATCH_NOW_BUTTON = "Rematch";

  // These alias the rematch texts above, so an edit there changes both notices.
  static constexpr const char* REDUEL_TUT_TITLE = REMATCH_NOW_TITLE;
  static constexpr const char* REDUEL_TUT_MSG = REMATCH_NOW_MSG;
  static constexpr const char* REDUEL_TUT_BUTTON = REMATCH_NOW_BUTTON;

  static constexpr const char* RESULT_WAITING = "Updating Score";
  static constexpr const char* MSG_REQUIRE_VALUE = "Collect {RequireValue} Battle Point to Unlock this mode";

  static constexpr int MAX_PLAYERS = 2;
  // The result scene pays this for a strictly higher score only. A draw pays LOSER_POINTS, so 500
  // against 500 gives both sides 3.
  static constexpr int WINNER_POINTS = 10;
  static constexpr int LOSER_POINTS = 3;
  static constexpr int EMOJI_DA = 10;  // the last emoji of the first set
  static constexpr int TOTAL_EMOJI = 20;

  // Seconds.
  static constexpr float TIME_OUT_DURATION = 30.0f;
  static constexpr float MIN_AVERAGETIME_TO_MATCH = 20.0f;
  static constexpr float UPDATE_BATTLE_SCORE_RATE = 1.5f;
  // In the result scene this is the pause between two reads of the opponent's published score.
  // Against a timeout of 30 seconds, an unchanged score is read about 20 times before the scene
  // gives up.
  static constexpr float DELAY_SHOW_BATTLE_RESULT_TIME = 1.5f;
  static constexpr float SLIDE_DURATION = 2.5f;
  static constexpr float TWEEN_DURATION_QUICK = 0.3f;
  static constexpr float MIN_TIME_SHOW_EMOJI_INGAME = 5.0f;
  static constexpr float MIN_TIME_REPEAT_EMOJI_WIN = 10.0f;
  static constexpr float MIN_TIME_REPEAT_EMOJI_LOSE = 15.0f;

  // Fractions without a unit, unlike the durations above.
  static constexpr float RATIO_DECREASE_TIME_OUT = 0.9f;
  static constexpr float RATIO_WIN_BOT = 0.33f;
  static constexpr float RATIO_BOT_PASS_SCORE = 0.5f;
};

}  // namespace sonarra
