/*
 * Loads the player's profile and gets its changes to disk. Initialize reads the file or makes a
 * new profile; after that SaveLocalUserData either starts a delayed background write or parks the
 * request, which Update tries again. m_requestCount and m_isWriteOwed record whether the disk has
 * caught up, so that a pause or quit can write at once what is still missing.
 */
#include "core/profile/profile_manager.h"

#include "ads/analytics/tracking_manager.h"
#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/storage/file_limits.h"
#include "engine/async/future.h"
#include "engine/frame_time.h"

namespace sonarra {

using engine::DateTime;
using engine::SaveFile;

namespace {

constexpr auto& kFile = GameDataFilePath::USER_DATA;
constexpr char kDamagedFile[] = "user_data.damaged";
// A failed write leaves the old file whole, so trying again is safe.
constexpr int kWriteAttempts = 2;

}  // namespace

void ProfileManager::Initialize() {
  // The flag is set before loading, because a new profile is saved during the load and
  // SaveLocalUserData refuses to work until it is set.
  if (std::exchange(m_isInit, true)) return;
  LoadUserData();
  TrackingManager::Instance().SetUserProperty({"retent_type", std::to_string(CountDayPlayGame()), "days_played",
                                               std::to_string(CountRealDayPlayedGame()), "level",
                                               std::to_string(Level())});
  // The day counts have just changed; the next write or the quit takes them along.
  m_isWriteOwed = true;
  PostEvent(ZBEventID::AdsStatusChange);
}

void ProfileManager::LoadUserData() {
  const std::string text = SaveFile::Load(kFile, ZBGameConfig::SaveSetting(), file_limits::kProfile).value_or("");
  if (auto stored = engine::FromJson<UserDataModel>(text)) {
    UserData = std::move(*stored);
    return;
  }
  // The unreadable file is moved aside before the new profile's save can overwrite it.
  if (SaveFile::Exists(kFile)) engine::Files::Rename(kFile, kDamagedFile);
  CreateNewUserData();
}

void ProfileManager::CreateNewUserData() {
  UserData = {};
  UserData.CreateDefaultNewData();
  UserData.FirstTimePlayGame = DateTime::Now().ToText();
  SaveLocalUserData(true);
}

void ProfileManager::SaveLocalUserData(bool forceSave) {
  // Until then UserData is blank, and must not replace the file.
  if (!m_isInit) return;
  ++m_requestCount;
  m_isWriteOwed = true;
  // There may never be another frame.
  if (engine::App::Current().IsPaused() || engine::App::Current().IsQuitting()) return WriteWhatIsOwed();
  const bool isInRun = ZBSceneManager::Instance().CurrentSceneSave() == SceneID::MainGame;
  if ((isInRun && !forceSave) || engine::Time::Now() - m_lastTimeSave < MIN_TIME_SAVE) {
    // Once a forced request is parked, a later unforced one can't weaken it, so it may still be
    // served during a run.
    m_droppedRequest = forceSave || m_droppedRequest.value_or(false);
    return;
  }
  m_droppedRequest.reset();
  m_lastTimeSave = engine::Time::Now();
  m_write = StartRoutine(IESaveLocalData());
}

void ProfileManager::Update() {
  // A write that is on its way takes the dropped request's changes along.
  if (m_droppedRequest && !m_write.IsRunning()) SaveLocalUserData(*m_droppedRequest);
}

engine::Routine ProfileManager::IESaveLocalData() {
  // UserData is turned into text after this wait, so changes made in the meantime share the one
  // write.
  co_await engine::Seconds(MIN_TIME_SAVE);
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    m_droppedRequest.reset();
    // If this is 5 and another request makes the count 6 during the write, the text may lack that
    // change, so the write stays owed.
    const unsigned requestsServed = m_requestCount;
    engine::Future<bool> written;
    SaveFile::SaveInBackground(kFile, engine::ToJson(UserData), ZBGameConfig::SaveSetting(),
                               [written](bool saved) { written.SetResult(saved); });
    const bool succeeded = co_await written;
    if (!succeeded) continue;
    if (requestsServed == m_requestCount) m_isWriteOwed = false;
    break;
  }
}

void ProfileManager::OnApplicationPause(bool paused) {
  if (paused) WriteWhatIsOwed();
}

void ProfileManager::WriteWhatIsOwed() {
  // Stops at the first success. If both attempts fail, the flag stays set and the next pause or
  // quit tries again.
  for (int attempt = 0; attempt < kWriteAttempts && m_isWriteOwed; ++attempt) {
    m_isWriteOwed = !SaveFile::Save(kFile, engine::ToJson(UserData), ZBGameConfig::SaveSetting());
  }
}

void ProfileManager::SyncData(UserDataModel userData, bool isReloadGame) {
  UserData = std::move(userData);
  SaveLocalUserData();
  if (isReloadGame) GameManager::Instance().ReloadGame();
}

int ProfileManager::CountDayPlayGame() {
  if (const auto first = DateTime::FromText(UserData.FirstTimePlayGame)) return (DateTime::Now() - *first).Days();
  // An unreadable first start is replaced by the present, which restarts the count at 0.
  UserData.FirstTimePlayGame = DateTime::Now().ToText();
  return 0;
}

int ProfileManager::CountRealDayPlayedGame() {
  const DateTime now = DateTime::Now();
  if (UserData.LastTimePlay.empty()) {
    UserData.LastTimePlay = now.ToText();
    UserData.DaysPlayed = 1;
  }
  const auto last = DateTime::FromText(UserData.LastTimePlay);
  // LastTimePlay moves only when a day is counted, so short gaps add up: after a count at 20:00,
  // opening at 10:00 the next morning changes nothing, but opening at 21:00 that evening counts.
  if (last && (now - *last).Days() < 1) return UserData.DaysPlayed;
  UserData.LastTimePlay = now.ToText();
  return last ? ++UserData.DaysPlayed : 0;
}

}  // namespace sonarra
