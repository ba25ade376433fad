/*
 * Shows the seven days, lets the player claim today's pack once, plain or doubled by an ad, and
 * closes itself afterwards. Setup finds the songs first, then fills the cells and marks today's.
 * The songs are chosen once and their ids kept in the profile, so later openings show the same
 * ones. Both claim buttons end in OnClaim, and m_isLock guards them from the moment a claim
 * begins.
 */
#include "home/rewards/ui_pop_up_daily_reward.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/list_extension.h"
#include "core/profile/profile_manager.h"
#include "engine/data/log.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

namespace {

constexpr int kDays = DailyRewardDatabase::kDays;

}  // namespace

void UI_PopUp_DailyReward::TrackingShowPopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_DAILYREWARD_SHOW);
}

void UI_PopUp_DailyReward::TrackingClosePopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_DAILYREWARD_CLOSE);
}

void UI_PopUp_DailyReward::Setup(DailyRewardController& controller, DailyRewardController::Claimed onClaimed) {
  m_controller = controller;
  _onClaimed = std::move(onClaimed);
  m_curDay = DailyRewardController::NextRewardIndex();
  const bool isReady = controller.IsDailyRewardReady();
  m_isLock = !isReady;
  // SetUpData reads m_controller and m_curDay, so both must be set by now.
  if (!SetUpData()) {
    m_isLock = true;
    ClosePopUp();
    return engine::Log::Error("Not enough song lock for daily reward, please check the database");
  }
  const std::vector<RewardPack>& packs = controller.RewardData().AllPacks();
  // The state is the distance from today: with m_curDay at 2, day 0 gets -2 and is claimed, day 2
  // gets 0 and is today, and day 5 gets 3 and is still locked.
  for (int day = 0; day < std::ssize(packs); ++day)
    m_buttonRewards[day]->Setup(packs[day].reward, day - m_curDay, _songDataModels[day], isReady);
  // Once every pack is claimed m_curDay is past the last cell, and there is no today to show.
  if (m_curDay < std::ssize(packs)) ShowToday(isReady);
}

bool UI_PopUp_DailyReward::SetUpData() {
  const GameManager& game = GameManager::Instance();
  const SongList locked = game.MusicNotUnlcoked(kDays);
  if (ProfileManager::Instance().GetIdSongToUnlockDailyReward().empty()) {
    // Seven locked songs are needed only for the first choice; with ids already stored, a shorter
    // list will do.
    if (std::ssize(locked) < kDays) return false;
    ChooseSongs(locked);
  }
  _songDataModels.clear();
  for (const int id : ProfileManager::Instance().GetIdSongToUnlockDailyReward())
    _songDataModels.push_back(game.GetSongData(id));
  // Pads with nulls when fewer ids are stored, so that any day can be used as an index.
  _songDataModels.resize(kDays);
  ReplaceLostSongs(locked);

  const std::vector<RewardPack>& packs = m_controller->RewardData().AllPacks();
  // Only today's pack decides. A missing song on another day doesn't stop the popup, nor does one
  // on a day of coins.
  return m_curDay >= std::ssize(packs) || packs[m_curDay].reward.type == RewardType::Coin || _songDataModels[m_curDay];
}

// Gives each day its listed song if it has one, then fills the gaps from the other locked songs.
// With songs planned for days 1 and 4, the remaining five days draw from `locked`.
void UI_PopUp_DailyReward::ChooseSongs(SongList locked) {
  const DailyRewardDatabase& data = m_controller->RewardData();
  SongList planned;
  for (int day = 1; day <= kDays; ++day) {
    planned.push_back(data.GetDailyRewardSongByDay(day));
    // Taken out so that a planned song can't also fill another day's gap.
    std::erase(locked, planned.back());
  }
  // A listed song that got no day of its own fills another only when the rest have run out.
  std::ranges::stable_partition(locked, [&](const SongRef& song) {
    return !FindBy(data.GetDataDailyRewardSongs(), song->ID, &DailyRewardSong::SongID);
  });
  std::vector<int> ids;
  for (const SongRef& song : planned) ids.push_back((song ? song : ListExtension::Pop(locked))->ID);
  ProfileManager::Instance().SetUpIdSongToUnlockDailyReward(std::move(ids));
}

// A song pack still to be claimed gets another locked song, if there is one, when its own has left the catalogue.
void UI_PopUp_DailyReward::ReplaceLostSongs(const SongList& locked) {
  const std::vector<RewardPack>& packs = m_controller->RewardData().AllPacks();
  // Begins at today, because claimed days no longer need a song.
  for (int day = m_curDay; day < std::ssize(packs); ++day) {
    if (_songDataModels[day] || packs[day].reward.type != RewardType::Song || locked.empty()) continue;
    const auto spare =
        std::ranges::find_if(locked, [this](const SongRef& song) { return !Contains(_songDataModels, song); });
    // When every locked song already has a day, the first one is used again: a repeated song is
    // preferred to an empty pack.
    _songDataModels[day] = spare == locked.end() ? locked.front() : *spare;
    std::vector<int> ids = ProfileManager::Instance().GetIdSongToUnlockDailyReward();
    // The stored list may be shorter than `day`, so it is lengthened before the write.
    ids.resize(kDays);
    ids[day] = _songDataModels[day]->ID;
    ProfileManager::Instance().SetUpIdSongToUnlockDailyReward(std::move(ids));
  }
}

void UI_PopUp_DailyReward::ShowToday(bool isReady) {
  m_currentReward = m_buttonRewards[m_curDay];
  engine::Node& cell = m_currentReward->GetNode();
  // Setup may run again while an earlier pulse is still going, so that one is stopped and its
  // scale undone before a new one starts.
  m_seqScale.Kill();
  cell.SetScale(1);
  _tmpComeBackTomorrow->SetActive(!isReady);
  m_btnClaim->SetActive(isReady);
  m_btnClaimAds->SetActive(isReady);
  if (isReady)
    m_seqScale = tween::Scale(cell, m_scaleUp, m_scaleDuration)
                     .Ease(tween::Ease::InOutSine)
                     .Loops(tween::kForever, tween::Loop::Yoyo);
}

bool UI_PopUp_DailyReward::AcceptTap() const {
  if (m_isLock) return false;
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().OnTriggerVibration(ZBVibrationType::Light);
  return true;
}

void UI_PopUp_DailyReward::OnButtonDefaultClaim() {
  if (AcceptTap()) OnClaim(1);
}

void UI_PopUp_DailyReward::OnButtonAdsClaim() {
  if (!AcceptTap()) return;
  const auto claimTwice = [this] {
    // The pack may have been claimed while the ad was on its way.
    if (m_isLock) return;
    OnClaim(2);
    TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_DAILYREWARD);
  };
  AdsManager::Instance().ViewRewardedVideo(engine::Bind(*this, claimTwice), {}, "x2_daily_reward", true);
}

void UI_PopUp_DailyReward::OnClaim(int bonusMul) {
  // Locked before anything else, so that neither a second tap nor a late ad can pay for the same
  // pack twice.
  m_isLock = true;
  m_seqScale.Complete();
  // The pulse may have left the cell at any size up to m_scaleUp.
  m_currentReward->GetNode().SetScale(1);
  m_currentReward->AnimateCollect(tweenMove);
  // m_curDay still means the claimed pack here, although OnClaimReward moves the stored index on.
  const SongRef song = _songDataModels[m_curDay];
  m_controller->OnClaimReward(bonusMul, m_currentReward->Reward(), song);
  if (song && _onClaimed) _onClaimed(song);
  // With a move of 0.5 s the popup stays for 1 s, which leaves time to see the claimed mark. The
  // check skips a popup that was closed meanwhile.
  tween::DelayedCall(*this, 2 * tweenMove.duration, [this] {
    if (GetNode().IsActiveSelf()) ClosePopUp(false, false);
  });
}

}  // namespace sonarra
