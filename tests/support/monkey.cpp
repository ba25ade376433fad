/*
 * Plays a phone with random input and fails the test when the game stops offering anything to
 * press or when stored progress shrinks. Each round may act, waits on game time, gives the
 * optional partner its turn and then runs both checks. Elapsed seconds grow only through waiting
 * and playing; the frames that taps and drags run are not counted. The rolls share one seeded
 * generator, so adding or reordering one changes what a given seed does from there on.
 */
#include "support/monkey.h"

#include "battle/realtime.h"
#include "battle/stage/battle_manager.h"
#include "core/boot/zb_scene_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/render/camera.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/tiles/note_simple.h"
#include "support/fake_device.h"
#include "support/screen_reader.h"
#include "support/sparring_partner.h"

namespace test {

using namespace sonarra;
using Stage = SonarraGamePlay::GameStage;

namespace {

// Longer than the slowest time-out, and than a computer opponent's three passes.
constexpr double kStuckSeconds = 300;
constexpr const char* kTexts[] = {
    "a", "ode", "É漢🙂", "%s{}\\\"", "          ", "שלום", "0123456789012345678901234567890"};
// Back stands here twice, so it comes up in two of six presses.
constexpr engine::Key kKeys[] = {engine::Key::Back,      engine::Key::Back, engine::Key::Enter,
                                 engine::Key::Backspace, engine::Key::D,    engine::Key::J};

}  // namespace

Monkey::Monkey(Phone& phone, std::uint64_t seed, SparringPartner* partner)
    : m_phone(phone), m_partner(partner), m_random(seed) {
  if (m_partner) m_phone.Link(m_partner->GetPhone());
}

void Monkey::Run(double seconds) {
  for (const double end = m_elapsed + seconds; m_elapsed < end;) {
    // Now and then a person does something else while waiting, such as giving up.
    if (!WaitsOnBattle() || Roll(100) == 0) Act();
    // One wait in three is a single frame; the others last 0 to 0.99 s, and 0 runs no frame.
    Wait(Roll(3) == 0 ? Phone::kFrame : Roll(100) / 100.0);
    if (m_partner) {
      const bool searches = Searches();
      m_partner->Act(searches, searches ? ProfileManager::Instance().BattleMode() : BattleMode::Amateur);
      // The partner acts on another App, so this one is made current again before the checks read
      // the profile and the screen.
      m_phone.App();
    }
    CheckNotStuck();
    CheckNothingLost();
  }
}

engine::Vec2 Monkey::Anywhere() {
  m_phone.App();
  const auto view = engine::Camera::View();
  return {engine::Lerp(view.min.x, view.max.x, Roll(1000) / 1000.0f),
          engine::Lerp(view.min.y, view.max.y, Roll(1000) / 1000.0f)};
}

// One roll out of 1000 picks the action by rising thresholds, and a branch that needs a run, or
// needs none, lets the roll fall through. A roll of 450 plays on during a run, but taps a control
// on the home screen.
void Monkey::Act() {
  int roll = Roll(1000);
  const SonarraGamePlay* game = m_bot.Game();
  // In a battle a person mostly plays, or waits for the song to start; now and then anything else.
  const bool inBattle = game && *BattleManager::IsBattleOnline;
  // 850 of 1000 rolls become 0, which leads to playing; the rest are rolled anew over 600 to 999,
  // so the other actions keep their shares among themselves.
  if (inBattle) roll = roll < 850 ? 0 : 600 + Roll(400);
  // Battles need a search begun on the home screen, which the monkey seldom stays on for long.
  if (!game && roll < (m_phone.Scene() == SceneID::MenuHome ? 200 : 300)) {
    SeekBattle();
  } else if (game && roll < 600) {
    const NoteSimple* start = engine::Scenes::Find<NoteStart>();
    const NoteSimple* next = start ? start : game->GetNoteNeedTouch();
    // The tap has to come first, because Play stops at once while the run has not started.
    if (next && !game->IsPlayingGame()) m_phone.TapAt(next->Position() + engine::Vec2(0, 1));
    // The opponent waits for the end of the run, which a person with a few misses in them does not put off for long.
    Play(Roll(4) == 0 && !inBattle ? 90 : Roll(10));
  } else if (roll < 740) {
    TapAControl();
  } else if (roll < 800) {
    m_phone.TapAt(Anywhere());
  } else if (roll < 880) {
    const engine::Vec2 from = Anywhere();
    m_phone.Drag(from, Anywhere(), 0.1);
  } else if (roll < 910) {
    m_phone.Send({.type = engine::InputEvent::Type::Text, .text = kTexts[Roll(std::ssize(kTexts))]});
  } else if (roll < 960) {
    m_phone.Press(kKeys[Roll(std::ssize(kKeys))]);
  } else if (roll < 980) {
    m_phone.Pause();
    if (Roll(2) == 0) Wait(Roll(5));
    // Moves the calendar by 0 to 29 whole hours while the game is paused, so a day can change in
    // between.
    if (Roll(4) == 0) m_phone.SkipAhead(Roll(30) * 3600);
    m_phone.Resume();
  } else if (roll < 995) {
    m_phone.Device().reachable = Roll(4) != 0;
  } else {
    m_phone.Restart();
  }
}

void Monkey::TapAControl() {
  const auto controls = screen::ReachableControls();
  // The check for an empty list also keeps Roll from dividing by zero.
  if (!controls.empty()) m_phone.TapAt(*screen::PointOn(*controls[Roll(std::ssize(controls))]));
}

// Each step is taken only if its button is in reach, so an attempt may end halfway and a later one
// goes on from there.
void Monkey::SeekBattle() {
  if (m_phone.Scene() == SceneID::GameResult && m_phone.CanTap("Home")) {
    m_phone.Tap("Home");
    m_phone.Await([this] { return m_phone.Scene() == SceneID::MenuHome; }, 3);
  }
  if (m_phone.CanTap("BATTLE")) {
    m_phone.Tap("BATTLE");
    Wait(0.5);  // the tab slides in
  }
  if (m_phone.CanTap("Find match")) m_phone.Tap("Find match");
}

bool Monkey::Searches() {
  m_phone.App();
  return Realtime::Client().InRoom() && m_phone.Shows("Finding an opponent");
}

bool Monkey::WaitsOnBattle() {
  if (Searches()) return true;
  if (!Realtime::Client().InRoom()) return false;
  const SonarraGamePlay* game = m_bot.Game();
  if (game) return *BattleManager::IsBattleOnline && !game->IsPlayingGame() && !m_phone.CanTap("See result");
  return m_phone.ShowsPart("Updating Score");
}

// Ends early when the run does, and lets go in either case.
void Monkey::Play(double seconds) {
  m_bot.holds = Roll(4) != 0;
  for (const double end = m_elapsed + seconds; m_elapsed < end; m_elapsed += Phone::kFrame) {
    if (!m_bot.Game() || !m_bot.Game()->IsPlayingGame()) break;
    m_bot.Step();
  }
  m_bot.LetGo();
}

void Monkey::Wait(double seconds) {
  m_phone.Wait(seconds);
  m_elapsed += seconds;
}

// Remembers the last moment with something to press. A running song and the Continue stage count
// as well, even without a reachable control. With the last choice at 40 s, the test fails once the
// elapsed time passes 340 s.
void Monkey::CheckNotStuck() {
  const SonarraGamePlay* game = m_bot.Game();
  const bool takesTouches = game && (game->IsPlayingGame() || game->CurrentGameStage == Stage::Continue);
  if (takesTouches || !screen::ReachableControls().empty()) m_lastChoice = m_elapsed;
  if (m_elapsed - m_lastChoice > kStuckSeconds) m_phone.Fail("There is nothing to press");
}

void Monkey::CheckNothingLost() {
  // Nothing is compared or remembered here, so after a restart the values from before it are held
  // against the profile once this scene is over.
  if (m_phone.Scene() == SceneID::SplashScreen) return;
  const UserDataModel& now = ProfileManager::Instance().UserData;
  if (now.StarCollected < m_seen.StarCollected || now.CrownCollected < m_seen.CrownCollected) {
    m_phone.Fail("Stars or crowns were lost");
  }
  for (const int song : m_seen.ListSongOwned) {
    if (std::ranges::count(now.ListSongOwned, song) == 0) m_phone.Fail("A song was lost");
  }
  const bool boughtSong = now.ListSongOwned.size() > m_seen.ListSongOwned.size();
  // A longer song list allows any fall in coins down to 0: from 500 to 200 passes with a new song
  // and fails without one.
  if (now.Coin < (boughtSong ? 0 : m_seen.Coin)) m_phone.Fail("Coins were lost");
  if (now.TotalPoint < m_seen.TotalPoint) m_phone.Fail("Battle points were lost");
  // The first look only sets the baseline, so matches that the profile began with are not counted.
  if (m_hasSeen) {
    m_report.battles += now.TotalMatch - m_seen.TotalMatch;
    m_report.againstComputer += now.TotalBotMatch - m_seen.TotalBotMatch;
  }
  m_seen = now;
  m_hasSeen = true;
}

}  // namespace test
