/*
 * Plays the second player's side in small steps, one for each call of Act. Act reads the scene on
 * the partner's phone, starts fresh timers and a zero score when the scene has changed, and hands
 * over to the handler for home, battle or result. The handlers mostly tap one thing and return, so
 * the next call sees what came of it. Home and result share the decision on whether to answer the
 * monkey's search.
 */
#include "support/sparring_partner.h"

#include "battle/pvp_constant.h"
#include "battle/realtime.h"
#include "battle/stage/battle_manager.h"
#include "core/config/scene_id.h"
#include "core/profile/profile_manager.h"
#include "engine/frame_time.h"

namespace test {

using namespace sonarra;

namespace {

// From the start of the battle display to the first tile.
constexpr double kLeadIn = PvPConstant::SLIDE_DURATION + BattleManager::kCountdownSeconds;

}  // namespace

SparringPartner::SparringPartner(const TestServer& server, std::uint64_t seed)
    : m_phone(Duellist(server, seed)), m_random(seed) {}

bool SparringPartner::TapIfThere(std::string_view label) {
  if (!m_phone.CanTap(label)) return false;
  m_phone.Tap(label);
  return true;
}

void SparringPartner::Act(bool monkeySearches, BattleMode monkeysMode) {
  const int scene = m_phone.Scene();
  const double now = engine::Time::Now();
  if (scene != m_scene) {
    m_scene = scene;
    m_sceneStart = now;
    // The run lasts 10 to 99 seconds after the lead-in, as Roll(90) gives 0 to 89.
    m_runEnd = now + kLeadIn + 10 + Roll(90);
    m_score = 0;
    m_finished = false;
    m_leaveAt = -1;
  }
  if (scene == SceneID::MenuHome) OnHome(monkeySearches, monkeysMode);
  if (scene == SceneID::MainGame) InBattle(now);
  if (scene == SceneID::BattleResult) OnResult(now, monkeySearches);
}

// Rolls only when a search begins, so the answer holds for as long as that search goes on.
bool SparringPartner::Answers(bool monkeySearches) {
  // A fresh search of the monkey's is answered two times in three.
  if (monkeySearches && !m_sawSearch) m_answers = Roll(3) != 0;
  m_sawSearch = monkeySearches;
  return monkeySearches && m_answers;
}

void SparringPartner::OnHome(bool monkeySearches, BattleMode monkeysMode) {
  // Asked before the early returns, so that the end of a search is noticed even in a room.
  const bool answers = Answers(monkeySearches);
  if (TapIfThere("Close")) return;
  if (Realtime::Client().InRoom()) {
    // Not to be left playing the computer on its own.
    if (!monkeySearches && Realtime::Client().PlayerList().size() == 1) TapIfThere("Cancel");
    return;
  }
  if (!answers || m_phone.ShowsPart("Finding")) return;
  ProfileManager::Instance().SetBattleMode(monkeysMode);
  if (!TapIfThere("Find match")) TapIfThere("BATTLE");
}

void SparringPartner::InBattle(double now) {
  BattleManager* battle = BattleManager::Instance();
  if (!battle || TapIfThere("See result") || TapIfThere("Close")) return;
  if (m_finished || now < m_sceneStart + kLeadIn) return;
  if (now < m_runEnd) {
    // Adds 0 to 7, so the score never falls.
    m_score += Roll(8);
    battle->DisplayScore(m_score);
  } else {
    // Set first, so that later turns don't end the battle again.
    m_finished = true;
    battle->FinshBattleOnline();
  }
}

void SparringPartner::OnResult(double now, bool monkeySearches) {
  if (TapIfThere("CloseAd")) return;
  if (m_phone.Shows("Re-Duel?")) {
    TapIfThere(Roll(2) == 0 ? "Agree" : "Close");
    return;
  }
  if (m_phone.ShowsPart("Updating Score") || m_phone.ShowsPart("Waiting for your opponent")) return;
  if (TapIfThere("Close") || (Realtime::Client().InRoom() && m_phone.ShowsPart("Finding"))) return;
  if (Answers(monkeySearches)) {
    TapIfThere("Rematch");
    return;
  }
  // Negative means no time is chosen yet; the wait is 1 to 10 seconds.
  if (m_leaveAt < 0) m_leaveAt = now + 1 + Roll(10);
  if (now < m_leaveAt) return;
  // If the tap leaves the scene unchanged, the next try comes 5 seconds later.
  m_leaveAt = now + 5;
  TapIfThere(Roll(4) == 0 ? "Re-Duel" : "Home");
}

}  // namespace test
