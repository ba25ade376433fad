/*
 * Chooses the popups that are due from a list in the resources and opens them one at a time.
 * CheckShowPopups filters and sorts the list into a queue, and ShowPopup opens the one at its
 * front. As a popup closes it reports to SavePopUpState, which records the showing in the prefs
 * and, where the model asks for it, opens the next in the queue. The next check reads those
 * records to decide what is due again.
 */
#include "core/popups/pop_up_auto_show_manager.h"

#include <algorithm>

#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/data/date_time.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "home/seasons/event_season_database.h"

namespace sonarra {

using engine::DateTime;
using engine::Prefs;

namespace {

std::string NameOf(PopUpAutoShowName name) {
  switch (name) {
    case PopUpAutoShowName::SummerGift:
      return "SummerGift";
    case PopUpAutoShowName::AlbumPoster:
      return "AlbumPoster";
    case PopUpAutoShowName::XMasDaily:
      return "XMasDaily";
  }
  // A value without a case still gets a key of its own, made from its number.
  return std::to_string(static_cast<int>(name));
}

// Saved states are found by this key, so a changed name makes a popup count as not yet shown.
std::string KeyOf(const PopUpAutoShowModel& model) { return ZBPlayerPrefsDefine::POPUP_AUTO_SHOW + NameOf(model.Name); }

// Only a field that exists and reads as false switches a popup off. A missing field, or one that
// isn't a bool, leaves it on.
bool IsSwitchedOff(const PopUpAutoShowModel& model) {
  const auto field = engine::FindField(GameManager::Instance().RemoteConfigData(), model.RemoteConfigParam);
  return field && field->Get().AsBool() == false;
}

}  // namespace

void PopUpAutoShowManager::InitSingleton() {
  engine::Resources::Fill(GameDataFilePath::POPUP_AUTO_SHOW_DATA, popUpAutoShowModelList.Fields());
  for (const PopUpAutoShowModel& model : popUpAutoShowModelList.PopUps) {
    // Clearing the mark as the manager starts lets an OpenApp popup show again in each run, while
    // a Once popup keeps its mark for good.
    if (model.Type == PopUpAutoShowType::OpenApp) Prefs::SetInt(KeyOf(model), 0);
  }
}

void PopUpAutoShowManager::CheckShowPopups() {
  // Counted before the loop, since CheckConditionShow reads this stored number for every SongOwned
  // condition.
  countSongOwned = GameManager::Instance().CalculateSongOwned();
  // Whatever an earlier check left in the queue is dropped and judged afresh.
  listPopUpShow.clear();
  for (const PopUpAutoShowModel& model : popUpAutoShowModelList.PopUps) {
    if (!IsSwitchedOff(model) && CheckSessionShow(model) && CheckConditionShowList(model.Conditions) &&
        CheckSpecialConditionList(model.SpecialConditions)) {
      listPopUpShow.push_back(model);
    }
  }
  // The lowest Priority opens first, and equal ones keep the order of the list: priorities 2, 1, 1
  // open as the second, the third, then the first.
  std::ranges::stable_sort(listPopUpShow, {}, &PopUpAutoShowModel::Priority);
  ShowPopup();
}

void PopUpAutoShowManager::ShowPopup() {
  UIPopUpManager* popUps = UIPopUpManager::Instance();
  // With no popup manager the queue stays as it is, so a later call can still open its front.
  if (listPopUpShow.empty() || !popUps) return;
  // Copied, because pop_front destroys the model that holds the path.
  const std::string path = listPopUpShow.front().ResourcesPath;
  listPopUpShow.pop_front();
  popUps->CreatePopUp(path, {.hasBlackBG = false, .isBoardFull = true});
}

void PopUpAutoShowManager::SavePopUpState(PopUpAutoShowName popUpName) {
  const auto model = std::ranges::find(popUpAutoShowModelList.PopUps, popUpName, &PopUpAutoShowModel::Name);
  if (model == popUpAutoShowModelList.PopUps.end()) return;
  if (model->Type == PopUpAutoShowType::Daily) {
    // Stores the following day, so a popup closed on a Monday is due again once Tuesday has begun.
    Prefs::SetString(KeyOf(*model), DateTime::Today().AddDays(1).ToText());
  } else {
    Prefs::SetInt(KeyOf(*model), 1);
  }
  if (model->IsContinious) ShowPopup();
}

bool PopUpAutoShowManager::CheckSessionShow(const PopUpAutoShowModel& model) {
  switch (model.Type) {
    case PopUpAutoShowType::Once:
    case PopUpAutoShowType::OpenApp:
      return Prefs::GetInt(KeyOf(model)) == 0;
    case PopUpAutoShowType::Daily:
      // A missing or unreadable date counts as the earliest possible one, which makes the popup
      // due.
      return DateTime::Now() > DateTime::FromText(Prefs::GetString(KeyOf(model))).value_or(DateTime::MinValue());
  }
  return false;
}

bool PopUpAutoShowManager::CheckConditionShowList(const std::vector<FeatureCondition>& conditions) const {
  // An empty list passes, so a popup without conditions isn't held back here.
  return std::ranges::all_of(conditions,
                             [this](const auto& each) { return CheckConditionShow(each.Type, each.Value); });
}

bool PopUpAutoShowManager::CheckConditionShow(ConditionType type, int value) const {
  if (type == ConditionType::DayPlayed) return ProfileManager::Instance().CountDayPlayGame() >= value;
  // A type not handled here counts as unmet, which keeps the popup from showing.
  return type == ConditionType::SongOwned && countSongOwned >= value;
}

bool PopUpAutoShowManager::CheckSpecialConditionList(const std::vector<SpecialCondition>& conditions) {
  return std::ranges::all_of(conditions, CheckSpecialCondition);
}

bool PopUpAutoShowManager::CheckSpecialCondition(SpecialCondition condition) {
  if (condition == SpecialCondition::EventSeason) return IsEventSeasonEnable();
  // As with the ordinary conditions, an unhandled value fails.
  return condition == SpecialCondition::SongAlbumOwned && IsSongAlbumEnable();
}

bool PopUpAutoShowManager::IsEventSeasonEnable() {
  return EventSeasonDatabase::Instance().GetCurrentSeason() != nullptr;
}

bool PopUpAutoShowManager::IsSongAlbumEnable() { return GameManager::Instance().GetSongAlbumToShow() != nullptr; }

}  // namespace sonarra
