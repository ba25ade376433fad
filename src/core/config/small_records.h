/*
 * Declares small enumerations and plain records for automatic popups, ratings and rewards, whose
 * fields RECORD_FIELDS names for reading and writing as data. They hold values and defaults only;
 * the rules for using them belong to their callers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

namespace sonarra {

// The numbers are written out so that a value stored as a number keeps its meaning when names are
// reordered. Give a new name an unused number.
enum class PopUpAutoShowName { SummerGift = 0, AlbumPoster = 1, XMasDaily = 2 };
enum class PopUpAutoShowType { Once = 0, Daily = 1, OpenApp = 2 };
enum class ConditionType { Star = 0, Crown = 1, SongOwned = 2, DayPlayed = 3 };
enum class SpecialCondition { None = 0, EventSeason = 1, SongAlbumOwned = 2, XMasEvent = 3 };

struct FeatureCondition {
  ConditionType Type = ConditionType::Star;
  int Value = 0;
  RECORD_FIELDS(Type, Value)
};

struct PopUpAutoShowModel {
  PopUpAutoShowName Name = PopUpAutoShowName::SummerGift;
  PopUpAutoShowType Type = PopUpAutoShowType::Once;
  int Priority = 0;
  bool IsContinious = false;
  std::string ResourcesPath;
  std::string RemoteConfigParam;
  std::vector<FeatureCondition> Conditions;
  // An empty list and a list holding None are different values, so a reader has to allow for both.
  std::vector<SpecialCondition> SpecialConditions;
  RECORD_FIELDS(Name, Type, Priority, IsContinious, ResourcesPath, RemoteConfigParam, Conditions, SpecialConditions)
};

// Wrapping the list makes the data an object with a PopUps field at its top, not a bare array.
// ListStringData does the same for strings.
struct PopUpAutoShowModelList {
  std::vector<PopUpAutoShowModel> PopUps;
  RECORD_FIELDS(PopUps)
};

struct RateDataModel {
  int Star = 0;
  std::string ContentReview;
  // With the year first, comparing texts follows the calendar: "20240131" sorts before "20240201".
  std::string DateString;  // "yyyyMMdd"
  RECORD_FIELDS(Star, ContentReview, DateString)
};

enum class RewardType { None = 0, Coin = 1, Life = 2, Song = 3 };

struct RewardDataModel {
  RewardType Type = RewardType::None;
  // Nothing in the record keeps this in step with Type; whoever sets one has to mind the other.
  std::string TypeString;
  int Value = 0;
  RECORD_FIELDS(Type, TypeString, Value)
};

struct ListStringData {
  std::vector<std::string> ListString;
  RECORD_FIELDS(ListString)
};

}  // namespace sonarra
