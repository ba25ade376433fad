/*
 * Declares the profile popup, the item view its two boards are made of, and the popup for editing
 * the name. ProfileLayout is a friend and so can set the private references, which start out null.
 * A tap travels from an item view through its stored action to the profile popup, which keeps a
 * selected id per board apart from the one the profile wears.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/popups/ui_pop_up.h"
#include "home/cosmetics/cosmetic_catalogues.h"

namespace sonarra {

// One avatar or frame on the profile's boards.
class UIPopUpProfileItem : public engine::Component {
 public:
  using Click = std::function<void(const UserProfileItem&)>;

  // Can be called again on a live view; the popup does so at each redraw of a list.
  void Setup(Click onClick, const UserProfileItem& item, bool isUnlock, bool isSelected, bool isInUse);
  void OnButtonSelectItem();

 private:
  friend struct ProfileLayout;

  ui::Image* m_imgItem = nullptr;
  engine::Node* m_objSelected = nullptr;
  engine::Node* m_objInUse = nullptr;
  engine::Node* m_objLock = nullptr;  // may stay null
  UserProfileItem m_itemData;
  Click m_onClick;
};

// The player's portrait, name and stars, over the avatars and frames to try on.
class UIPopUpProfile : public UIPopUp {
 public:
  // The values index m_btnChangeTab: 0 is the avatar tab, 1 the frame tab.
  enum class ProfileBoard { Avatar = 0, Frame = 1 };

  // The states of the holiday button.
  static constexpr int kHolidayOpen = 0;
  static constexpr int kHolidayClosed = -1;

  void UpdateView() override;
  void TrackingShowPopup() override;
  void TrackingClosePopup() override;

  void OnSelectAvatar(const UserProfileItem& item);
  void OnSelectFrame(const UserProfileItem& item);
  void OnButtonChangeTab(ProfileBoard newIndex);
  void OnButtonUseItem();
  void OnButtonUnlockAdsItem();
  void OnButtonEditName();
  void OnButtonUnlockEventXMas(int state);
  bool CheckShowButtonUnlockSeason();

 protected:
  // Pairs with the registering in UpdateView, so that a hidden popup doesn't go on handling
  // events.
  void OnDisable() override { StopListening(); }

 private:
  friend struct ProfileLayout;

  bool IsAvatarBoard() const { return m_currentBoard == ProfileBoard::Avatar; }
  // Belongs to the open board, so its meaning changes with the tab.
  int SelectedID() const { return IsAvatarBoard() ? m_avatarSelectedID : m_frameSelectedID; }
  bool IsSelectedUnlocked() const;
  void PutOn(ProfileBoard board, int id);

  void StopListening();
  void OnRefreshView();
  void UpdateDisplayName();
  void UpdateBoard();
  void UpdateListAvatar();
  void UpdateListFrame();
  void OnUpdateButtonStatus();
  engine::Routine IEShowUnlockGuide(std::string guideString, float duration);

  engine::Template m_preEditName;
  engine::Template m_preAvatar;
  engine::Template m_preFrame;
  ui::Text* m_txtDisplayName = nullptr;
  ui::Text* m_txtStar = nullptr;
  ui::Image* m_imgAvatar = nullptr;
  ui::Image* m_imgFrame = nullptr;
  std::array<engine::Node*, 2> m_btnChangeTab{};  // the highlights, by board
  engine::Node* m_boardAvatar = nullptr;
  engine::Node* m_boardFrame = nullptr;
  engine::Node* m_transAvatarList = nullptr;
  engine::Node* m_transFrameList = nullptr;
  engine::Node* m_btnUse = nullptr;
  engine::Node* m_btnInUse = nullptr;
  engine::Node* m_btnUnlockAds = nullptr;
  engine::Node* m_btnUnlockEvent = nullptr;
  ui::Image* m_iconEvent = nullptr;
  ui::Text* m_txtUnlockGuide = nullptr;  // its parent is the bubble

  ProfileBoard m_currentBoard = ProfileBoard::Avatar;
  // What is being tried on; the worn ids live in ProfileManager.
  int m_avatarSelectedID = 0;
  int m_frameSelectedID = 0;
  // Views by position in the catalogue's list, kept for reuse between redraws.
  std::vector<UIPopUpProfileItem*> m_listAvatarItem;
  std::vector<UIPopUpProfileItem*> m_listFrameItem;
  // Set when an item is put on, cleared when the closing is tracked.
  bool m_hasEditProfile = false;
};

class UIPopUpProfileEditName : public UIPopUp {
 public:
  // In characters, which are single bytes here, as the filter leaves ASCII.
  static constexpr std::size_t m_maxLength = 16;

  void UpdateView() override;
  // Keeps ASCII letters and digits only.
  void DoFilterInput(const std::string& newValue);
  void OnButtonSave();

 protected:
  void Start() override;

 private:
  friend struct ProfileLayout;

  ui::InputField* m_displayNameInputField = nullptr;
};

}  // namespace sonarra
