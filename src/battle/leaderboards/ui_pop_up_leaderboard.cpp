/*
 * Runs the all-time star ranking behind an entry gate. UpdateView shows one of two panels:
 * progress in stars for a player who is not admitted, or the boards. For an admitted player it may
 * also submit the score, and it hands that routine to the base so that the fetch comes after it.
 */
#include "battle/leaderboards/ui_pop_up_leaderboard.h"

#include <fmt/format.h>

#include "ads/analytics/tracking_manager.h"
#include "backend/nakama_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_config.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "core/widgets/text_widgets.h"
#include "engine/data/prefs.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {
namespace {

BoardSet AllTimeBoards() {
  using enum BoardSource::Kind;
  // Both tabs use one board ID. The kind tells them apart, and separate cache paths keep one from
  // overwriting the other.
  return {.boards = {{Global, Constants::LeaderboardAllTimeID, GameDataFilePath::LEADERBOARD_CACHED_DATA},
                     {Local, Constants::LeaderboardAllTimeID, GameDataFilePath::LOCAL_LEADERBOARD_CACHED_DATA}},
          .isAllOrNothing = true};
}

void ReportFirstAdmission() {
  // The saved mark makes this report a one-time event: any value but 0 ends the call here on later
  // openings.
  if (engine::Prefs::GetInt(ZBPlayerPrefsDefine::CHECK_LEADERBOARD_LEVEL_PASSED) != 0) return;
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::CHECK_LEADERBOARD_LEVEL_PASSED, 1);
  TrackingManager::Instance().LogEvent(TrackingEventName::LEADERBOARD_LEVEL_REQUIRE_PASSED);
}

}  // namespace

UIPopUpLeaderboard::UIPopUpLeaderboard() : LeaderboardPopUp(AllTimeBoards()) {}

void UIPopUpLeaderboard::UpdateView() {
  ProfileManager& profile = ProfileManager::Instance();
  const bool isAdmitted = GameManager::NakamaAvailable();
  m_objCommingSoon->SetActive(!isAdmitted);
  m_objBoard->SetActive(isAdmitted);
  if (!isAdmitted) return ShowStarsToGo(profile.User_StarCollected());

  ReportFirstAdmission();
  // Before the login a submission would send nothing, and still hold back the next one for minutes.
  InitTopPlayerView(NakamaManager::Instance().IsReady() ? profile.Nakama_SubmitScore() : engine::RoutineHandle());
}

void UIPopUpLeaderboard::ShowStarsToGo(int stars) const {
  // The cast keeps the fraction in the division. If 200 stars were required, 50 would fill a
  // quarter of the bar and read "50/200".
  m_imgStarsToGo->SetFillAmount(static_cast<float>(stars) / GameConfig::LEADERBOARD_LEVEL_REQUIRED);
  m_txtStarsToGo->SetText(fmt::format("{}/{}", stars, GameConfig::LEADERBOARD_LEVEL_REQUIRED));
}

// Stars do not depend on the tab, so the world and the country board show the same own score.
int UIPopUpLeaderboard::OwnScore(int /*tab*/) const { return ProfileManager::Instance().User_StarCollected(); }

void UIPopUpLeaderboard::EnableTab(int tab, bool isEnable) {
  UIButtonView* button = tab == Global ? btnTabGlobal : btnTabLocal;
  button->ChangeStateActive(isEnable, isEnable ? m_colorTextActive : m_colorTextOff, engine::kWhite);
}

void UIPopUpLeaderboard::OnButtonTab(LeaderboardTab tab) {
  SoundManager::Instance().PlayButtonSound();
  // The sound answers every tap, but a tap on the open tab does not load it again.
  if (tab != CurrentTab()) UpdateData(tab);
}

}  // namespace sonarra
