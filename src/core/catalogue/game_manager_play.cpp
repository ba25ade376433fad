/*
 * Starts songs in their several ways, each of which sets CurrentSong, moves to the main game scene
 * and logs the start. What was played is kept in preferences, as one last id and a list of recent
 * ones, newest first. The back key runs the newest of a stack of actions, and the vibration switch
 * is kept in preferences as well.
 */
#include "ads/analytics/tracking_manager.h"
#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/list_extension.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/device.h"
#include "engine/input/input.h"
#include "gameplay/sound/sound_manager.h"
#include "home/achievements/achievement_manager.h"

namespace sonarra {

using engine::Prefs;

namespace {

constexpr std::size_t kRecentSongs = 30;
constexpr char kNormalMode[] = "normal";

}  // namespace

void GameManager::PlaySongWithMode(SongRef songData, std::string songPlayType) {
  if (!songData) return;
  // Set before the scene is loaded, because the loading action captures the manager and reads this
  // field when it runs.
  CurrentSong = songData;
  ZBSceneManager::Instance().LoadScene(
      SceneID::CurrentMainGameSceneID(), [this] { SoundManager::Instance().LoadSongMode(CurrentSong); }, true);
  if (songPlayType.empty()) songPlayType = TrackingManager::Instance().GetOriginalSongPlayType(*songData);
  TrackingManager::Instance().LogSongStart(*songData, songPlayType, kNormalMode);
  Prefs::SetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, songData->ID);
  SaveRecentlyPlayedSong(songData->ID);
}

// Unlike PlaySongWithMode, this leaves the recent songs alone and loads through LoadSong.
void GameManager::PlaySong(SongRef songData, const std::string& songPlayType, const std::string& songMode) {
  if (!songData) return;
  CurrentSong = songData;
  ZBSceneManager::Instance().LoadScene(
      SceneID::CurrentMainGameSceneID(), [this] { SoundManager::Instance().LoadSong(CurrentSong); }, true);
  TrackingManager::Instance().LogSongStart(*songData, songPlayType, songMode);
  Prefs::SetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, songData->ID);
}

void GameManager::PlaySong(int id, const std::string& songPlayType) { PlaySong(GetSongData(id), songPlayType); }

void GameManager::PlayOnlineSong(SongRef songData) {
  if (!songData) return;
  CurrentSong = songData;
  TrackingManager::Instance().LogSongStart(*songData, "online", kNormalMode);
  Prefs::SetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, songData->ID);
  SaveRecentlyPlayedSong(songData->ID);
  StartRoutine(IELoadOnlineMainGame());
}

engine::Routine GameManager::IELoadOnlineMainGame() {
  const auto load = engine::Scenes::LoadAsync(SceneID::CurrentMainGameSceneID());
  // No loading scene takes part here, so the routine itself waits before loading the song. `load`
  // lives in the coroutine's frame, which keeps the captured reference good across the wait.
  co_await engine::Until([&load] { return load->IsDone(); });
  SoundManager::Instance().LoadSongMode(CurrentSong);
}

void GameManager::PlaySongTutorial(SongRef firstSong) {
  // The catalogue's own tutorial song goes before the caller's. With neither, the player lands on
  // the home menu and no tutorial flag is set.
  const SongRef song = m_listSong.SongTutorial ? m_listSong.SongTutorial : firstSong;
  if (!song) return ZBSceneManager::Instance().LoadScene(SceneID::MenuHome, {}, false);
  IsPlayingTutorialSong = true;
  ProfileManager::Instance().SetIsTutorialSongPlaying(true);
  CurrentSong = song;
  // Loaded here, as the direct scene change below is given no loading action to do it.
  SoundManager::Instance().LoadSongMode(song);
  ZBSceneManager::Instance().LoadScene(SceneID::CurrentMainGameSceneID(), {}, false);
  TrackingManager::Instance().LogSongStart(*song, "tutorial", kNormalMode);
}

void GameManager::LoadRecentlyPlayedSong() {
  // A filled optional means already read, even when the list is empty.
  if (m_listLastSongPlayedIDs) return;
  const std::string stored = Prefs::GetString(ZBPlayerPrefsDefine::LAST_SONG_IDS_PLAYED);
  m_listLastSongPlayedIDs = engine::FromJson<ListSongID>(stored).value_or(ListSongID{}).ListIDs;
}

void GameManager::SaveRecentlyPlayedSong(int id) {
  LoadRecentlyPlayedSong();
  std::vector<int>& ids = *m_listLastSongPlayedIDs;
  // Taken out first, so that a repeated song moves to the front instead of appearing twice:
  // playing 5 turns 3, 5, 7 into 5, 3, 7.
  std::erase(ids, id);
  ListExtension::Push(ids, id);
  // One id goes in per call, so dropping the last one brings 31 back to 30.
  if (ids.size() > kRecentSongs) ids.pop_back();
  Prefs::SetString(ZBPlayerPrefsDefine::LAST_SONG_IDS_PLAYED, engine::ToJson(ListSongID{ids}));
}

void GameManager::ListenLastSong() {
  SoundManager& sound = SoundManager::Instance();
  const SongRef song = GetSongData(Prefs::GetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, m_listSong.FirstSongID));
  // A song that is already playing is left to run on rather than started again.
  if (!song || sound.IsPlayingSong(song->ID)) return;
  sound.LoadSongListening(song, {}, true);
  sound.PlaySongListen();
}

void GameManager::ReloadGame() {
  AchievementManager::Instance().Initialize();
  ZBSceneManager::Instance().LoadScene(SceneID::MenuHome, {}, true);
}

bool GameManager::IsConnectionOnline() { return engine::GetDevice().IsReachable(); }

void GameManager::AddButtonBackAction(BackAction action) { ListExtension::Push(m_executionQueue, std::move(action)); }

void GameManager::RemoveButtonBackAction(const BackAction& action) {
  // Pointers are compared, not functions, so the caller must pass the very BackAction it pushed.
  const auto found = action ? std::ranges::find(m_executionQueue, action) : m_executionQueue.begin();
  // Covers an unknown action and an empty queue alike, since begin() equals end() there.
  if (found != m_executionQueue.end()) m_executionQueue.erase(found);
}

void GameManager::ExecuteButtonBackAction() {
  if (m_executionQueue.empty()) return;
  // Taken off the queue before it runs, so the action may push others or clear the queue. The
  // local pointer keeps it alive meanwhile.
  if (const BackAction action = ListExtension::Pop(m_executionQueue)) (*action)();
}

void GameManager::ButtonBackControl() {
  if (engine::Input::KeyDown(engine::Key::Back)) ExecuteButtonBackAction();
}

void GameManager::GetCurrentVibrationSetting() {
  // Vibration is on until a choice is stored, and any stored value but 1 means off.
  m_isVibration = Prefs::GetInt(ZBPlayerPrefsDefine::VIBRATION_STATUS, 1) == 1;
}

bool GameManager::ChangeViabrtionSetting() {
  m_isVibration = !m_isVibration;
  Prefs::SetInt(ZBPlayerPrefsDefine::VIBRATION_STATUS, m_isVibration ? 1 : 0);
  return m_isVibration;
}

void GameManager::OnTriggerVibration(ZBVibrationType vibrationType) const {
  // The order must follow the values of ZBVibrationType, which serve as the index: Medium is 1 and
  // picks the second entry.
  constexpr engine::Haptic kPulses[] = {engine::Haptic::Light, engine::Haptic::Medium, engine::Haptic::Heavy};
  if (m_isVibration) engine::GetDevice().Vibrate(kPulses[static_cast<int>(vibrationType)]);
}

}  // namespace sonarra
