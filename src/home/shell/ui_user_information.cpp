/*
 * Keeps the player's strip in step with the profile. One table pairs each event with the method
 * that refreshes its part of the strip. OnEnable walks the table to subscribe and refresh, and
 * OnDisable walks it to unsubscribe, so both work from the same pairs. Values that no handler
 * writes, such as the level, are read only in OnEnable.
 */
#include "home/shell/ui_user_information.h"

#include "core/config/game_data_file_path.h"
#include "core/config/zb_game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/data/text.h"
#include "engine/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

// An entry added here is registered, run once on enable and removed on disable with no other
// change. Its handler has to work without arguments, because OnEnable calls it directly.
template <class Visit>
void UIUserInformation::ForEachEvent(Visit visit) {
  visit(ZBEventID::CoinChanged, &UIUserInformation::OnCoinChanged);
  visit(TonkaraEventID::User_StarCollected, &UIUserInformation::OnStarCollected);
  visit(TonkaraEventID::User_ChangeName, &UIUserInformation::OnNameUpdate);
  visit(TonkaraEventID::User_ChangeAvatar, &UIUserInformation::OnAvatarUpdate);
  visit(TonkaraEventID::User_ChangeFrame, &UIUserInformation::OnFrameUpdate);
  visit(TonkaraEventID::User_UnlockNewAvatarNFrame, &UIUserInformation::OnUnlockNewAvatarNFrame);
}

void UIUserInformation::OnEnable() {
  ForEachEvent([this](auto event, auto refresh) {
    // The refresh that follows makes up for changes that came while the strip was disabled and not
    // listening.
    RegisterListener(*this, event, refresh);
    (this->*refresh)();
  });
  ProfileManager& profile = ProfileManager::Instance();
  m_btnGMTool->SetActive(ZBGameConfig::Instance().IsDebugMode);
  m_txtStar->SetText(std::to_string(profile.User_StarCollected()));
  m_textCup->SetText(std::to_string(profile.User_CrownCollected()));
  m_txtLevel->SetText(std::to_string(profile.Level()));
  m_imgLevelProgress->SetFillAmount(profile.GetProgressLevel());
}

void UIUserInformation::OnDisable() {
  ForEachEvent([this](auto event, auto refresh) { RemoveListener(*this, event, refresh); });
}

// A profile without a name gets "User" and the last 6 characters of the identifier in capitals:
// "ab12cd34ef" gives "UserCD34EF".
std::string UIUserInformation::GetUserName() {
  constexpr std::size_t kTail = 6;
  if (const std::string& name = ProfileManager::Instance().Name(); !name.empty()) return name;
  const std::string id = engine::GetDevice().Identifier();
  // An identifier shorter than 6 is used whole. Without the min, the unsigned subtraction would
  // wrap round and substr would throw.
  return "User" + engine::text::ToUpper(id.substr(id.size() - std::min(kTail, id.size())));
}

void UIUserInformation::OnCoinChanged() { m_txtCoin->SetText(std::to_string(ProfileManager::Instance().Coin())); }

void UIUserInformation::OnStarCollected() {
  m_txtLevelProgress->SetText(std::to_string(ProfileManager::Instance().User_StarCollected()));
}

void UIUserInformation::OnNameUpdate() { m_txtName->SetText(GetUserName()); }

void UIUserInformation::OnAvatarUpdate() { m_imgAvatar->SetSprite(ProfileManager::Instance().AvatarSprite()); }

void UIUserInformation::OnFrameUpdate() { m_imgFrame->SetSprite(ProfileManager::Instance().FrameSprite()); }

void UIUserInformation::OnUnlockNewAvatarNFrame() {
  const UserDataModel& user = ProfileManager::Instance().UserData;
  // The mark stays on until both lists are empty.
  m_avatarNoti->SetActive(!user.NewAvatarUnlocked.empty() || !user.NewFrameUnlocked.empty());
}

void UIUserInformation::OnButtonAvatar() {
  SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance()->CreatePopUp(GameDataFilePath::UI_POPUP_PROFILE, {.hasBlackBG = false});
}

void UIUserInformation::OnButtonGMTool() { UIPopUpManager::Instance()->CreatePopUp(m_prefabGMTool); }

}  // namespace sonarra
