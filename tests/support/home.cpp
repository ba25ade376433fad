
#include "support/home.h"

#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/date_time.h"
#include "engine/data/prefs.h"
#include "gameplay/run/main_game_scene_manager.h"
#include "gameplay/run/sonarra_game_play.h"

namespace test {

using namespace sonarra;

HomePhone::HomePhone(PhoneSetup setup) : Phone(std::move(setup)) {
  WaitForScene(SceneID::MenuHome);
  Step();
}

void HomePhone::FinishRun(const Outcome& outcome) {
  const SongRef song = Song(outcome.song);
  GameManager& game = GameManager::Instance();
  game.CurrentSong = song;
  game.Song_CurrentStar = outcome.awards;
  game.Song_CurrentScore = outcome.score;
  SonarraGamePlay::CountListTileData = 126;
  SonarraGamePlay::NumPerfectTiles = 104;
  SonarraGamePlay::NumGreatTiles = 18;
  MainGameSceneManager::WasShowAdsInCurrentGame = outcome.afterAd;
  engine::Scenes::Load(SceneID::GameResult);
  Step();
  WaitForScene(SceneID::GameResult);
}

int HomePhone::StartedSong() {
  WaitForScene(SceneID::MainGame);
  return GameManager::Instance().CurrentSong->ID;
}

SongRef HomePhone::Song(int id) {
  App();
  return GameManager::Instance().GetSongData(id);
}

bool HomePhone::Owns(int id) {
  const SongRef song = Song(id);
  return ProfileManager::Instance().IsOwnSong(song);
}

int HomePhone::Coins() {
  App();
  return ProfileManager::Instance().Coin();
}

void HomePhone::CutCatalogue(std::size_t songs) {
  App();
  ListSongServersConfig catalogue = GameManager::Instance().ListSong();
  catalogue.ListSong.resize(songs);
  GameManager::Instance().SetListSong(std::move(catalogue));
}

void HomePhone::SetDailySong(int id) {
  App();
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::DAILY_SONG_ID, id);
  engine::Prefs::SetString(ZBPlayerPrefsDefine::DAILY_SONG_DATE_CHECK, engine::DateTime::Now().ToText());
}

void HomePhone::ReloadHome() {
  App();
  engine::Scenes::Load(SceneID::MenuHome);
  Wait(0.1);
}

}  // namespace test
