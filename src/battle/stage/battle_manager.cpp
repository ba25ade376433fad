/*
 * Runs the battle around the tile game. Start seats the players and opens the matching pop-up;
 * StartCooldown then counts down and starts the song. From there DisplayScore publishes the local
 * score at intervals, while OnPlayerPropertiesUpdate takes in the opponent's. FinshBattleOnline
 * publishes the end of the run, and the echo of that change loads the result scene. The flags
 * isWaitingShowResult and m_isAbandoned keep late calls from ending or starting things twice.
 */
#include "battle/stage/battle_manager.h"

#include <algorithm>
#include <utility>

#include "ads/analytics/tracking_event_name.h"
#include "battle/battle_pop_ups.h"
#include "battle/battle_tracking.h"
#include "battle/matchmaking/ui_pop_up_matching_fake.h"
#include "battle/pvp_constant.h"
#include "battle/stage/ui_player_score.h"
#include "battle/stage/ui_pop_up_already_won.h"
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "engine/data/date_time.h"
#include "engine/data/prefs.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using engine::Random;

namespace {

constexpr int kMinBotLead = 5;
constexpr int kMaxBotLead = 19;

// Picks the local player's closing emoji: a win with no opponent, a separate one while the
// opponent still plays, else by score. A tie counts as KeepLoser, since only a higher score wins.
IngameEmojiType EndEmoji(const PhotonPlayerModel& local, const PhotonPlayerModel* other) {
  if (!other) return IngameEmojiType::Win;
  if (!other->IsFinished) return IngameEmojiType::Die;
  return local.Score > other->Score ? IngameEmojiType::Win : IngameEmojiType::KeepLoser;
}

}  // namespace

void BattleManager::Awake() { s_instance = this; }

void BattleManager::Start() {
  // Cleared before the early return, so that a deadline from the last battle cannot outlive it.
  LongestRunEnd->reset();
  if (!Realtime::Client().IsConnected()) return GotoMenuHome();
  LogBattleEvent(TrackingEventName::ONLINE_OPEN_GAME);
  InitPlayers();
  isWaitingShowResult = false;
  cooldownAnim->SetActive(false);
  OpenBattlePopUp<UI_PopUp_MatchingFake>(GameDataFilePath::UI_POPUP_MATCHING_FAKE).SetUp(*this);
}

// Seats the local player first, then a person if there is one, else the computer.
// CheckLocalPlayerAlreadyWon depends on this order: a seated opponent implies a seated local
// player.
void BattleManager::InitPlayers() {
  AddPlayer(*localPlayerScore, Realtime::Client().LocalPlayer());
  if (const auto opponent = Realtime::Opponent()) {
    // Somebody came just as the lobby gave up: this is no battle against the computer.
    Bot->reset();
    AddPlayer(*otherPlayerScore, *opponent);
  } else if (*Bot) {
    isPlayingWithBot = true;
    InitBot();
  }
  SaveBattleStats();
}

void BattleManager::InitBot() {
  BotModelData& bot = **Bot;
  // Settled before the first note, because IncreaseBotScore steers the computer's score by it and
  // the result screen reads it again.
  bot.IsWonBot = AdaptiveBot::SimulateGame();
  Seat(*otherPlayerScore,
       {.Name = bot.NickName, .AvatarID = bot.AvatarID, .FrameID = bot.FrameID, .TotalPoint = bot.TotalPoint});
}

void BattleManager::AddPlayer(UIPlayerScore& bar, const rooms::Player& player) {
  PhotonPlayerModel model = PhotonPlayerModel::From(player.CustomProperties);
  // The bar starts from 0. If we are so late that they have finished, that is taken up later, along with their score.
  model.IsFinished = false;
  Seat(bar, std::move(model));
}

void BattleManager::Seat(UIPlayerScore& bar, PhotonPlayerModel model) {
  // Adding at the end of a deque leaves its elements where they are, so the first bar's pointer
  // survives the second player; a vector could move them.
  bar.SetUp(allPlayerModels.emplace_back(std::move(model)));
  bar.SetActive(true);
}

void BattleManager::SaveBattleStats() const {
  PhotonPlayerModel::SaveBattleStats(std::vector(allPlayerModels.begin(), allPlayerModels.end()));
}

void BattleManager::StartCooldown() {
  // The connection may go while the matching pop-up is still open, and a countdown begun after
  // that would start the song behind the notice.
  if (m_isAbandoned) return;
  cooldownAnim->SetActive(true);
  StartRoutine(IECooldown());
}

engine::Routine BattleManager::IECooldown() {
  co_await engine::Seconds(kCountdownSeconds);
  gamePlay.start();
  // Counted from the start of the song, not of the countdown.
  LongestRunEnd = engine::Time::Now() + SonarraGamePlay::LongestRun(SoundManager::Instance().GetCurrentSongLength());
}

void BattleManager::DisplayScore(int newScore) {
  if (!localPlayerScore->Player()) return;
  // The bar follows every call, but the steps below the time check run at most once per
  // UPDATE_BATTLE_SCORE_RATE. They read the score back from the bar, so it has to be set first.
  localPlayerScore->DisplayScore(newScore, otherPlayerScore->Score() < newScore);
  if (engine::Time::Now() <= nextTimeToUpdateScore) return;

  nextTimeToUpdateScore = engine::Time::Now() + PvPConstant::UPDATE_BATTLE_SCORE_RATE;
  IncreaseBotScore();
  Realtime::Client().SetPlayerProperties({{PvPConstant::CustomPlayer_Score, newScore}});
  CheckLocalPlayerAlreadyWon();
}

void BattleManager::DisplayOtherScore(int score) {
  otherPlayerScore->DisplayScore(score, localPlayerScore->Score() < score);
}

// Moves the computer's score along with the player's. If the computer is to win, it now and then
// jumps 5 to 19 points ahead. Otherwise it closes part of the gap without catching up: at 100
// against 80 it gains 0 to 19 and ends at 99 at most. With no gap it stays put.
void BattleManager::IncreaseBotScore() {
  if (!isPlayingWithBot) return;
  const int playerScore = localPlayerScore->Score();
  const int botScore = otherPlayerScore->Score();
  if (!(*Bot)->IsWonBot && Random::Value() <= PvPConstant::RATIO_BOT_PASS_SCORE) {
    otherPlayerScore->DisplayScore(playerScore + Random::Range(kMinBotLead, kMaxBotLead + 1), true);
  } else {
    const int gap = playerScore - botScore;
    otherPlayerScore->DisplayScore(botScore + (gap > 0 ? Random::Range(0, gap) : 0), false);
  }
}

void BattleManager::OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) {
  const bool isLocal = Realtime::Client().IsLocal(player);
  // Looked at before the score, because the final change carries both; NoteOpponentFinished then
  // takes the score from the opponent's full properties.
  if (const auto isFinished = changed.Get<bool>(PvPConstant::CustomPlayer_IsFinished)) {
    if (!*isFinished) return;
    if (isLocal) return engine::Scenes::Load(PvPConstant::BattleResultScene);
    return CheckLocalPlayerAlreadyWon();
  }
  const auto score = changed.Get<int>(PvPConstant::CustomPlayer_Score);
  // Our own score is skipped, since DisplayScore has already shown it.
  if (score && !isLocal && otherPlayerScore->Player()) DisplayOtherScore(*score);
}

// Runs after each published score and when the opponent finishes, as either can decide the battle.
// A tie does not count, so play goes on. The computer is never marked finished here, so this early
// win needs a real opponent.
void BattleManager::CheckLocalPlayerAlreadyWon() {
  const PhotonPlayerModel* other = otherPlayerScore->Player();
  if (!other) return;
  // AddPlayer cleared the flag, so this also catches an opponent who had finished before we sat
  // down.
  if (!other->IsFinished) NoteOpponentFinished();
  const bool isOver = isWaitingShowResult || m_isAbandoned || localPlayerScore->Player()->IsFinished;
  if (!isOver && other->IsFinished && other->Score < localPlayerScore->Score()) ShowAlreadyWon();
}

void BattleManager::NoteOpponentFinished() {
  const auto opponent = Realtime::Opponent();
  if (!opponent) return;
  const PhotonPlayerModel published = PhotonPlayerModel::From(opponent->CustomProperties);
  if (!published.IsFinished) return;
  otherPlayerScore->Player()->IsFinished = true;
  DisplayOtherScore(published.Score);
  otherPlayerScore->ShowEndResult(IngameEmojiType::Die);
}

void BattleManager::ShowAlreadyWon() {
  // While this is set, FinshBattleOnline returns at once, so a run that ends by itself cannot skip
  // the pop-up.
  isWaitingShowResult = true;
  localPlayerScore->ShowEndResult(IngameEmojiType::Win);
  // The tap may be long in coming, and the opponent's result settles on the last score it was sent.
  const auto pause = [this] {
    gamePlay.pause();
    Realtime::Client().SetPlayerProperties({{PvPConstant::CustomPlayer_Score, localPlayerScore->Score()}});
  };
  const auto confirm = [this] {
    // Must be cleared first, or the call below would do nothing.
    isWaitingShowResult = false;
    FinshBattleOnline();
  };
  OpenBattlePopUp<UI_PopUp_AlreadyWon>(GameDataFilePath::UI_POPUP_ALREADY_WON)
      .SetUp(engine::Bind(*this, pause), engine::Bind(*this, confirm));
}

void BattleManager::FinshBattleOnline() {
  PhotonPlayerModel* local = localPlayerScore->Player();
  if (isWaitingShowResult || !local) return;
  local->IsFinished = true;
  localPlayerScore->ShowEndResult(EndEmoji(*local, otherPlayerScore->Player()));
  // The echo of this change opens the result.
  Realtime::Client().SetPlayerProperties({{PvPConstant::CustomPlayer_Score, local->Score},
                                          {PvPConstant::CustomPlayer_IsFinished, true},
                                          {PvPConstant::CustomPlayer_IsReady, false},
                                          {PvPConstant::CustomPlayer_IsReduel, false}});
}

void BattleManager::OnApplicationPause(bool paused) {
  using engine::DateTime;
  using engine::Prefs;
  if (!Realtime::Client().InRoom()) return;
  if (paused) return Prefs::SetString(PvPConstant::LostConnectionTime, DateTime::Now().ToText());

  const auto pausedAt = DateTime::FromText(Prefs::GetString(PvPConstant::LostConnectionTime));
  // Cleared once read, so each absence is measured from its own pause.
  Prefs::SetString(PvPConstant::LostConnectionTime, "");
  if (pausedAt && (DateTime::Now() - *pausedAt).TotalSeconds() > PvPConstant::TIME_OUT_DURATION) {
    Realtime::Client().Disconnect();
    // Disconnect will also be answered by OnDisconnected, which ends up here again; the exchange
    // below lets only the first call through.
    ShowConnectionLost();
  }
}

void BattleManager::OnDisconnected(rooms::DisconnectCause /*cause*/) { ShowConnectionLost(); }

void BattleManager::ShowConnectionLost() {
  if (std::exchange(m_isAbandoned, true)) return;
  // Stops a running countdown, which would otherwise start the song under the notice.
  StopAllRoutines();
  cooldownAnim->SetActive(false);
  gamePlay.pause();
  const auto goHome = engine::Bind(*this, &BattleManager::GotoMenuHome);
  notices::kConnectionLost.Show(goHome, goHome);
}

void BattleManager::OnButtonQuit() {
  Realtime::Client().LeaveRoom();
  // No launcher is here to hear that we left and end the connection.
  Realtime::Client().Disconnect();
  GotoMenuHome();
}

void BattleManager::GotoMenuHome() {
  // Set so that the answer to a Disconnect, arriving on the way out, does not raise the connection
  // notice.
  m_isAbandoned = true;
  IsBattleOnline = false;
  // The run never reaches its own end, which would do this.
  SoundManager::Instance().ChangeSpeed(1);
  SoundManager::Instance().StopSong();
  engine::Scenes::Load(SceneID::MenuHome);
}

}  // namespace sonarra
