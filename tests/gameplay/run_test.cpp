/*
 * Plays whole runs of the game on a simulated phone and checks scoring, holds, pairs, failing,
 * reviving, later passes, pauses, the tutorial and themes. A pattern of letters becomes a level
 * that replaces the free song's file, and a bot then opens that song and plays tiles at a chosen
 * height. Results are read from static counters of the play class and from singletons such as the
 * game and sound managers. The start tile has to be tapped before tiles can be played, and the
 * song itself begins with the first tile.
 */
#include <gmock/gmock.h>

#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/ui/image.h"
#include "gameplay/level/song_music_data_model.h"
#include "gameplay/run/run_pop_ups.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/run/speed_game_controller.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/effects.h"
#include "gameplay/themes/theme_cat_control.h"
#include "gameplay/tiles/note_multi.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "support/bot.h"
#include "support/event_log.h"
#include "support/fake_audio_out.h"
#include "support/fake_files.h"
#include "support/profiles.h"
#include "support/rewarded_ad.h"

namespace test {
namespace {

using namespace sonarra;
using engine::Vec2;
using Play = SonarraGamePlay;
using enum Play::GameStage;

// Length of a short tile in seconds, and also the gap after each tile, so short tiles start one
// second apart. Expected song times and speeds below depend on it.
constexpr float kTile = 0.5f;

// One letter for each second of the song: a short tile, a special one, a pair, or a hold of two seconds.
std::string Level(std::string_view pattern) {
  SongMusicDataModel level{.DurationNote = kTile};
  float time = 0;
  for (const char kind : pattern) {
    const float length = kind == 'H' ? 2 : kTile;
    level.eventList.push_back(
        {.StartTime = time, .EndTime = time + length, .IsDuet = kind == 'P', .IsBig = kind == 'S'});
    // A hold advances the time by 2.5 seconds and the other kinds by 1. In "sHs" the tiles start
    // at 0, 1 and 3.5.
    time += length + kTile;
  }
  return engine::ToJson(level);
}

// A veteran on the start tile of a song with that level.
struct SongRun {
  explicit SongRun(std::string_view pattern = "ssssssssssssssssss", PhoneSetup setup = Profile::Veteran())
      : phone(std::move(setup)) {
    // The level has to be in place before the bot opens the song, or the run would start with the
    // song's own tiles.
    phone.Files().ReplaceResource("Music/ode_to_joy.json", Level(pattern));
    bot.Open(kFreeSong);
  }

  Play& Game() { return phone.Find<Play>(); }
  // Needs a tile that is still waiting to be pressed, since the pointer is followed unchecked.
  NoteSimple& Next() { return *Game().GetNoteNeedTouch(); }
  // Steps the phone until the lower edge of the next tile has fallen below the line for perfect
  // presses, where a touch on it counts as perfect.
  void WaitForNextTile() {
    phone.WaitUntil([this] { return Next().GetBottomPosition() < *Play::PerfectPositionY; });
  }
  static Vec2 On(const NoteSimple& note) { return note.Position() + Vec2(0, 1); }
  // The same height as a press on the tile but one column to the right, wrapping from column 3 to
  // 0, so the point is always on the board and off that tile.
  static Vec2 Beside(const NoteSimple& note) { return {Play::ColumnX((note.Column() + 1) % 4), On(note).y}; }

  Phone phone;
  // Declared after the phone because it is built from it; it is also destroyed first.
  Bot bot{phone};
};

int Score() { return GameManager::Instance().Song_CurrentScore; }
SoundManager& Sound() { return SoundManager::Instance(); }

TEST(Judging, HeightOfThePressDecidesThePointsAndTheCombo) {
  // Aim is how far from the ideal height the bot presses. Up to 1.05 either way is perfect, 1.35
  // to 2.25 is great and 2.55 is early. Anything but a perfect press sets the combo to 0, so the
  // last row starts again at 1.
  const struct {
    float aim;
    int points;
    int combo;
    const char* caption;
  } presses[] = {{0, 3, 1, "PERFECT"},   {1.05f, 3, 2, "PERFECT"}, {-1.05f, 3, 3, "PERFECT"}, {1.35f, 2, 0, "GREAT"},
                 {2.25f, 2, 0, "GREAT"}, {-1.35f, 2, 0, "GREAT"},  {2.55f, 1, 0, "EARLY"},    {0, 3, 1, "PERFECT"}};
  SongRun run;
  run.bot.TapStart();
  for (const auto& press : presses) {
    SCOPED_TRACE(press.aim);
    const int before = Score();
    run.bot.aim = press.aim;
    // The aim has to be set before this call, which plays exactly one tile with it; the score is
    // therefore compared with the value from just before.
    run.bot.PlayTiles(1);
    EXPECT_EQ(Score() - before, press.points);
    EXPECT_EQ(*Play::CurrentPerfectComboCount, press.combo);
    EXPECT_TRUE(run.phone.Shows(press.caption));
    EXPECT_TRUE(run.phone.Shows(std::to_string(Score())));
  }
  EXPECT_EQ(*Play::NumPerfectTiles, 4);
  EXPECT_EQ(*Play::NumGreatTiles, 3);
}

TEST(Judging, TheFirstTileStartsTheSongAndTilesGoInOrder) {
  SongRun run;
  run.bot.TapStart();
  run.WaitForNextTile();
  // The tiles are already falling here, yet the music waits for the first one to be pressed.
  EXPECT_FALSE(Sound().IsSongPlaying());

  // Pressing the second tile while the first is pending is ignored: it neither consumes a tile nor
  // ends the run.
  run.phone.TapAt(SongRun::On(*run.Game().ActiveNotes()[1]));
  EXPECT_EQ(*Play::NumTileConsumed, 0);
  EXPECT_EQ(run.Game().CurrentGameStage, Playing);

  run.phone.TapAt(SongRun::On(run.Next()));
  EXPECT_EQ(*Play::NumTileConsumed, 1);
  EXPECT_TRUE(Sound().IsSongPlaying());
}

TEST(Judging, TheKeysPlayTheirColumns) {
  constexpr engine::Key keys[] = {engine::Key::D, engine::Key::F, engine::Key::J, engine::Key::K};
  SongRun run;
  // The start tile answers to a key as well, so no finger is used in this test.
  run.phone.Press(engine::Key::J);
  ASSERT_EQ(run.Game().CurrentGameStage, Playing);
  for (int tile = 0; tile < 10; ++tile) {
    run.WaitForNextTile();
    // The four keys stand for columns 0 to 3 from left to right, so the tile's column picks its
    // key.
    run.phone.Press(keys[run.Next().Column()]);
  }
  EXPECT_EQ(*Play::NumPerfectTiles, 10);
}

TEST(Holds, PayOnlyWhenHeldToTheEnd) {
  SongRun run{"sHsHssssss"};
  run.bot.TapStart();
  run.bot.PlayTiles(3);
  // Three perfect presses give 9, and the hold kept to its end adds 4, for 13.
  EXPECT_EQ(Score(), 3 * 3 + 4);

  run.bot.holds = false;
  run.bot.PlayTiles(2);
  // The second hold is let go at once. It still earns its 3 for the press but no extra 4, and
  // letting go does not end the run.
  EXPECT_EQ(Score(), 5 * 3 + 4);
  EXPECT_EQ(run.Game().CurrentGameStage, Playing);
}

TEST(Holds, TheEffectAtTheTopRidesDownWithItsTile) {
  SongRun run{"sHssss"};
  run.bot.TapStart();
  run.bot.PlayTiles(1);
  run.WaitForNextTile();
  const NoteSimple& hold = run.Next();
  run.phone.FingerDown(SongRun::On(hold));
  run.phone.Step();
  const auto effects = engine::Scenes::FindAll<ObjectFx>();
  // Other effects may be alive at the same time, so the right one is found by its parent, which is
  // the hold's own node.
  const auto onTile =
      std::ranges::find(effects, &hold.GetNode(), [](const ObjectFx* fx) { return fx->GetNode().Parent(); });
  ASSERT_NE(onTile, effects.end());
  const ObjectFx& effect = **onTile;
  const float start = effect.position().y;
  // The effect starts at the upper edge of the hold and must keep to that edge while the tile
  // falls under the resting finger.
  EXPECT_NEAR(start, hold.GetTopPosition(), 1e-3);

  run.phone.Wait(0.3);
  EXPECT_NEAR(effect.position().y, hold.GetTopPosition(), 1e-3);
  EXPECT_LT(effect.position().y, start - 1);
  // The scene may end while the effect still rides on the tile.
  ZBSceneManager::Instance().LoadScene(SceneID::MenuHome);
  run.phone.WaitForScene(SceneID::MenuHome);
}

TEST(Pairs, LieSideBySideAndEndAPassInEitherOrder) {
  for (const int first : {0, 1}) {
    SCOPED_TRACE(first);
    SongRun run{"ssssP"};
    run.bot.TapStart();
    run.bot.PlayTiles(4);
    run.bot.Move();
    run.WaitForNextTile();
    const auto twin = std::ranges::find(run.Game().ActiveNotes(), &run.Next());
    // Both pointers are taken before the first tap, so the second tap does not depend on what the
    // first does to the list of active tiles.
    const NoteSimple* pair[] = {twin[0], twin[1]};
    EXPECT_FLOAT_EQ(pair[0]->GetBottomPosition(), pair[1]->GetBottomPosition());
    // The two tiles of a pair leave one column between them: 0 and 2, or 1 and 3.
    EXPECT_EQ(std::abs(pair[0]->Column() - pair[1]->Column()), 2);

    run.phone.TapAt(SongRun::On(*pair[first]));
    run.phone.TapAt(SongRun::On(*pair[1 - first]));
    // The pair is the last thing in the level, so pressing its second tile completes the pass and
    // brings the third star, whichever tile came first.
    EXPECT_EQ(run.Game().CurrentNumStar, 3);
    run.phone.Wait(2.1);
    EXPECT_EQ(run.Game().CurrentGameStage, Paused);
  }
}

TEST(Failing, OnlyAMissInTheNextTilesRowEndsTheRun) {
  SongRun run;
  run.bot.TapStart();
  run.bot.PlayTiles(2);
  run.bot.Move();
  run.WaitForNextTile();
  // Three units below the next tile's row an empty spot is harmless. The same column at the height
  // of the row, tapped below, ends the run.
  run.phone.TapAt(SongRun::Beside(run.Next()) - Vec2(0, 3));
  EXPECT_EQ(run.Game().CurrentGameStage, Playing);

  run.phone.TapAt(SongRun::Beside(run.Next()));
  EXPECT_EQ(run.Game().CurrentGameStage, GameOver);
  EXPECT_FALSE(Sound().IsSongPlaying());
  EXPECT_EQ(run.phone.Audio().TimesPlayed("error_piano"), 1);
  run.phone.WaitFor("Give up");
  run.phone.Tap("Give up");
  run.phone.WaitForScene(SceneID::GameResult);
}

TEST(Failing, WithNoScoreThereIsNoOfferAndAnIgnoredOfferRunsOut) {
  for (const int tiles : {0, 2}) {
    SCOPED_TRACE(tiles);
    SongRun run;
    run.bot.TapStart();
    run.bot.FailAfter(tiles);
    // Await tells whether the button appeared within 2 seconds. With 0 tiles played it must not;
    // with 2 it must.
    EXPECT_EQ(run.phone.Await([&] { return run.phone.CanTap("Continue"); }, 2), tiles > 0);
    run.phone.WaitForScene(SceneID::GameResult, 10);
    // The comparison turns into 1 or 0: one event for a failure with a score, and none without.
    EXPECT_EQ(LoggedEvents(run.phone, "song_fail").size(), tiles > 0);
  }
}

TEST(Failing, ReplayStartsTheSongAfresh) {
  SongRun run;
  run.bot.TapStart();
  run.bot.FailAfter(2);
  run.phone.Tap("Replay");
  run.phone.Wait(8);
  // Replay leads back to the stage where the start tile waits, not straight into a running song.
  EXPECT_EQ(run.Game().CurrentGameStage, Initialized);
  EXPECT_EQ(Score(), 0);
}

TEST(Revive, TheAdBringsTheRunBackWithAShieldThatRunsOut) {
  SongRun run;
  run.bot.TapStart();
  run.bot.FailAfter(3);
  run.phone.Tap("Continue");
  WatchRewardedAd(run.phone);
  run.phone.Wait(6);
  // After the ad the run is back but stands still, and the music stays silent until the next tile
  // is touched.
  ASSERT_EQ(run.Game().CurrentGameStage, Continue);
  EXPECT_FALSE(Sound().IsSongPlaying());

  const float tileTime = run.Next().Data().startTime;
  run.phone.TapAt(SongRun::On(run.Next()));
  EXPECT_EQ(*Play::NumTileConsumed, 4);
  EXPECT_TRUE(Sound().IsSongPlaying());
  // Three tiles were played before the failure, so the fourth is due, and the song picks up at
  // that tile's start time rather than at the beginning.
  EXPECT_NEAR(Sound().GetCurrentSongTime(), tileTime, 0.1);

  // The two tiles that pass under the shield count as great presses.
  const int score = Score();
  const int greats = *Play::NumGreatTiles;
  // From the fourth tile at second 3, these 2.8 seconds let the tiles of seconds 4 and 5 go by
  // untouched: 4 + 2 = 6 consumed, at 2 points each. The tile of second 6 is no longer covered,
  // and missing it ends the run.
  run.phone.Wait(2.8);
  EXPECT_EQ(run.Game().CurrentGameStage, Playing);
  EXPECT_EQ(*Play::NumTileConsumed, 6);
  EXPECT_EQ(Score() - score, 2 * 2);
  EXPECT_EQ(*Play::NumGreatTiles - greats, 2);
  run.phone.WaitUntil([&] { return run.Game().CurrentGameStage == GameOver; }, 2);
}

// A finger meant for Continue while the offer still grows: on the button as drawn, or where the button comes to rest.
TEST(Revive, ATapDuringTheOffersAppearanceIsNeverATapOutside) {
  // Returns the button in the very frame the pop-up is found, while it is still growing, so the
  // frame count below starts from its appearance.
  const auto openOffer = [](SongRun& run) -> engine::Node& {
    run.bot.TapStart();
    run.bot.FailAfter(3);
    run.phone.WaitUntil([] { return engine::Scenes::Find<UIPopUpContinue>() != nullptr; }, 5);
    return *run.phone.Find<UIPopUpContinue>().GetNode().Find("Revive");
  };
  Vec2 settled;
  {
    SongRun run;
    const engine::Node& button = openOffer(run);
    run.phone.Wait(1);
    // Near the button's left edge, at 15 percent of its width, so that early in the growth this
    // point still lies outside the button.
    settled = button.WorldRect().At({0.15f, 0.5f});
  }
  for (int frame = 0; frame < 18; frame += 2) {
    for (const bool aimsAtRest : {false, true}) {
      SCOPED_TRACE(testing::Message() << "frame " << frame << (aimsAtRest ? ", at rest" : ", as drawn"));
      SongRun run;
      const engine::Node& button = openOffer(run);
      for (int i = 0; i < frame; ++i) run.phone.Step();
      // Worked out before the tap, because the button goes on growing in the frames that follow.
      const bool isOnButton = button.WorldRect().Contains(settled);
      run.phone.TapAt(aimsAtRest ? settled : button.WorldRect().Center());
      // A tap that hits the button must lead to the reward. One that lands where the button is
      // still to come must be ignored, not taken as a wish to close the offer.
      if (!aimsAtRest || isOnButton) {
        EXPECT_TRUE(run.phone.Await([&] { return run.phone.Shows("Collect reward"); }, 10));
      } else {
        // The offer keeps its whole time.
        run.phone.Wait(UIPopUpContinue::m_timeClose - 0.5);
        // Half a second before the time limit the offer must still stand, so the early tap has not
        // shortened it.
        EXPECT_TRUE(run.phone.CanTap("Continue"));
      }
    }
  }
}

TEST(Revive, AnAdLeftEarlyRevivesNothing) {
  SongRun run;
  run.bot.TapStart();
  run.bot.FailAfter(3);
  run.phone.Tap("Continue");
  LeaveRewardedAd(run.phone);
  EXPECT_EQ(run.Game().CurrentGameStage, GameOver);
  run.phone.WaitForScene(SceneID::GameResult, 10);
}

TEST(Crowns, TheOfferHasItsFullTimeAfterTheAdBreak) {
  SongRun run{"ssssss"};
  run.bot.TapStart();
  run.bot.PlayTiles(6);
  run.phone.WaitFor("Ad Break...");
  run.phone.WaitFor("HouseAd");
  // Much longer than the offer lasts, so any time counted during the ad would have used it up.
  run.phone.Wait(20);
  run.phone.Tap("CloseAd");
  run.phone.WaitFor("No");
  // The offer is still open after 4.7 seconds and gone within 2 more, which then brings the result
  // without a tap.
  run.phone.Wait(4.7);
  EXPECT_TRUE(run.phone.CanTap("No"));
  run.phone.WaitForScene(SceneID::GameResult, 2);
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 3);
}

TEST(Crowns, EachPassIsFasterAndAFailureThereIsFinal) {
  SongRun run{"ssssss"};
  run.bot.PlayFirstPass();
  // The speed of the first pass: one tile height for each tile length. The second pass multiplies
  // it by 1.2 and the third by 1.4.
  const float base = Play::DEFAULT_SIZE_TILE_Y / kTile;
  run.phone.Tap("Play");
  run.bot.PlayTiles(1);
  EXPECT_FLOAT_EQ(*SpeedGameController::CurrentRunSpeed, 1.2f * base);
  const double time = Sound().GetCurrentSongTime();
  for (int frame = 0; frame < 60; ++frame) run.bot.Step();
  // Sixty frames make one second, in which the song has to advance 1.2 seconds, so the music
  // speeds up along with the tiles.
  EXPECT_NEAR(Sound().GetCurrentSongTime() - time, 1.2, 0.01);

  // The count goes on across passes: 6 + 6 tiles end the second one, and the 13th is the first of
  // the third.
  run.bot.PlayUntil([] { return *Play::NumTileConsumed == 13; });
  EXPECT_FLOAT_EQ(*SpeedGameController::CurrentRunSpeed, 1.4f * base);
  run.bot.FailAfter(1);
  run.phone.WaitForScene(SceneID::GameResult, 3);
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 5);
}

TEST(Pausing, ABlinkGoesOnByItselfAndALongerPauseWaitsForATouch) {
  SongRun run;
  run.bot.TapStart();
  run.bot.PlayTiles(2);
  run.bot.Step();
  run.phone.Pause();
  run.phone.Resume();
  // A pause with no time between leaving and returning needs no touch to go on.
  EXPECT_EQ(run.Game().CurrentGameStage, Playing);
  EXPECT_TRUE(Sound().IsSongPlaying());

  run.WaitForNextTile();
  run.phone.Pause();
  run.phone.Wait(1);
  run.phone.Resume();
  const float height = run.Next().GetBottomPosition();
  run.phone.Wait(1);
  // After the longer pause the tiles must stand completely still, hence the exact comparison.
  EXPECT_EQ(run.Next().GetBottomPosition(), height);
  EXPECT_FALSE(Sound().IsSongPlaying());

  run.phone.TapAt(SongRun::On(run.Next()));
  EXPECT_EQ(*Play::NumTileConsumed, 3);
  // The touch that ends the waiting also counts as the press of the third tile, and the song goes
  // on from that tile's start at second 2.
  EXPECT_NEAR(Sound().GetCurrentSongTime(), 2, 0.1);
}

TEST(Tutorial, AFreshInstallCannotFailAndEndsAfterOnePass) {
  Phone phone;
  Bot bot{phone};
  phone.WaitFor("Tap START");
  bot.TapStart();
  for (const int tiles : {0, 5}) {
    bot.FailAfter(tiles);
    phone.WaitFor("Tap the tile");
    // In the tutorial a miss only halts the song, and the prompt has no time limit: ten seconds
    // later the same tile still waits. This holds for the very first tile and for a later one.
    phone.Wait(10);
    phone.TapAt(SongRun::On(*bot.Game()->GetNoteNeedTouch()));
    EXPECT_TRUE(Sound().IsSongPlaying());
  }
  // The game object is gone once its scene has ended, which shows that no further pass was
  // started.
  bot.PlayUntil([&] { return !bot.Game(); });
  phone.WaitForScene(SceneID::GameResult);
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, 3);
}

TEST(Themes, ALockedOneIsTriedOnButPlayedOnlyAfterItsAd) {
  constexpr int kLocked = 2;
  SongRun run;
  const auto tryOn = [&] { run.phone.Tap(ThemesInGameDatabase::Instance().GetThemes(kLocked).Name); };
  tryOn();
  EXPECT_TRUE(run.phone.Shows("UNLOCK"));
  run.phone.Tap("ClosePicker");
  // Closing the picker drops the theme that was tried on and returns to the one with ID 0.
  EXPECT_EQ(run.Game().CurrentThemes()->ID, 0);

  run.phone.Tap("Themes");
  tryOn();
  // Touching the start tile with a locked theme on opens the ad instead of the run. Afterwards the
  // theme is owned and saved, but the song still waits for its own start.
  run.phone.TapAt(SongRun::On(run.phone.Find<NoteStart>()));
  WatchRewardedAd(run.phone);
  EXPECT_EQ(run.Game().CurrentGameStage, Initialized);
  EXPECT_TRUE(ProfileManager::Instance().IsThemeOwned(kLocked));
  EXPECT_EQ(engine::Prefs::GetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME), kLocked);
  run.bot.TapStart();
}

TEST(Themes, SpecialTilesCycleTheBackgroundsAndTheirSoundFollowsTheOneBefore) {
  SongRun run{"sSSSSss"};
  const auto& pictures = run.Game().CurrentThemes()->ListSpritesBackgrounds;
  ASSERT_EQ(pictures.size(), 3u);
  const ThemeCatControl& background = run.phone.Find<ThemeCatControl>();
  const auto shown = [&] { return background.GetNode().Find("Picture")->Get<ui::Image>()->GetSprite(); };
  run.bot.TapStart();
  run.bot.PlayTiles(1);
  std::vector<int> indexes{background.CurrentBgIndex()};
  for (int special = 0; special < 4; ++special) {
    run.bot.PlayTiles(1);
    indexes.push_back(background.CurrentBgIndex());
    EXPECT_EQ(shown(), pictures[indexes.back()]);
  }
  // The plain tile leaves picture 0 in place, then each special tile moves on by one and wraps
  // after the third: 1, 2, 0, 1.
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 0, 1}));

  std::vector<std::string_view> sounds;
  std::ranges::copy_if(run.phone.Audio().played, std::back_inserter(sounds),
                       [](std::string_view name) { return name.find("mood_change") != std::string::npos; });
  using testing::EndsWith;
  // Each sound carries the number of the picture being left, so it runs one step behind the
  // pictures: 0, 1, 2, 0.
  EXPECT_THAT(sounds, testing::ElementsAre(EndsWith("change_0.ogg"), EndsWith("change_1.ogg"), EndsWith("change_2.ogg"),
                                           EndsWith("change_0.ogg")));
}

TEST(Levels, UnplayableOnesAreRefused) {
  // Two letters are enough here because one is a pair; "ss" below, with two single tiles, is
  // refused.
  EXPECT_TRUE(SongMusicDataModel::Parse(Level("sP")));
  // The last two texts each have three events, so it is not their number that rules them out but a
  // tile length of 0 and an end time of 1e30.
  for (const std::string& text :
       {std::string("not a level"), Level(""), Level("ss"), std::string(R"({"DurationNote":0,"eventList":[{},{},{}]})"),
        std::string(R"({"DurationNote":0.5,"eventList":[{},{},{"EndTime":1e30}]})")}) {
    EXPECT_FALSE(SongMusicDataModel::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace test
