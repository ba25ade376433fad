/*
 * Tests what ends up on disk: encrypted saves, background writes, the preference store, names of
 * files, language terms and digests. Writes can be queued on the worker's disk lane, so the tests
 * either finish that lane, step the phone or restart it before they judge the result. Restart
 * stands for quitting and starting again, and shows what was really kept. The fake files can
 * refuse writes, either altogether or for a given number of times.
 */
#include <fmt/format.h>

#include <filesystem>

#include "engine/async/worker.h"
#include "engine/data/digest.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/data/save_file.h"
#include "engine/data/terms.h"
#include "engine/ports/file_system.h"
#include "support/blank_phone.h"
#include "support/fake_device.h"
#include "support/fake_files.h"

namespace engine {
namespace {

class Storage : public test::BlankPhone {
 protected:
  // What a crash at this moment would leave.
  std::string StoredPrefs() {
    // Queued writes have to land first. The file is then read past Prefs, whose values in memory
    // would hide what is not yet stored; a file that cannot be loaded counts as empty text.
    Worker::Finish(Worker::Lane::Disk);
    return SaveFile::Load("prefs", settings, engine::FileSystem::kAnySize).value_or("");
  }

  const SaveSettings settings = SaveSettings::Default();
};

TEST_F(Storage, ASaveIsUnreadableAndAnyChangeToItIsNoticed) {
  ASSERT_FALSE(settings.Password.empty());
  ASSERT_TRUE(SaveFile::Save("slot", "500 coins", settings));
  EXPECT_EQ(SaveFile::Load("slot", settings, engine::FileSystem::kAnySize), "500 coins");
  EXPECT_FALSE(SaveFile::Load("slot", {.Password = "another"}, engine::FileSystem::kAnySize));
  // The right password alone is not enough, as the key takes part too.
  EXPECT_FALSE(SaveFile::Load("slot", {.Password = settings.Password, .Key = "My"}, engine::FileSystem::kAnySize));

  const std::string bytes = Files::Read("slot", engine::FileSystem::kAnySize).value();
  EXPECT_EQ(bytes.find("coins"), std::string::npos);
  SaveFile::Save("slot", "500 coins", settings);
  // The same text under the same settings must give other bytes each time.
  EXPECT_NE(Files::Read("slot", engine::FileSystem::kAnySize), bytes) << "a nonce was used twice";
  // Tries each byte with one bit flipped and each shorter length down to zero. All of them must
  // fail to load rather than return altered text.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string flipped = bytes;
    flipped[at] ^= 1;
    for (const std::string& damaged : {flipped, bytes.substr(0, at)}) {
      Files::Write("slot", damaged);
      EXPECT_FALSE(SaveFile::Load("slot", settings, engine::FileSystem::kAnySize)) << at;
    }
  }
}

TEST_F(Storage, BackgroundSavesKeepTheirOrderAndSurviveQuitting) {
  for (int i = 1; i <= 50; ++i) SaveFile::SaveInBackground("slot", std::to_string(i), settings);
  // Loading right after the queue is filled must give the newest save, not whichever has reached
  // the disk.
  EXPECT_EQ(SaveFile::Load("slot", settings, engine::FileSystem::kAnySize), "50");
  SaveFile::SaveInBackground("slot", "doomed", settings);
  // The deletion comes after a save that may still be waiting, and that save must not bring the
  // file back.
  SaveFile::Delete("slot");
  SaveFile::SaveInBackground("deep/last", "kept", settings);
  phone.Restart();
  EXPECT_FALSE(SaveFile::Exists("slot"));
  EXPECT_EQ(SaveFile::Load("deep/last", settings, engine::FileSystem::kAnySize), "kept");
}

TEST_F(Storage, AFullDiskIsReported) {
  phone.Files().full = true;
  // Starts without a value, so a callback that never comes is told apart from one that reports
  // false.
  std::optional<bool> succeeded;
  SaveFile::SaveInBackground("slot", "new", settings, [&](bool outcome) { succeeded = outcome; });
  phone.Step();
  EXPECT_EQ(succeeded, false);
  EXPECT_FALSE(SaveFile::Save("slot", "new", settings));
}

TEST_F(Storage, NoNameLeadsOutOfItsFolder) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length, so the last name includes its zero byte; as a plain C string
  // it would end after the 'a'.
  for (const std::string_view name : {""sv, "../x"sv, "a/../../x"sv, "/tmp/x"sv, "a\\b"sv, "a/"sv, "a\0b"sv}) {
    EXPECT_FALSE(Files::Write(name, "x")) << name;
  }
  // Two dots within a longer name are allowed; only a path part made of them alone is refused.
  EXPECT_TRUE(Files::Write("Music/a..b é.ogg", "x"));
  EXPECT_TRUE(Resources::LoadText("Terms/English"));
  // Refused for the way it is spelled, even though the plain name above loads.
  EXPECT_FALSE(Resources::LoadText("../resources/Terms/English"));
}

TEST_F(Storage, PrefsKeepTheirTypesAcrossARestart) {
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("token", "sécret");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  phone.Restart();
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 2);
  // A value stored as another type is not converted; the caller gets its default.
  EXPECT_EQ(Prefs::GetInt("float", 9), 9);
  EXPECT_EQ(Prefs::GetString("token"), "sécret");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // Even the names of the keys must not be readable in the file.
  EXPECT_EQ(Files::Read("prefs", engine::FileSystem::kAnySize).value().find("token"), std::string::npos);
}

TEST_F(Storage, PrefsAreWrittenBehindOnRequestAndOnPause) {
  Prefs::SetInt("behind", 1);
  phone.Wait(0.2);
  // After 0.2 s the change is still only in memory, and 1 s later it has been written without
  // being asked for. Save and a pause do not wait for that delay.
  EXPECT_EQ(StoredPrefs().find("behind"), std::string::npos);
  phone.Wait(1);
  EXPECT_NE(StoredPrefs().find("behind"), std::string::npos);
  Prefs::SetInt("asked", 1);
  Prefs::Save();
  EXPECT_NE(StoredPrefs().find("asked"), std::string::npos);
  Prefs::SetInt("paused", 1);
  phone.Pause();
  EXPECT_NE(StoredPrefs().find("paused"), std::string::npos);
}

// The worker turns the store into text while the game goes on changing it.
TEST_F(Storage, PrefsChangedWhileTheyAreBeingWrittenAreAllOnDiskAfterAQuit) {
  for (int i = 0; i < 300; ++i) {
    Prefs::SetInt("count", i);
    Prefs::SetString(fmt::format("key{}", i), "value");
    // The last Save comes at i = 294, so the final five rounds and the deletion below depend on
    // the write at quitting.
    if (i % 7 == 0) Prefs::Save();
    if (i % 50 == 0) phone.Step();
  }
  Prefs::DeleteKey("key3");
  phone.Restart();
  EXPECT_EQ(Prefs::GetInt("count"), 299);
  EXPECT_EQ(Prefs::GetString("key299"), "value");
  EXPECT_FALSE(Prefs::HasKey("key3"));
}

TEST_F(Storage, AFailedWriteOfPrefsIsTriedAgainAndADamagedStoreStartsEmpty) {
  // Only the next write fails; within 3 s the store must try again without a new change.
  phone.Files().failingWrites = 1;
  Prefs::SetInt("retried", 1);
  phone.Wait(3);
  EXPECT_NE(StoredPrefs().find("retried"), std::string::npos);

  phone.Files().failingWrites = 1;
  Prefs::SetInt("last", 2);
  Prefs::Save();
  // The Save above has used up the failure, so quitting has to notice that the change is still
  // unwritten.
  phone.Restart();
  EXPECT_EQ(Prefs::GetInt("last"), 2);

  // The file is cut inside the restart because a write at quitting would replace a file damaged
  // earlier. A store that cannot be read must come up empty, not stop the start.
  phone.Restart([&] { std::filesystem::resize_file(phone.DataFolder() + "/prefs", 20); });
  EXPECT_FALSE(Prefs::HasKey("last"));
}

TEST_F(Storage, ALanguageThatIsNotCarriedFallsBackToEnglish) {
  const std::string english = Terms::Get("SUCCESS");
  EXPECT_FALSE(english.empty());
  phone.Device().language = SystemLanguage::Faroese;
  phone.Restart();
  EXPECT_EQ(Terms::Language(), "English");
  // Asking for Thai gives the English text as well, and the right-to-left options leave that text
  // unbroken.
  EXPECT_EQ(Terms::Get("SUCCESS", {.fixForRtl = true, .maxLineLengthForRtl = 2, .language = "Thai"}), english);
  EXPECT_EQ(Terms::Get("NO_SUCH_TERM"), "");
}

TEST_F(Storage, DigestsMatchTheStandardVectors) {
  // The expected values are the published results for these three letters, so they must not be
  // regenerated from the functions under test.
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace engine
