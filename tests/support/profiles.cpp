/*
 * Prepares phones whose game starts from a ready-made save, and reads that save back. The profile
 * is built and written inside the new App, before its first scene, and only at the first start.
 * The veteran is the tutorial profile with more laid over it. A caller's edit comes last, so it
 * can override any value.
 */
#include "support/profiles.h"

#include "core/config/game_data_file_path.h"
#include "core/config/zb_game_config.h"
#include "core/config/zb_player_prefs_define.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/ports/file_system.h"

namespace test {

using namespace sonarra;

namespace {

// Writes preferences and reads the game's clock, so it needs a current App.
UserDataModel FinishTutorial() {
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 1);
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::FIRST_TIME_PLAY_GAME, 1);
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, kTutorialSong);

  UserDataModel data;
  data.CreateDefaultNewData();
  data.FirstTimePlayGame = engine::DateTime::Now().ToText();
  data.segmentDailyLogin = eSegmentDailyLogin::Lose1;
  data.IsTutorialSongReward = true;
  data.ListMusicData = {{kTutorialSong, 120, 2, 0}};
  data.StarCollected = 2;
  return data;
}

void MakeVeteran(UserDataModel& data) {
  data.FirstTimePlayGame = engine::DateTime::Now().AddDays(-10).ToText();
  data.IsKeepPlayingAffterCompleteTutorial = true;
  data.IsRated = true;
  data.Name = Profile::kVeteranName;
  data.Coin = Profile::kVeteranCoins;
  // The third column adds up to 17 and the last to 4, which is the CrownCollected set below; the
  // totals are not computed, so change them together.
  data.ListMusicData = {{1, 940, 3, 3}, {2, 610, 3, 1}, {3, 420, 3, 0}, {4, 380, 3, 0},
                        {5, 260, 2, 0}, {6, 190, 2, 0}, {7, 90, 1, 0}};
  data.StarCollected = Profile::kVeteranStars;
  data.CrownCollected = 4;
  data.Level = 2;
  data.ListSongOwned = {6, 7, kRemoteSong};
  data.ListSongFavorited = {3};
}

}  // namespace

PhoneSetup Profile::AfterTutorial(const Edit& edit, PhoneSetup setup) {
  // An earlier `prepare` is moved into the new one before being replaced, and runs after the save
  // is written, so it can still change the file.
  setup.prepare = [edit, then = std::move(setup.prepare)] {
    UserDataModel data = FinishTutorial();
    if (edit) edit(data);
    engine::SaveFile::Save(GameDataFilePath::USER_DATA, engine::ToJson(data), ZBGameConfig::SaveSetting());
    if (then) then();
  };
  return setup;
}

PhoneSetup Profile::Veteran(const Edit& edit, PhoneSetup setup) {
  const auto grow = [edit](UserDataModel& data) {
    MakeVeteran(data);
    if (edit) edit(data);
  };
  return AfterTutorial(grow, std::move(setup));
}

// Gives nothing when there is no save to load.
std::optional<UserDataModel> StoredProfile() {
  const auto text =
      engine::SaveFile::Load(GameDataFilePath::USER_DATA, ZBGameConfig::SaveSetting(), engine::FileSystem::kAnySize);
  return text ? engine::FromJson<UserDataModel>(*text) : std::nullopt;
}

}  // namespace test
