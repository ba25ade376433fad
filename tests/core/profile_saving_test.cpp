/*
 * Tests when the player's profile reaches the disk and what survives failures. Changes go through
 * ProfileManager, the phone's clock is moved by hand, and the stored file is read back to see
 * which value has landed. The last test uses real processes: a forked child saves in a loop until
 * it is killed, and the parent checks the file it left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/config/scene_id.h"
#include "core/config/zb_game_config.h"
#include "core/profile/profile_manager.h"
#include "engine/data/json.h"
#include "engine/ports/file_system.h"
#include "support/bare_game.h"
#include "support/fake_files.h"

namespace sonarra {
namespace {

using engine::Files;
using test::StoredProfile;

constexpr char kFile[] = "user_data";

ProfileManager& Profile() { return ProfileManager::Instance(); }

// The call to value() throws when no profile can be read, so a missing file fails the test instead
// of passing for zero coins.
int StoredCoins() { return StoredProfile().value().Coin; }

struct ProfileSaving : testing::Test {
  // The second lets the first profile be written before a test starts, so the timings below
  // concern the test's own requests.
  ProfileSaving() { phone.Wait(1); }

  test::BareGame phone;
};

TEST(FirstProfile, ReachesTheDiskThoughItIsMadeInTheFirstFrame) {
  test::Phone phone;
  phone.Wait(0.5);
  const UserDataModel stored = StoredProfile().value();
  EXPECT_EQ(stored.FirstTimePlayGame, "2026-06-15 12:00:00");
  EXPECT_EQ(stored.DaysPlayed, 1);
  EXPECT_TRUE(Profile().IsAvatarUnlocked(stored.AvatarID));
  EXPECT_EQ(std::ranges::count(stored.FrameUnlocked, stored.FrameID), 1);
}

TEST(FirstProfile, ARequestBeforeTheLoadLeavesTheFileAlone) {
  test::Phone phone{test::Profile::Veteran({}, test::PhoneSetup::Blank())};
  // No frame has run yet, so the stored profile is not loaded. Writing at this point would replace
  // the veteran's coins with defaults.
  Profile().SaveLocalUserData(true);
  phone.Wait(1);
  phone.Restart();
  EXPECT_EQ(StoredCoins(), test::Profile::kVeteranCoins);
}

TEST(ProfileRecord, KeepsItsStoredFormAndReadsOlderAndNewerFiles) {
  const std::string text = engine::ToJson(UserDataModel{.BattleMode = BattleMode::SuperStar});
  EXPECT_TRUE(text.starts_with(R"({"segmentDailyLogin":0,"idSongToUnlockDailyReward":[],)")) << text;
  EXPECT_NE(text.find(R"("BattleMode":2,)"), text.npos);
  EXPECT_NE(text.find(R"("Name":"",)"), text.npos);

  const auto other = engine::FromJson<UserDataModel>(R"({"FromTheFuture": 1, "Coin": 7})").value();
  // The unknown key is ignored, and the fields absent from the text keep their defaults, level 1
  // and avatar -1.
  EXPECT_EQ(std::tuple(other.Coin, other.Level, other.AvatarID), std::tuple(7, 1, -1));
}

TEST_F(ProfileSaving, SurvivesARestartRightAfterAChange) {
  Profile().Music_TakeStar(3, 5);
  Profile().UnlockSong(phone.Song(test::kRemoteSong));
  Profile().SetName("Zoë");
  const std::string before = engine::ToJson(Profile().UserData);
  // No time passes between the changes and the restart, so the delayed write cannot have run by
  // itself.
  phone.RestartToHome();
  EXPECT_EQ(engine::ToJson(Profile().UserData), before);
}

TEST_F(ProfileSaving, RequestsCloseTogetherShareOneDelayedWrite) {
  Profile().SetCoin(1);
  phone.Wait(0.1);
  Profile().CurrencyCoinEarn(1, "test", 0);
  // After 0.1 s nothing is written. By 0.25 s the file holds both changes, 1 + 1 = 2.
  EXPECT_EQ(StoredCoins(), 0);
  phone.Wait(0.15);
  EXPECT_EQ(StoredCoins(), 2);

  // Every write is sealed afresh, so equal bytes mean no write.
  const auto written = Files::Read(kFile, engine::FileSystem::kAnySize);
  phone.Wait(1);
  EXPECT_EQ(Files::Read(kFile, engine::FileSystem::kAnySize), written);
}

TEST_F(ProfileSaving, DuringARunOnlyAForcedRequestWritesAndTheRestFollowAfterIt) {
  phone.Enter(SceneID::MainGame);
  // Earning coins reaches the disk during a run, while SetCoin below has to wait for the next
  // scene.
  Profile().CurrencyCoinEarn(5, "test", 0);
  phone.Wait(0.5);
  EXPECT_EQ(StoredCoins(), 5);
  Profile().SetCoin(6);
  phone.Wait(2);
  EXPECT_EQ(StoredCoins(), 5);
  phone.Enter(SceneID::MenuHome);
  phone.Wait(0.3);
  EXPECT_EQ(StoredCoins(), 6);
}

TEST_F(ProfileSaving, APauseWritesWhatIsWaitingAndWhatComesDuringIt) {
  phone.Enter(SceneID::MainGame);
  Profile().SetCoin(6);
  phone.Pause();
  EXPECT_EQ(StoredCoins(), 6);
  Profile().SetCoin(7);
  // No time is passed after SetCoin, so during a pause the write has to happen within the call.
  EXPECT_EQ(StoredCoins(), 7);
}

TEST_F(ProfileSaving, AFailedWriteIsRepeatedOnceAndNeverCostsTheOldFile) {
  phone.Wait(5);
  Profile().SetCoin(1);
  // Just one write fails, so the repeat succeeds within the same half second.
  phone.Files().failingWrites = 1;
  phone.Wait(0.5);
  EXPECT_EQ(StoredCoins(), 1);

  phone.Files().full = true;
  Profile().SetCoin(2);
  phone.Wait(0.5);
  // With the disk full the repeat fails too, and the file still holds the previous 1. The 2 stays
  // in memory until the restart finds room.
  EXPECT_EQ(StoredCoins(), 1);
  phone.Files().full = false;
  phone.Restart();
  EXPECT_EQ(StoredCoins(), 2);
}

TEST_F(ProfileSaving, AWriteThatFailsAtQuitIsLoggedLikeAnyOther) {
  const auto failures = [&] { return std::ranges::count(phone.LogLines(), "Could not write the file user_data"); };
  phone.Files().full = true;
  Profile().SetCoin(3);
  phone.Wait(0.5);
  const auto inBackground = failures();
  EXPECT_GT(inBackground, 0);

  phone.Enter(SceneID::MainGame);
  Profile().SetCoin(4);
  phone.Wait(0.5);
  // During a run the request is held back, so no new failure is logged until the restart tries to
  // write it.
  EXPECT_EQ(failures(), inBackground);
  phone.Restart();
  EXPECT_GT(failures(), inBackground);
}

TEST(DamagedProfile, IsMovedAsideBeforeAFreshOneReplacesIt) {
  for (const bool isSealed : {false, true}) {
    test::Phone phone{test::PhoneSetup::Blank()};
    // The sealed case opens correctly but holds a JSON array where a profile object is expected.
    // The other case is not a sealed file at all.
    isSealed ? engine::SaveFile::Save(kFile, "[1, 2]", ZBGameConfig::SaveSetting()) : Files::Write(kFile, "garbage");
    const auto damaged = Files::Read(kFile, engine::FileSystem::kAnySize);
    Profile().Initialize();
    phone.Wait(0.5);
    EXPECT_EQ(Files::Read("user_data.damaged", engine::FileSystem::kAnySize), damaged);
    EXPECT_TRUE(StoredProfile());
  }
}

constexpr std::size_t kPadding = 400'000;

// The padding makes a write long enough to be hit, and tells which save a file came from.
[[noreturn]] void SaveUntilKilled(int pipe) {
  test::Phone phone{test::PhoneSetup::Blank()};
  Profile().Initialize();
  for (int save = 0;; ++save) {
    Profile().UserData.AchievementUserValue.assign(kPadding, static_cast<char>('a' + save % 26));
    Profile().SetCoin(save + 1);
    // Pausing writes at once, so the loop saves continuously without waiting for the delay.
    phone.Pause();
    phone.Resume();
    if (save == 0 && write(pipe, phone.DataFolder().data(), phone.DataFolder().size()) < 0) _exit(1);
  }
}

// Returns the bytes of the save file after the child is killed the given time after its first
// save. The child sends its data folder through the pipe once that save is done, so the read
// doubles as the start signal.
std::string FileLeftByAKill(int microseconds) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("No process");
  if (child == 0) SaveUntilKilled(ends[1]);
  // The parent must close its own writing end. Otherwise the read would block forever if the child
  // died before sending anything.
  close(ends[1]);
  std::string folder(4096, '\0');
  // A failed read gives -1, which becomes an empty folder name and is reported after the child has
  // been killed and reaped.
  folder.resize(std::max<ssize_t>(0, read(ends[0], folder.data(), folder.size())));
  close(ends[0]);
  usleep(microseconds);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  if (folder.empty()) throw std::runtime_error("The game never saved");

  std::ostringstream bytes;
  bytes << std::ifstream(folder + "/" + kFile).rdbuf();
  // The killed child runs no destructors, so its folder has to be removed here.
  std::filesystem::remove_all(folder);
  return bytes.str();
}

TEST(KilledWhileSaving, LeavesAWholeProfile) {
  // All forks come first, while this process has no threads.
  std::vector<std::string> files;
  for (int round = 0; round < 12; ++round) files.push_back(FileLeftByAKill(round * 1700));

  test::Phone phone{test::PhoneSetup::Blank()};
  for (const std::string& bytes : files) {
    Files::Write(kFile, bytes);
    const auto stored = StoredProfile();
    ASSERT_TRUE(stored);
    // Coins and letter come from the same save: 28 coins mean save 27, and 27 % 26 = 1 gives 'b'.
    // A file mixing two saves would not match. Comparing inside EXPECT_TRUE keeps a failure from
    // printing the whole padding.
    EXPECT_TRUE(stored->AchievementUserValue ==
                std::string(kPadding, static_cast<char>('a' + (stored->Coin - 1) % 26)));
  }
}

}  // namespace
}  // namespace sonarra
