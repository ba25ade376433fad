#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/events/singleton_mono.h"
#include "engine/data/record.h"

namespace sonarra {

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
  int Priority = 0;           // lower opens first
  bool IsContinious = false;  // the next in the queue follows it
  std::string ResourcesPath;
  std::string RemoteConfigParam;  // a switch of the remote configuration that can turn it off
  std::vector<FeatureCondition> Conditions;
  std::vector<SpecialCondition> SpecialConditions;
  RECORD_FIELDS(Name, Type, Priority, IsContinious, ResourcesPath, RemoteConfigParam, Conditions, SpecialConditions)
};

struct PopUpAutoShowModelList {
  std::vector<PopUpAutoShowModel> PopUps;
  RECORD_FIELDS(PopUps)
};

// Opens the promotional popups whose time has come, one after another.
class PopUpAutoShowManager : public SingletonMono<PopUpAutoShowManager> {
 public:
  void CheckShowPopups();
  void ShowPopup();
  // A popup calls this as it closes; until then it counts as not shown.
  void SavePopUpState(PopUpAutoShowName popUpName);

  static bool CheckSessionShow(const PopUpAutoShowModel& model);
  bool CheckConditionShowList(const std::vector<FeatureCondition>& conditions) const;
  bool CheckConditionShow(ConditionType type, int value) const;
  static bool CheckSpecialConditionList(const std::vector<SpecialCondition>& conditions);
  static bool CheckSpecialCondition(SpecialCondition condition);
  static bool IsEventSeasonEnable();
  static bool IsSongAlbumEnable();

  PopUpAutoShowModelList popUpAutoShowModelList;

 protected:
  void InitSingleton() override;

 private:
  std::deque<PopUpAutoShowModel> listPopUpShow;
  int countSongOwned = 0;
};

}  // namespace sonarra
