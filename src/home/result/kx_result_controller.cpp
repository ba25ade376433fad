/*
 * Saves a finished run to the profile, chooses what to play next and steps through the ad and the
 * gifts behind it. Start settles the tutorial flag first, because the list, the buttons and the ad
 * step all branch on it. m_nextSong is shared by the buttons, the cell and the unlocks, and
 * SetupButtonNext has to follow each change to it. With or without an ad, control reaches
 * ActionAfterInterstitialAds, which goes on to the chest and then the daily reward only if an ad
 * was shown.
 */
#include "home/result/kx_result_controller.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "ads/manager/ui_banner_auto_resize.h"
#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "engine/ui/text.h"
#include "gameplay/run/main_game_scene_manager.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "home/result/ui_song_information.h"
#include "home/rewards/daily_reward_controller.h"
#include "home/rewards/ui_pop_up_free_song.h"
#include "home/songs/kx_ui_song_list.h"
#include "home/songs/kx_ui_song_list_item.h"

namespace sonarra {

namespace {

constexpr int kSuggestions = 10;
// Awards beyond these count as crowns.
constexpr int kStarsPerSong = 3;
constexpr float kTimeBeforeAd = 1;

}  // namespace

void KX_ResultController::Start() {
  CheckStatusTutorialReward();
  SetupBanner();
  SetupScene();
  // The tutorial's run skips the ad. m_wasShowAds is still false then, so no gift follows either.
  GameManager::IsRewardTutorialSong ? ActionAfterInterstitialAds() : WaitShowAds();
}

void KX_ResultController::CheckStatusTutorialReward() {
  ProfileManager& profile = ProfileManager::Instance();
  // Holds for one result screen only: the setters below reverse both halves of this test, so the
  // next screen gets false.
  GameManager::IsRewardTutorialSong = profile.IsTutorialSongPlaying() && !profile.IsTutorialSongReward();
  if (!GameManager::IsRewardTutorialSong) return;
  GameManager::IsPlayingTutorialSong = false;
  profile.SetIsTutorialSongPlaying(false);
  profile.SetIsTutorialSongReward(true);
  // With 40 tiles, 40 perfect ones give Win1 and 39 give Lose1.
  const bool wasPerfect = *SonarraGamePlay::CountListTileData == *SonarraGamePlay::NumPerfectTiles;
  profile.SetSegmentDailyLogin(wasPerfect ? eSegmentDailyLogin::Win1 : eSegmentDailyLogin::Lose1);
}

void KX_ResultController::SetupBanner() {
  m_uiBanner->DoResizeBoard(GameManager::Instance().RemoteConfigData().BannerPosition, false);
  AdsManager::Instance().ShowBanner();
}

void KX_ResultController::SetupScene() {
  // The order matters. The list step picks m_nextSong, which the save step may unlock, and the
  // tutorial step has to override the buttons that those two set. The cell comes last, to show
  // m_nextSong as the others leave it.
  m_curSong = GameManager::Instance().CurrentSong;
  SetupListSong();
  SaveSongResult();
  CheckDailyFreeSong();
  SetupTutorialRewardScene();
  SetUpSongJustPlayed();
}

void KX_ResultController::SetupListSong() {
  const GameManager& game = GameManager::Instance();
  listSongResult = GameManager::IsRewardTutorialSong ? game.Music_GetListSong(kSuggestions)
                                                     : game.Music_GetRandomSongResult(m_curSong, kSuggestions, 0);
  // The song just played may head the list, as the tutorial song does. It is only next when there is no other.
  const auto other =
      std::ranges::find_if(listSongResult, [this](const SongRef& song) { return song->ID != m_curSong->ID; });
  m_nextSong = other == listSongResult.end() ? m_curSong : *other;
  // May be null, in which case FreeGiftAfterInterstitial skips the chest.
  m_nextSongAds = game.Music_GetNextSongLocked();
  SetupButtonNext();
}

void KX_ResultController::SaveSongResult() {
  m_songInformation->SetupSongInformation();
  if (const int awards = GameManager::Instance().Song_CurrentStar; awards > 0) TakeAwards(awards);
  CheckBestScore();
  TrackingManager::Instance().LogSongEnd(*m_curSong, 0, SonarraGamePlay::NumTileConsumed);
  ProfileManager::Instance().Nakama_SubmitScore();
}

void KX_ResultController::TakeAwards(int awards) {
  ProfileManager& profile = ProfileManager::Instance();
  // Awards past three become crowns: 5 awards make min(5, 3) = 3 stars and 5 - 3 = 2 crowns.
  const int stars = std::min(awards, kStarsPerSong);
  // Worked out before Music_TakeStar records this run. Afterwards the profile would already hold
  // the three stars, and the next song would not be unlocked.
  const bool isFirstThreeStars = stars == kStarsPerSong && profile.Music_GetStarTaked(m_curSong->ID) < stars;
  profile.Music_TakeStar(m_curSong->ID, awards);
  m_songInformation->DisplayStar(stars, awards - stars, true);
  m_txtCoin->SetText(std::to_string(awards * m_curSong->coinEarnPerStar));
  if (!isFirstThreeStars) return;
  profile.UnlockSong(m_nextSong);
  UpdateListSong(m_nextSong);
}

void KX_ResultController::CheckBestScore() {
  ProfileManager& profile = ProfileManager::Instance();
  const int score = GameManager::Instance().Song_CurrentScore;
  // Only a higher score is stored; an equal one leaves the profile as it is.
  if (profile.Music_GetHighscoreTaked(m_curSong->ID) < score) profile.Music_TakeHighscore(m_curSong->ID, score);
}

void KX_ResultController::CheckDailyFreeSong() { m_songList->SetUp(listSongResult, this, CheckDailySong(), false); }

// No daily song is offered when the next song is already owned or the feature is off. A daily song
// with a high score above 0 has been played, so it is not offered again.
bool KX_ResultController::CheckDailySong() const {
  const GameManager& game = GameManager::Instance();
  const ProfileManager& profile = ProfileManager::Instance();
  if (profile.IsOwnedSongPremium(m_nextSong) || !game.UI_EnableSongDaily) return false;
  const SongRef daily = game.GetSongData(game.Music_GetRandomDailySong());
  return daily && profile.Music_GetHighscoreTaked(daily->ID) == 0;
}

void KX_ResultController::SetupTutorialRewardScene() {
  if (!GameManager::IsRewardTutorialSong) return;
  // SetupButtonNext may have chosen the ad button. The free one is forced here, and
  // OnButtonNextSong matches it by unlocking the song without an ad.
  for (engine::Node* button : {m_btnHome, m_btnReplay, m_btnNextAds}) button->SetActive(false);
  m_btnNext->SetActive(true);
}

// In spite of its name, this fills the cell of the next song, not of the one just played.
void KX_ResultController::SetUpSongJustPlayed() {
  m_nextSongItem->SetUp(
      m_nextSong, Music_TextureStoreManager::Instance().GetSongCover(m_nextSong, m_nextSong->BackgroundID, true), 0);
}

// The ID lets the daily song count as free even while the profile doesn't own it.
bool KX_ResultController::IsNextSongFree() const {
  return ProfileManager::Instance().IsOwnedSongPremium(m_nextSong) || m_nextSong->ID == m_dailySongId;
}

// Shows exactly one of the two buttons. It reads m_nextSong, which must be set by now.
void KX_ResultController::SetupButtonNext() {
  m_btnNext->SetActive(IsNextSongFree());
  m_btnNextAds->SetActive(!IsNextSongFree());
}

void KX_ResultController::AddDailySong(const SongRef& song) {
  m_nextSong = song;
  // Has to be set before SetupButtonNext, which compares the next song with it.
  m_dailySongId = song->ID;
  SetupButtonNext();
}

// Which song changed doesn't matter: the whole list is refreshed, and the buttons are chosen again
// because an unlock may have made m_nextSong free.
void KX_ResultController::UpdateListSong(const SongRef& /*song*/) {
  m_songList->RefreshView();
  SetupButtonNext();
}

void KX_ResultController::WaitShowAds() {
  AdsManager& ads = AdsManager::Instance();
  ++ads.CountGamePlayAds;
  m_wasShowAds = MainGameSceneManager::WasShowAdsInCurrentGame;
  // There is no ad to wait for. If the run itself showed one, m_wasShowAds is true and the gifts
  // still follow; if it is too early or none is loaded, it is false and they don't.
  if (m_wasShowAds || !ads.IsEnoughTimeShowInterstitial() || !ads.IsInterstitialAdsLoaded())
    return ActionAfterInterstitialAds();
  // Set before the call because the callback clears it. Set afterwards, it could undo that and
  // leave the buttons dead.
  m_isWaitInterstitialAds = true;
  m_wasShowAds = ads.InterstitialForceShow(engine::Bind(*this, &KX_ResultController::ActionAfterInterstitialAds), {},
                                           true, kTimeBeforeAd, 0, true);
}

void KX_ResultController::ActionAfterInterstitialAds() {
  SoundManager::Instance().LoadSongPreviewKelvane(m_curSong);
  m_isWaitInterstitialAds = false;
  if (!m_wasShowAds) return;
  if (GameManager::Instance().IsFirstTime) TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_ADS_SHOW);
  FreeGiftAfterInterstitial();
}

void KX_ResultController::FreeGiftAfterInterstitial() {
  m_isShowingFreeSong = false;
  if (GameManager::IsRewardTutorialSong) return;
  // The chest and the daily reward never open together: without a locked song the daily reward
  // comes at once, otherwise CloseFreeSong brings it.
  if (!m_nextSongAds) return ShowDaily();
  if (!m_popupFreeSong) return;
  _mainUI->SetActive(false);
  m_isShowingFreeSong = true;
  UIPopUpManager::Instance()
      ->CreatePopUp<UIPopUpFreeSong>(m_popupFreeSong, {.hasBlackBG = false, .isBoardFull = true})
      .SetUp(*this, m_nextSongAds);
}

void KX_ResultController::CloseFreeSong() {
  // Tests and clears the flag in one step, so a second call neither replays the stars nor asks for
  // the daily reward again.
  if (!std::exchange(m_isShowingFreeSong, false)) return;
  _mainUI->SetActive(true);
  DisplayStarAfterCloseFreeSong();
  ShowDaily();
}

void KX_ResultController::DisplayStarAfterCloseFreeSong() { m_songInformation->DisplayRecordedStar(true); }

void KX_ResultController::ShowDaily() {
  DailyRewardController* rewards = DailyRewardController::Instance();
  if (rewards && rewards->IsDailyRewardReady())
    rewards->ShowDailyRewardPopUp(engine::Bind(*this, &KX_ResultController::OnclaimSongDailyReward));
}

// m_dailySongId is left alone, so unless it already names this song, the free button appears only
// if the profile owns it.
void KX_ResultController::OnclaimSongDailyReward(const SongRef& song) {
  m_nextSong = song;
  SetupButtonNext();
  // Or the cell would name another song than the button starts.
  SetUpSongJustPlayed();
  m_songList->AddNewSong(song);
}

// All three buttons ask here first, so none can leave the scene while the ad's callback is still
// to come.
bool KX_ResultController::AcceptTap() const {
  if (!m_isWaitInterstitialAds) SoundManager::Instance().PlayButtonSound();
  return !m_isWaitInterstitialAds;
}

void KX_ResultController::OnButtonReplay() {
  if (!AcceptTap()) return;
  SoundManager::Instance().LoadSongMode(m_curSong);
  ZBSceneManager::Instance().LoadScene(SceneID::CurrentMainGameSceneID(), {}, true);
  TrackingManager::Instance().LogSongStart(*m_curSong, {}, TrackingManager::SONG_MODE_NORMAL);
}

void KX_ResultController::OnButtonNextSong() {
  if (!AcceptTap()) return;
  ProfileManager& profile = ProfileManager::Instance();
  if (GameManager::IsRewardTutorialSong) profile.SetIsKeepPlayingAffterCompleteTutorial(true);
  // Ownership is tested first, so a song that is already free needs no unlock, even after the
  // tutorial. Otherwise the tutorial gives the song away, and any other run has to earn it with an
  // ad.
  if (IsNextSongFree()) {
    GameManager::Instance().PlaySongWithMode(m_nextSong);
  } else if (GameManager::IsRewardTutorialSong) {
    profile.UnlockSong(m_nextSong);
    GameManager::Instance().PlaySongWithMode(m_nextSong, TrackingManager::SONG_TYPE_TUTORIAL);
  } else {
    AdsManager::Instance().UnlockSong(m_nextSong, AdsManager::RESULT_NEXT, TrackingManager::SONG_TYPE_ADS);
  }
}

void KX_ResultController::OnButtonHome() {
  if (AcceptTap()) ZBSceneManager::Instance().LoadScene(SceneID::MenuHome, {}, true);
}

}  // namespace sonarra
