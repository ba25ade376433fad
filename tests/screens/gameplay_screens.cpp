/*
 * Takes pictures of a song being played: the tutorial, the themes, and the offers along one long
 * run. A bot plays the tiles frame by frame and stops at a tile count, a star count or a held
 * note, so the pictures follow the state of the game more than the clock.
 */
#include "core/boot/zb_scene_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "engine/data/prefs.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/tiles/note_multi.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "screens/screens.h"
#include "support/bot.h"
#include "support/profiles.h"
#include "support/rewarded_ad.h"

namespace test {

using namespace sonarra;

namespace {

constexpr int kThemes = 6;

void Play(Bot& bot, int frames) {
  while (frames-- > 0) bot.Step();
}

// A long note counts as held once GetFinish is true and until its movement is complete. Notes of
// other kinds fail the cast and are passed over.
bool IsHolding(Bot& bot) {
  return std::ranges::any_of(bot.Game()->ActiveNotes(), [](const NoteSimple* note) {
    const auto* held = dynamic_cast<const NoteMulti*>(note);
    return held && held->GetFinish() && !held->IsMoveComplete();
  });
}

}  // namespace

TEST(Gameplay, Tutorial) {
  Phone phone{ForScreens()};
  phone.WaitForScene(SceneID::MainGame);
  phone.Wait(1.2);
  Shoot(phone, "tutorial_start");
  Bot bot{phone};
  bot.TapStart();
  bot.FailAfter(3);
  phone.Wait(1.6);
  Shoot(phone, "tutorial_missed");
}

TEST(Gameplay, Themes) {
  for (int theme = 0; theme < kThemes; ++theme) {
    // The theme is unlocked and chosen while the profile is being prepared, so the game already
    // starts with it.
    Phone phone{ForScreens(Profile::Veteran([theme](UserDataModel& user) {
      user.ListThemeUnlocked.push_back(theme);
      engine::Prefs::SetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME, theme);
    }))};
    Bot bot{phone};
    bot.Open(kFreeSong);
    bot.TapStart();
    // Each theme stops further into the song, from 20 tiles for the first to 50 for the sixth, so
    // the pictures differ in more than colour.
    bot.PlayTiles(20 + 6 * theme);
    Play(bot, 5);
    Shoot(phone, "play_theme" + std::to_string(theme));
    bot.PlayUntil([&] { return IsHolding(bot); });
    Play(bot, 14);
    Shoot(phone, "play_theme" + std::to_string(theme) + "_hold");
  }
}

TEST(Gameplay, PickerAndOffers) {
  Phone phone{ForScreens(Profile::Veteran())};
  Bot bot{phone};
  bot.Open(kFreeSong);
  Shoot(phone, "play_start");
  phone.Tap(ThemesInGameDatabase::Instance().ListThemes[2].Name);
  Shoot(phone, "play_start_locked_theme");
  phone.Tap("ClosePicker");
  bot.TapStart();
  bot.FailAfter(12);
  phone.Wait(2.5);
  Shoot(phone, "play_revive_offer");
  phone.Tap("Continue");
  WatchRewardedAd(phone);
  phone.Wait(0.5);
  Shoot(phone, "play_revived");
  // After the revival, play resumes with a tap one unit above the note that was missed.
  phone.TapAt(bot.Game()->GetFirstNoteWrong() + engine::Vec2(0, 1));
  Play(bot, 40);
  Shoot(phone, "play_shield");
  bot.PlayUntil([&] { return bot.Game()->CurrentNumStar == 3; });
  Play(bot, 90);
  Shoot(phone, "play_third_star");
  // An ad may come before the crown offer, or not. Whichever button appears ends the wait, and the
  // ad is closed only if it came.
  phone.WaitUntil([&] { return phone.CanTap("CloseAd") || phone.CanTap("No"); });
  if (phone.CanTap("CloseAd")) phone.Tap("CloseAd");
  phone.Wait(1.2);
  Shoot(phone, "play_crown_offer");
  phone.Tap("Play");
  // Crowns carry on the count of the stars, so the second crown is number 5.
  bot.PlayUntil([&] { return bot.Game()->CurrentNumStar == 5; });
  Play(bot, 20);
  Shoot(phone, "play_crowns");
}

}  // namespace test
