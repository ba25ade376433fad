/*
 * Runs the popup in which the player tries on avatars and frames, puts them on and changes the
 * display name. Opening it copies the worn ids from ProfileManager into the selected ids; a tap
 * moves the selection alone, and PutOn writes to the profile, from the Use button or after a
 * rewarded ad. Lists, board and buttons are redrawn from those ids, the open board and the
 * profile, so these must be set first. The name popup stores the name and then posts an event, on
 * which an open profile redraws it.
 */
#include "home/cosmetics/ui_pop_up_profile.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "backend/nakama_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/script_localization.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"
#include "home/seasons/event_season_database.h"

namespace sonarra {

namespace {

constexpr char kSummerSeason[] = "summer_2024";
constexpr float kGuideSeconds = 1.5f;

// Adds just the views that are missing and never removes one: with 10 views and 12 items it makes
// 2, and the next refresh makes none.
void CreateViews(std::vector<UIPopUpProfileItem*>& views, std::size_t count, const engine::Template& source,
                 engine::Node& parent) {
  while (views.size() < count) views.push_back(source.Instantiate(parent).Get<UIPopUpProfileItem>());
}

// Plain ranges don't depend on the locale, as std::isalnum does. The bytes of a UTF-8 letter such
// as é fail all three ranges, so it is dropped whole.
bool IsAsciiLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

void UIPopUpProfileItem::Setup(Click onClick, const UserProfileItem& item, bool isUnlock, bool isSelected,
                               bool isInUse) {
  m_onClick = std::move(onClick);
  m_itemData = item;
  m_imgItem->SetSprite(isUnlock ? item.TextureActive : item.TextureLocked);
  m_objSelected->SetActive(isSelected);
  m_objInUse->SetActive(isInUse);
  if (m_objLock) m_objLock->SetActive(!isUnlock);
}

void UIPopUpProfileItem::OnButtonSelectItem() {
  // The click sets this view up again, which replaces the action while it runs.
  if (const Click click = m_onClick) click(m_itemData);
}

void UIPopUpProfile::UpdateView() {
  OnRefreshView();
  // Opening it while it is open comes here again without a hiding in between.
  StopListening();
  RegisterListener(*this, TonkaraEventID::User_ChangeName, &UIPopUpProfile::UpdateDisplayName);
  RegisterListener(*this, TonkaraEventID::OnEventHasChanged, &UIPopUpProfile::OnRefreshView);
}

void UIPopUpProfile::StopListening() {
  RemoveListener(*this, TonkaraEventID::User_ChangeName, &UIPopUpProfile::UpdateDisplayName);
  RemoveListener(*this, TonkaraEventID::OnEventHasChanged, &UIPopUpProfile::OnRefreshView);
}

void UIPopUpProfile::TrackingShowPopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_PROFILE_SHOW);
}

void UIPopUpProfile::TrackingClosePopup() {
  // Reading and clearing the flag together gives one edit event per closing, however many items
  // were put on, and none if nothing was.
  if (std::exchange(m_hasEditProfile, false))
    TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_PROFILE_EDIT);
}

// Goes back to what the profile wears, so an item being tried on is let go, also when an event
// change comes in while the popup is open. The selected ids are set before the lists and buttons,
// which compare against them.
void UIPopUpProfile::OnRefreshView() {
  const ProfileManager& profile = ProfileManager::Instance();
  m_imgAvatar->SetSprite(profile.AvatarSprite());
  m_avatarSelectedID = profile.AvatarID();
  m_imgFrame->SetSprite(profile.FrameSprite());
  m_frameSelectedID = profile.FrameID();
  UpdateDisplayName();
  m_txtStar->SetText(std::to_string(profile.Music_TotalStar()));
  UpdateBoard();
  UpdateListFrame();
  UpdateListAvatar();
  OnUpdateButtonStatus();
  m_txtUnlockGuide->Parent().SetActive(false);
}

void UIPopUpProfile::UpdateDisplayName() {
  const std::string& name = ProfileManager::Instance().Name();
  m_txtDisplayName->SetText(name.empty() ? ScriptLocalization::ENTER_YOUR_NAME() : name);
}

void UIPopUpProfile::UpdateBoard() {
  m_boardAvatar->SetActive(IsAvatarBoard());
  m_btnChangeTab[0]->SetActive(IsAvatarBoard());
  m_boardFrame->SetActive(!IsAvatarBoard());
  m_btnChangeTab[1]->SetActive(!IsAvatarBoard());
  ProfileManager& profile = ProfileManager::Instance();
  // Showing a board counts as seeing its new items; the other board's stay new until it is opened.
  IsAvatarBoard() ? profile.ClearNewAvatarUnlocked() : profile.ClearNewFrameUnlocked();
}

void UIPopUpProfile::UpdateListAvatar() {
  const ProfileManager& profile = ProfileManager::Instance();
  const std::vector<UserProfileItem>& items = UserProfileDatabase::Instance().ListAvatar;
  CreateViews(m_listAvatarItem, items.size(), m_preAvatar, *m_transAvatarList);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = items[i].ID;
    m_listAvatarItem[i]->Setup(std::bind_front(&UIPopUpProfile::OnSelectAvatar, this), items[i],
                               profile.IsAvatarUnlocked(id), id == m_avatarSelectedID, id == profile.AvatarID());
  }
}

void UIPopUpProfile::UpdateListFrame() {
  const ProfileManager& profile = ProfileManager::Instance();
  const std::vector<UserProfileItem>& items = UserProfileDatabase::Instance().ListFrame;
  CreateViews(m_listFrameItem, items.size(), m_preFrame, *m_transFrameList);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = items[i].ID;
    m_listFrameItem[i]->Setup(std::bind_front(&UIPopUpProfile::OnSelectFrame, this), items[i],
                              profile.IsFrameUnlocked(id), id == m_frameSelectedID, id == profile.FrameID());
  }
}

// Only tries the avatar on: the profile changes in PutOn. The list comes last because item may be
// the tapped view's own copy, which Setup overwrites there.
void UIPopUpProfile::OnSelectAvatar(const UserProfileItem& item) {
  m_avatarSelectedID = item.ID;
  m_imgAvatar->SetSprite(item.TextureActive);
  OnUpdateButtonStatus();
  UpdateListAvatar();
}

void UIPopUpProfile::OnSelectFrame(const UserProfileItem& item) {
  m_frameSelectedID = item.ID;
  m_imgFrame->SetSprite(item.TextureActive);
  OnUpdateButtonStatus();
  UpdateListFrame();
}

bool UIPopUpProfile::IsSelectedUnlocked() const {
  const ProfileManager& profile = ProfileManager::Instance();
  return IsAvatarBoard() ? profile.IsAvatarUnlocked(SelectedID()) : profile.IsFrameUnlocked(SelectedID());
}

void UIPopUpProfile::OnUpdateButtonStatus() {
  const ProfileManager& profile = ProfileManager::Instance();
  const bool inUse = SelectedID() == (IsAvatarBoard() ? profile.AvatarID() : profile.FrameID());
  const bool unlocked = IsSelectedUnlocked();
  m_btnUnlockAds->SetActive(!unlocked);
  m_btnInUse->SetActive(inUse);
  m_btnUse->SetActive(unlocked && !inUse);
}

void UIPopUpProfile::OnButtonChangeTab(ProfileBoard newIndex) {
  SoundManager::Instance().PlayButtonSound();
  if (newIndex == m_currentBoard) return;
  // Both calls below read the open board, so it has to change first.
  m_currentBoard = newIndex;
  OnUpdateButtonStatus();
  UpdateBoard();
}

// Takes the board and id as arguments, since an ad may end after the player has moved on. If the
// ad was for avatar 7 and 3 is selected by then, 7 is worn and marked in use while 3 stays
// selected.
void UIPopUpProfile::PutOn(ProfileBoard board, int id) {
  if (board == ProfileBoard::Avatar) {
    ProfileManager::Instance().SetAvatarID(id);
    PostEvent(TonkaraEventID::User_ChangeAvatar);
    UpdateListAvatar();
  } else {
    ProfileManager::Instance().SetFrameID(id);
    PostEvent(TonkaraEventID::User_ChangeFrame);
    UpdateListFrame();
  }
  m_hasEditProfile = true;
}

void UIPopUpProfile::OnButtonUseItem() {
  if (IsSelectedUnlocked()) PutOn(m_currentBoard, SelectedID());
  OnUpdateButtonStatus();
}

void UIPopUpProfile::OnButtonUnlockAdsItem() {
  // The ad pays for what was selected when it was asked for, however long it takes to load.
  auto unlock = [this, board = m_currentBoard, id = SelectedID()] {
    ProfileManager& profile = ProfileManager::Instance();
    board == ProfileBoard::Avatar ? profile.UnlockAvatar(id) : profile.UnlockFrame(id);
    // Comes after the unlocking, as the list drawn in PutOn asks the profile what is unlocked.
    PutOn(board, id);
    OnUpdateButtonStatus();
  };
  AdsManager::Instance().ViewRewardedVideo(engine::Bind(*this, unlock), {},
                                           IsAvatarBoard() ? AdsManager::UNLOCK_AVATAR : AdsManager::UNLOCK_FRAME);
}

void UIPopUpProfile::OnButtonEditName() {
  SoundManager::Instance().PlayButtonSound();
  // Not as a full board, which would lie behind this popup.
  UIPopUpManager::Instance()->CreatePopUp(m_preEditName);
}

void UIPopUpProfile::OnButtonUnlockEventXMas(int state) {
  SoundManager::Instance().PlayButtonSound();
  if (state == kHolidayOpen) {
    // Only a build with the holiday's screens has it.
    const engine::Template gifts = engine::Template::Load(GameDataFilePath::UI_POPUP_XMASGACHA);
    if (gifts) UIPopUpManager::Instance()->CreatePopUp(gifts, {.hasBlackBG = false});
  } else if (state == kHolidayClosed) {
    // Stops an older guide, whose timer would hide the new bubble early: with taps at 0 and 1 s it
    // would vanish at 1.5 s instead of 2.5 s.
    StopAllRoutines();
    StartRoutine(IEShowUnlockGuide("Unlock in Lucky XMas event", kGuideSeconds));
  }
}

// Takes the text by value, as a coroutine can outlive the caller's temporary string. The bubble
// grows while the wait runs, so the duration includes the 0.25 s of growth.
engine::Routine UIPopUpProfile::IEShowUnlockGuide(std::string guideString, float duration) {
  m_txtUnlockGuide->SetText(guideString);
  engine::Node& bubble = m_txtUnlockGuide->Parent();
  bubble.SetActive(true);
  tween::Scale(bubble, 0, 1, 0.25f).Ease(tween::Ease::OutBack);
  co_await engine::Seconds(duration);
  bubble.SetActive(false);
}

// A season in the player's expired list still counts while it is the current one. On false the
// button and icon are left as they are.
bool UIPopUpProfile::CheckShowButtonUnlockSeason() {
  EventSeasonDatabase& seasons = EventSeasonDatabase::Instance();
  const EventSeasonModel* season = seasons.GetSeason(kSummerSeason);
  if (!season) return false;
  const std::vector<std::string>& expired = ProfileManager::Instance().UserData.ListEventSeasonIdExpired;
  if (season != seasons.CurrentSeason() && std::ranges::find(expired, season->ID) != expired.end()) return false;
  m_iconEvent->SetSprite(seasons.GetSeasonIcon(season->ID));
  m_btnUnlockEvent->SetActive(true);
  return true;
}

void UIPopUpProfileEditName::Start() {
  UIPopUp::Start();
  m_displayNameInputField->onValueChanged.Connect(*this, &UIPopUpProfileEditName::DoFilterInput);
}

void UIPopUpProfileEditName::UpdateView() {
  m_displayNameInputField->SetTextWithoutNotify(ProfileManager::Instance().Name());
  m_displayNameInputField->Focus();
}

// Filters before cutting, so dropped characters don't use up the limit: 16 letters with 4 spaces
// among them keep all 16. Writing without notifying keeps this handler from setting itself off
// again.
void UIPopUpProfileEditName::DoFilterInput(const std::string& newValue) {
  std::string name = newValue;
  std::erase_if(name, std::not_fn(IsAsciiLetterOrDigit));
  m_displayNameInputField->SetTextWithoutNotify(name.substr(0, m_maxLength));
}

void UIPopUpProfileEditName::OnButtonSave() {
  const std::string name = m_displayNameInputField->GetText();
  if (NakamaManager& backend = NakamaManager::Instance(); backend.IsReady()) {
    // The reply may come after the popup has closed, so the action captures nothing of it.
    backend.UpdateUserDisplayName(name, [] { NakamaManager::Instance().UpdateAccount(); });
  }
  // Saved whether or not the backend is ready, and before the event, whose listener reads the name
  // from the profile.
  ProfileManager::Instance().SetName(name);
  PostEvent(TonkaraEventID::User_ChangeName);
  ClosePopUp();
}

}  // namespace sonarra
