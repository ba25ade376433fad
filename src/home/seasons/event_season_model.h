#pragma once

#include <string>
#include <vector>

#include "engine/data/date_time.h"

namespace sonarra {

enum class FeatureUnlockType { Song = 0, Day = 1 };
enum class ObtainedType { AdsReward = 0 };

namespace EventSeason {
enum class RewardType { Avatar = 0, Frame = 1, Theme = 2 };
}

struct RewardData {
  EventSeason::RewardType Type = EventSeason::RewardType::Avatar;
  int Value = 0;  // the item's id
};

struct EventSeasonModel {
  // Rewards go by position, whatever their types say.
  enum RewardSlot { kAvatar, kFrame, kTheme, kRewardSlots };

  std::string ID;
  std::string Name;
  std::string Info;
  // The earliest moment stands for none.
  engine::DateTime StartTime;
  engine::DateTime EndTime;
  int Duration = 0;  // seconds, from joining
  FeatureUnlockType UnlockType = FeatureUnlockType::Song;
  int RequireValue = 0;
  sonarra::ObtainedType ObtainedType = sonarra::ObtainedType::AdsReward;
  int ObtainedPrice = 0;
  std::vector<RewardData> Rewards;
};

}  // namespace sonarra
