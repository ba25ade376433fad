/*
 * Loads, previews and plays songs through the sound manager and checks that loads overtaking one
 * another do not disturb the one that counts. A fake server answers for the remote song, with its
 * audio delayed by two seconds, while event counters record successes and failures. Most cases
 * start a load or preview, let time pass, and then look at what is sounding. The last two exercise
 * the pool of emitters and the single-file player directly.
 */
#include <gmock/gmock.h>

#include "core/catalogue/game_manager.h"
#include "core/config/zb_game_config.h"
#include "engine/data/resources.h"
#include "gameplay/sound/sound_helpers.h"
#include "gameplay/sound/sound_manager.h"
#include "support/bare_game.h"
#include "support/fake_audio_out.h"
#include "support/fake_http.h"

namespace sonarra {
namespace {

using test::BuiltStorageFile;
using test::kFreeSong;
using test::kRemoteSong;
using Answer = test::FakeHttp::Answer;

constexpr char kAudio[] = "Music/habanera.ogg";
constexpr char kLevel[] = "Music/habanera.json";
// Long enough for a test to start another song while this download is still under way.
constexpr double kDownloadSeconds = 2;

struct SongPlayer : testing::Test {
  // The answers are set before a test body runs, and a test may replace them to make a request
  // fail.
  SongPlayer() {
    phone.Http().On(kAudio, Answer{.body = BuiltStorageFile(kAudio), .seconds = kDownloadSeconds});
    phone.Http().On(kLevel, Answer{.body = BuiltStorageFile(kLevel)});
  }

  // Returns once a new success has been announced. The count is taken before the request because a
  // song that is already loaded reports back within the call itself.
  void Load(int id) {
    const int before = successes.count;
    sound.LoadSongMode(phone.Song(id));
    phone.WaitUntil([&] { return successes.count > before; });
  }

  test::BareGame phone;
  // Taken after the phone is built, since members are initialised in the order they are declared.
  SoundManager& sound = SoundManager::Instance();
  test::EventCount successes{ZBEventID::LoadSongSuccess};
  test::EventCount failures{ZBEventID::LoadSongFailed};
};

TEST_F(SongPlayer, PlaysFromASongTimeShiftedByTheLatency) {
  Load(kFreeSong);
  EXPECT_FALSE(sound.IsSongPlaying());
  EXPECT_GT(sound.SoundLength, 45);
  GameManager::Instance().RemoteConfigData().MusicTimeLatency = 0.25f;
  // The changed latency is applied by this call, so it has to come before the song is played.
  sound.UpdateMusicLatency();
  sound.PlaySong(2.5);
  EXPECT_DOUBLE_EQ(sound.GetCurrentSongTime(), 2.75);
  sound.ChangeSpeed(2);
  phone.Wait(1);
  sound.SetPauseSong(true);
  phone.Wait(1);
  // 2.75 plus one second at double speed makes 4.75; the second spent paused adds nothing.
  EXPECT_NEAR(sound.GetCurrentSongTime(), 4.75, 0.05);
}

TEST_F(SongPlayer, ReloadingTheLoadedSongIsImmediateAndNeverCutsIntoIt) {
  Load(kFreeSong);
  sound.LoadSongMode(phone.Song(kFreeSong));
  // The second success is there without a single step in between, and playing on must not bring a
  // third.
  EXPECT_EQ(successes.count, 2);
  sound.PlaySong(0);
  phone.Wait(1);
  EXPECT_NEAR(sound.GetCurrentSongTime(), 1, 0.05);
  EXPECT_EQ(successes.count, 2);
}

TEST_F(SongPlayer, ASongStillBeingDecodedIsNotReportedWithThePreviousClip) {
  Load(test::kTutorialSong);
  // Starts decoding the free song while the tutorial song's clip is still the loaded one. The load
  // that follows may report success only when the new clip is ready.
  sound.LoadSongPreviewKelvane(phone.Song(kFreeSong));
  Load(kFreeSong);
  sound.PlaySong(0);
  EXPECT_TRUE(phone.Audio().IsSounding("ode_to_joy"));
}

TEST_F(SongPlayer, AnOvertakenPreviewKeepsItsFileAndLeavesTheSongAlone) {
  sound.LoadSongPreviewKelvane(phone.Song(test::kTutorialSong));
  sound.LoadSongPreviewKelvane(phone.Song(kRemoteSong));
  Load(kFreeSong);
  sound.PlaySong(0);
  // Waits past the remote song's two seconds of download, so its late arrival has its chance to
  // interfere. The file is kept, but nothing more is played.
  phone.Wait(kDownloadSeconds + 1);
  EXPECT_TRUE(phone.Audio().IsSounding("ode_to_joy"));
  EXPECT_EQ(phone.Audio().TimesPlayed("Music/"), 1);
  EXPECT_EQ(sound.CurrentSongIDLoaded(), kFreeSong);
  EXPECT_TRUE(engine::Files::Exists(kAudio));
  EXPECT_FALSE(sound.IsDownloadSong(kRemoteSong));
}

TEST_F(SongPlayer, AnOvertakenFailureDoesNotFailTheLoadThatOvertookIt) {
  // The pattern fits the audio path as well as the level path, so both requests for the remote
  // song would fail after one second.
  phone.Http().On("habanera", Answer{.status = 404, .seconds = 1});
  sound.LoadSongMode(phone.Song(kRemoteSong));
  Load(kFreeSong);
  phone.Wait(2);
  EXPECT_EQ(failures.count, 0);

  // The same song's earlier level request, too.
  phone.Http().On(kAudio, Answer{.body = BuiltStorageFile(kAudio)});
  sound.LoadSongMode(phone.Song(kRemoteSong));
  // Lets the first request go out with the failing answer before the answer is replaced. Its
  // failure then arrives after the second load has begun and must not be counted.
  phone.Step();
  phone.Http().On(kLevel, Answer{.body = BuiltStorageFile(kLevel)});
  Load(kRemoteSong);
  phone.Wait(2);
  EXPECT_EQ(failures.count, 0);
}

TEST_F(SongPlayer, APreviewsDownloadServesThePlayThatFollowsAndThenStartsNothing) {
  // With the level already saved, the audio is the one thing left to fetch, which is why a single
  // request is expected below.
  engine::SaveFile::Save(kLevel, BuiltStorageFile(kLevel), ZBGameConfig::SaveSetting());
  sound.LoadSongPreviewKelvane(phone.Song(kRemoteSong));
  phone.Wait(1);
  // One second into the two of the preview's download, the load joins it instead of asking again.
  // Once the file is there, the preview must not start by itself.
  Load(kRemoteSong);
  EXPECT_EQ(phone.Http().CountRequests("habanera"), 1);
  EXPECT_EQ(sound.SongDataString, BuiltStorageFile(kLevel));
  EXPECT_FALSE(sound.IsSongPlaying());
}

TEST_F(SongPlayer, APreviewStartsWhenItHasArrivedAndASecondPressStopsIt) {
  sound.LoadSongPreviewKelvane(phone.Song(kRemoteSong));
  EXPECT_TRUE(sound.IsDownloadSong(kRemoteSong));
  phone.WaitUntil([this] { return sound.IsPlayingSong(kRemoteSong); });
  sound.LoadSongPreviewKelvane(phone.Song(kRemoteSong));
  EXPECT_FALSE(sound.IsSongPlaying());
  // The file is on the phone by now, so the third press plays at once, with no waiting.
  sound.LoadSongPreviewKelvane(phone.Song(kRemoteSong));
  EXPECT_TRUE(sound.IsPlayingSong(kRemoteSong));
}

TEST_F(SongPlayer, ASongWhoseAudioOnceFailedToLoadCanStillBeListenedTo) {
  phone.Http().On(kAudio, Answer{.status = 404});
  sound.LoadSongMode(phone.Song(kRemoteSong));
  // Waits for the download to end as well as for the failure, so that the preview starts from a
  // settled state.
  phone.WaitUntil([this] { return failures.count > 0 && !sound.IsDownloading(); });

  phone.Http().On(kAudio, Answer{.body = BuiltStorageFile(kAudio)});
  sound.LoadSongPreviewKelvane(phone.Song(kRemoteSong));
  phone.Wait(1);
  EXPECT_TRUE(sound.IsPlayingSong(kRemoteSong));
  // A preview does not announce a loaded song, even when it plays.
  EXPECT_EQ(successes.count, 0);
}

TEST_F(SongPlayer, HomePlaysTheDailySongUntilOneWasPlayedAndRestartsOnlyWhenForced) {
  sound.ListenLastSong(false);
  EXPECT_EQ(sound.LastSongListeningID(), GameManager::Instance().Music_GetRandomDailySong());

  GameManager::Instance().CurrentSong = phone.Song(test::kTutorialSong);
  sound.ListenLastSong(false);
  phone.Wait(1);
  EXPECT_TRUE(sound.IsPlayingSong(test::kTutorialSong));
  sound.ListenLastSong(false);
  // Without force the running song is left alone, so its time is still near the one second that
  // has passed; with force it returns to 0.
  EXPECT_GT(sound.GetCurrentSongTime(), 0.9);
  sound.ListenLastSong(true);
  EXPECT_TRUE(sound.IsSongPlaying());
  EXPECT_EQ(sound.GetCurrentSongTime(), 0);
}

TEST_F(SongPlayer, TheSwitchSilencesEffectsButNotSongsAndIsRemembered) {
  sound.PlayNoteMoodChange(5);
  EXPECT_EQ(phone.Audio().TimesPlayed("v2_note_mood_change_2"), 1);
  EXPECT_FALSE(sound.ChangeSoundSetting());
  phone.RestartToHome();

  // The restart gives the game a new sound manager, so the fixture's reference is not used from
  // here on.
  SoundManager& silenced = SoundManager::Instance();
  phone.Audio().played.clear();
  silenced.PlayButtonSound();
  silenced.PlaySoundInstance(SoundManager::HAND_CLAP, true);
  silenced.LoadSongListeningKelvane(phone.Song(kFreeSong));
  phone.Wait(0.1);
  // The button sound leaves no entry, while the hand clap requested with true and the song both
  // get through the switch.
  EXPECT_THAT(phone.Audio().played, testing::ElementsAre(testing::HasSubstr("handclap"), testing::HasSubstr("ode")));
  silenced.StopSound(SoundManager::HAND_CLAP);
  EXPECT_FALSE(phone.Audio().IsSounding("handclap"));
}

TEST_F(SongPlayer, APoolOfEmittersGrowsOnlyWhenItMay) {
  const std::string clap = SoundManager::HAND_CLAP;
  const std::string error = SoundManager::ERROR_PIANO;
  auto& pool = engine::Scenes::Root().AddChild("Pool").Add<SoundIngameController>(
      std::vector<SoundIngameData>{{clap, 2, true}, {error, 2, false}});
  // Both sounds begin with two emitters. The one that may grow gets a third at index 2; the other
  // answers -1 while its two are busy.
  for (const int index : {0, 1, 2}) EXPECT_EQ(pool.PlaySound(clap), index);
  for (const int index : {0, 1, -1}) EXPECT_EQ(pool.PlaySound(error), index);
  EXPECT_FALSE(pool.StopSound(error, 2, false));
  EXPECT_TRUE(pool.StopSound(error, 0, false));
  // Stopping emitter 0 frees it, and the next request takes it again.
  EXPECT_EQ(pool.PlaySound(error), 0);
  EXPECT_EQ(pool.PlaySound("event:/unknown"), -1);
}

TEST_F(SongPlayer, AFileOfItsOwnIsPausedJustBeforeItsEnd) {
  FMODHelper file;
  file.Initialize();
  file.LoadSound(engine::Resources::BytesPath("Music/ode_to_joy.ogg"), true, false);
  // Starts 500 milliseconds before the end. After 400 of them the file already counts as ended and
  // is silent, so the pause comes before the real end.
  file.PlaySound(file.SoundLength - 500);
  EXPECT_FALSE(file.IsEndSong());
  phone.Wait(0.4);
  EXPECT_TRUE(file.IsEndSong());
  EXPECT_FALSE(phone.Audio().IsSounding("ode_to_joy"));
}

}  // namespace
}  // namespace sonarra
