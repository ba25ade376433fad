/*
 * Loads the list of hit songs on first use and finds the one to feature, checking each entry in
 * order against the catalogue and the player's stars.
 */
#include "core/catalogue/hit_of_the_week_config.h"

#include "core/catalogue/game_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/data/resources.h"

namespace sonarra {

const HitOfTheWeekConfig* HitOfTheWeekConfig::Instance() {
  static engine::AppLocal<std::optional<HitOfTheWeekConfig>> asset;
  // A failed load leaves the optional empty, so the next call tries again.
  if (!*asset) asset = engine::Resources::LoadRecord<HitOfTheWeekConfig>("Database/HitOfTheWeekConfig");
  return *asset ? &**asset : nullptr;
}

SongRef HitOfTheWeekConfig::GetCurrentHitOfTheWeek(const HitSongData*& hitSongData) const {
  hitSongData = nullptr;
  for (const HitSongData& hit : ListHitSongs) {
    SongRef song = GameManager::Instance().GetSongData(hit.ID);
    if (!song || ProfileManager::Instance().Music_GetStarTaked(hit.ID) >= 3) continue;
    hitSongData = &hit;
    return song;
  }
  return nullptr;
}

}  // namespace sonarra
