#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/singleton_mono.h"
#include "engine/render/sprite.h"
#include "home/seasons/event_season_model.h"

namespace sonarra {

// The season table, and where the player stands in it. A table with a data error loads no season at all.
class EventSeasonDatabase : public SingletonMono<EventSeasonDatabase> {
 public:
  // Expires the joined season if its time is over, then joins the first active one. Null when none is active.
  const EventSeasonModel* GetCurrentSeason();
  // The one last found current.
  const EventSeasonModel* CurrentSeason() const { return currentSeason; }
  const EventSeasonModel* GetSeason(std::string_view id) const;
  engine::Sprite GetSeasonIcon(const std::string& id);

  void CheckEventSeasonExpired();
  static bool CheckActiveEvent(const EventSeasonModel& season, int countSongOwned);
  // Starts the player's own countdown.
  static void JoinEventSeason(const EventSeasonModel* season);
  static void FinishSeason(const EventSeasonModel* season);
  // Gives the avatar, the frame and the theme, as far as the season has them, and puts the first two on.
  static void ClaimEventSeasonRewards(const EventSeasonModel& season);

 protected:
  void InitSingleton() override;

 private:
  const EventSeasonModel* currentSeason = nullptr;
  std::vector<EventSeasonModel> allSeasons;
  std::map<std::string, engine::Sprite> dictSeasonIcons;
};

}  // namespace sonarra
