/*
 * Runs the result scene until the points are settled. Start shows the own score and calls
 * ShowOtherResult, which takes the other side from the room, from the stored players or from a
 * bot. While an unfinished opponent is in the room, a routine polls their score. ShowFinalResult
 * compares the two once both have finished, and Settle shows and submits the outcome. Start raises
 * isWaitingToShowResult and Settle clears it, which turns later calls into no-ops.
 */
#include "battle/result/battle_result_manager.h"

#include <algorithm>
#include <vector>

#include "ads/analytics/tracking_event_name.h"
#include "ads/manager/ads_manager.h"
#include "ads/mediation/zb_ads_event.h"
#include "battle/battle_pop_ups.h"
#include "battle/battle_tracking.h"
#include "battle/pvp_constant.h"
#include "battle/result/bot_result_controller.h"
#include "battle/result/ui_player_finished.h"
#include "battle/result/ui_pop_up_finish_first_battle.h"
#include "battle/result/ui_text_loading.h"
#include "battle/stage/battle_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/popups/loading_screen_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "gameplay/sound/sound_manager.h"
#include "home/songs/ui_song_item_new.h"
#include "home/songs/ui_song_texture_store.h"

namespace sonarra {
namespace {

constexpr float kAdBreakSeconds = 0.68f;
// Both margins can occur, hence the + 1 where they are used: an own score of 500 gives the bot an
// end score from 510 to 529.
constexpr int kMinBotMargin = 10;
constexpr int kMaxBotMargin = 29;

int PointsFor(int indexResult) { return indexResult > 0 ? PvPConstant::WINNER_POINTS : PvPConstant::LOSER_POINTS; }

PhotonPlayerModel LocalPlayerModel() {
  return PhotonPlayerModel::From(Realtime::Client().LocalPlayer().CustomProperties);
}

}  // namespace

void BattleResultManager::Start() {
  AdsManager::Instance().ShowBanner();
  StartRoutine(IEWaitShowAds());
  AdsManager::Instance().ShowInterstitialAds(false);
  LogBattleEvent(TrackingEventName::ONLINE_OPEN_RESULT);
  SetBattleSongView();
  BattleManager::IsBattleOnline = false;
  // Raises the flag that ShowOtherResult checks first, so it has to come before that call.
  ShowWaiting(true);
  textLoading->SetAnimateText(PvPConstant::RESULT_WAITING);
  // This limit moves on with each new score, the next one does not. At 100 seconds, with the
  // longest run ending at 160, they are 130 and 190; with no end known, or one already past, both
  // are 130.
  updatingTimeOut = engine::Time::Now() + PvPConstant::TIME_OUT_DURATION;
  // A score that keeps changing could otherwise hold the result for ever.
  m_giveUpOnOpponentAt =
      std::max(engine::Time::Now(), BattleManager::LongestRunEnd->value_or(0)) + PvPConstant::TIME_OUT_DURATION;
  // The own panel comes first, because ShowOtherResult may compare the scores at once and builds a
  // bot's end score on the own one.
  ShowPlayerResult(*uiLocalPlayer, LocalPlayerModel());
  ShowOtherResult();
}

engine::Routine BattleResultManager::IEWaitShowAds() {
  AdsManager& ads = AdsManager::Instance();
  ads.CountGamePlayAds += 1;
  if (ads.IsEnoughTimeShowInterstitial()) {
    if (ads.IsInterstitialAdsLoaded()) {
      LoadingScreenManager::Instance().Show(LoadingScreenType::BreakAds);
      co_await engine::Seconds(kAdBreakSeconds);
    }
    // Listen first: either answer can come from inside the request.
    using Interstitial = ZBAdsEvent::Interstitial;
    Interstitial::OnAdShowEvent->Connect(*this, &BattleResultManager::ActionAfterInterstitialAds);
    Interstitial::OnAdShowFailedEvent->Connect(*this, &BattleResultManager::ActionAfterInterstitialAds);
    // Raised before the request: set afterwards, it could undo the clearing by an early answer,
    // and the loop below would wait for an event that had already passed.
    m_isWaitInterstitialAds = true;
    if (ads.ShowInterstitialAds(false, AdsManager::ONLINE)) {
      while (m_isWaitInterstitialAds) co_await engine::NextFrame();
      co_await engine::NextFrame();
    }
    m_isWaitInterstitialAds = false;
    // Without this, a later interstitial would call the handlers again.
    Interstitial::OnAdShowEvent->Disconnect(*this);
    Interstitial::OnAdShowFailedEvent->Disconnect(*this);
  }
  SoundManager::Instance().ListenLastSong(true);
}

void BattleResultManager::ActionAfterInterstitialAds() { StartRoutine(IEActionAfterInterstitialAds()); }

engine::Routine BattleResultManager::IEActionAfterInterstitialAds() {
  LoadingScreenManager::Instance().Close();
  m_isWaitInterstitialAds = false;
  co_await engine::NextFrame();
}

void BattleResultManager::SetBattleSongView() {
  const SongRef song = *BattleManager::CurrentSongData;
  if (song) uiSongItem->SetUp(song, m_textureSong->GetSprite(song, 0, false), 0);
}

void BattleResultManager::ShowWaiting(bool isWaiting) {
  isWaitingToShowResult = isWaiting;
  textLoading->SetActive(isWaiting);
  m_otherPlayerLoaderAnime->SetActive(isWaiting);
  titleResult->SetActive(!isWaiting);
}

void BattleResultManager::ShowPlayerResult(UIPlayerFinished& panel, const PhotonPlayerModel& player) {
  panel.SetUp(player);
}

void BattleResultManager::ShowOpponent(const PhotonPlayerModel& published) {
  ShowPlayerResult(*uiOtherPlayer, published);
  // A later settlement and the re-duel lobby read the stored opponent, so it keeps the newest score seen.
  std::vector<PhotonPlayerModel> players = PhotonPlayerModel::LoadBattleStats();
  if (players.size() < 2) return;
  // Only the score and the finish are taken over; the name, the pictures and the points stay as
  // stored.
  players[1].Score = published.Score;
  players[1].IsFinished = published.IsFinished;
  PhotonPlayerModel::SaveBattleStats(players);
}

std::optional<PhotonPlayerModel> BattleResultManager::FindOtherPlayerModel() {
  const std::vector<PhotonPlayerModel> players = PhotonPlayerModel::LoadBattleStats();
  return players.size() < 2 ? std::nullopt : std::optional(players[1]);
}

// May run many times, from Start, a pause, and the room callbacks. An opponent in the room comes
// first, then the stored one; with neither, the local player wins.
void BattleResultManager::ShowOtherResult() {
  if (!isWaitingToShowResult) return;
  if (const auto opponent = Realtime::Opponent()) {
    ShowOpponent(PhotonPlayerModel::From(opponent->CustomProperties));
    ShowFinalResult();
    // The handle check keeps a second poll from starting beside a running one.
    if (!ieUpdateOtherPlayerScore && !uiOtherPlayer->IsFinished()) {
      ieUpdateOtherPlayerScore = StartRoutine(IEUpdateOtherPlayerScore());
    }
    return;
  }

  std::optional<PhotonPlayerModel> lastSeen = FindOtherPlayerModel();
  if (!lastSeen) {
    Settle(1);
    LeaveRoom(nullptr);
  } else if (*BattleManager::Bot) {
    const int endScore = uiLocalPlayer->Score() + engine::Random::Range(kMinBotMargin, kMaxBotMargin + 1);
    botResultController->WaitShowResult(*this, *uiOtherPlayer, *lastSeen, endScore);
  } else {
    // Nothing more can come from an opponent who has gone, so their last score is made final.
    // Otherwise ShowFinalResult would go on waiting for their finish.
    lastSeen->IsFinished = true;
    ShowPlayerResult(*uiOtherPlayer, *lastSeen);
    ShowFinalResult();
  }
}

engine::Routine BattleResultManager::IEUpdateOtherPlayerScore() {
  do {
    co_await engine::Seconds(PvPConstant::DELAY_SHOW_BATTLE_RESULT_TIME);
    // A leave or a finish is settled by its callback.
    const auto opponent = Realtime::Opponent();
    if (!opponent || !isWaitingToShowResult) co_return;
    const PhotonPlayerModel published = PhotonPlayerModel::From(opponent->CustomProperties);
    if (published.Score != uiOtherPlayer->Score()) {
      // A changed score earns another 30 seconds, but not beyond m_giveUpOnOpponentAt: a change at
      // 100 with that limit at 110 still ends the loop soon after 110.
      updatingTimeOut = engine::Time::Now() + PvPConstant::TIME_OUT_DURATION;
      ShowOpponent(published);
    }
    if (published.IsFinished) co_return;
  } while (engine::Time::Now() <= std::min(updatingTimeOut, m_giveUpOnOpponentAt));
  // Once out of the room there is no opponent to read, so ShowOtherResult falls back on the stored
  // one and settles with the last score seen.
  LeaveRoom([this] { ShowOtherResult(); });
}

void BattleResultManager::StopPolling() {
  if (ieUpdateOtherPlayerScore) ieUpdateOtherPlayerScore->Stop();
  // An empty handle is what lets ShowOtherResult start a new poll.
  ieUpdateOtherPlayerScore.reset();
}

void BattleResultManager::ShowFinalResult() {
  if (!isWaitingToShowResult || !uiLocalPlayer->IsFinished() || !uiOtherPlayer->IsFinished()) return;
  // Only the sign counts, and the difference itself could overflow on a score sent by the other device.
  const int local = uiLocalPlayer->Score();
  const int other = uiOtherPlayer->Score();
  // 700 against 650 gives 1 - 0 = 1, 650 against 700 gives 0 - 1 = -1, and equal scores give 0.
  const int indexResult = (local > other) - (local < other);
  // The same result seen from the other side: 1 becomes -1, and a draw stays 0.
  uiOtherPlayer->SetWinner(-indexResult, PointsFor(-indexResult));
  Settle(indexResult);
}

void BattleResultManager::Settle(int indexResult) {
  const int pointTaked = PointsFor(indexResult);
  uiLocalPlayer->SetWinner(indexResult, pointTaked);
  m_titleWin->SetActive(indexResult >= 0);
  titleLose->SetActive(indexResult < 0);
  // Clears the waiting flag before the points are submitted, so a repeated ShowFinalResult returns
  // early and they are sent once.
  ShowWaiting(false);
  CheckShowFinishFirstBattle(indexResult, pointTaked);
  SaveBattleResult(pointTaked, indexResult > 0);
}

void BattleResultManager::CheckShowFinishFirstBattle(int indexResult, int pointTaked) {
  if (engine::Prefs::GetInt(ZBPlayerPrefsDefine::IS_FINISH_FIRST_BATTLE) != 0) return;
  // Stored before the pop-up opens, so later battles skip it.
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::IS_FINISH_FIRST_BATTLE, 1);
  finishFirstBattle = OpenBattlePopUp<UI_PopUp_FinishFirstBattle>(GameDataFilePath::UI_POPUP_FINISHFIRSTBATTLE);
  finishFirstBattle->SetUp(*this, LocalPlayerModel(), indexResult, pointTaked);
}

void BattleResultManager::SaveBattleResult(int pointTaked, bool isLocalPlayerWon) {
  ProfileManager& profile = ProfileManager::Instance();
  // Sends the new total as well as the gain: with a total of 120, a win sends 130 and 10.
  profile.NakamaSubmitBattlePoint(profile.BattleMode(), totalPoint() + pointTaked, pointTaked, isLocalPlayerWon,
                                  BattleManager::Bot->has_value());
}

void BattleResultManager::OnApplicationPause(bool paused) {
  LauncherManager::OnApplicationPause(paused);
  // The old poll goes first, so that ShowOtherResult can read the opponent afresh and start a new
  // one. The bot comes last, since that call may only just have started its run.
  StopPolling();
  ShowOtherResult();
  botResultController->ForceFinishShowResult();
}

}  // namespace sonarra
