/*
 * Shows, reuses, stacks and hides the popups of a scene. CreatePopUp finds or makes the object,
 * puts its entry at the front of m_listPopUp, activates it, and then has PlaceDim and PlayAppear
 * finish the showing. Closing deactivates the node but keeps its entry, so the list holds hidden
 * popups too and its readers test for active nodes. One dim panel is shared by all popups and
 * moves between the two parents as popups open and close.
 */
#include "core/popups/ui_pop_up_manager.h"

#include "battle/matchmaking/ui_pop_up_pvp_notification.h"
#include "core/config/game_config.h"
#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "core/popups/popup_layouts.h"
#include "core/popups/ui_pop_up_notification.h"
#include "core/widgets/kit.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace sonarra {

using engine::Node;
using tween::Ease;

UIPopUpManager& UIPopUpManager::AddTo(Node& scene) {
  const ui::Box canvas = ui::Canvas::Create(scene, "Popups", style::layer::kPopups);
  auto& manager = canvas.Add<UIPopUpManager>();
  manager.PopupCanvas = canvas->Get<ui::Canvas>();
  // Boards is made before Dialogs, and that sibling order is what keeps full boards behind
  // ordinary popups.
  manager.m_tranBoardFull = &canvas.Child("Boards").GetNode();
  manager.m_tranParent = &canvas.Child("Dialogs").GetNode();
  manager.m_objBlackBG = &kit::Panel(canvas.Child("Dim").Hidden().BlockTouches(), style::kDim, 0).GetNode();
  manager.m_prefBoardNotify = {"UI_PopUp_Notification", NotificationLayout::Build};
  return manager;
}

void UIPopUpManager::Awake() {
  m_instance = this;
  // The factor shrinks but never enlarges: if the reference ratio were 2, a screen of ratio 1.5
  // would get 0.75, while one of 2.2 would stay at 1.
  m_targetScale = std::min(1.0f, GameConfig::DeviceRatio() / (engine::kReferenceSize.y / engine::kReferenceSize.x));
}

Node& UIPopUpManager::CreatePopUp(std::string_view resourcesPath, const PopUpOptions& options) {
  const engine::Template source = engine::Template::Load(resourcesPath);
  if (!source) throw std::logic_error("There is no popup template " + std::string(resourcesPath));
  return CreatePopUp(source, options);
}

Node& UIPopUpManager::CreatePopUp(const engine::Template& obj, const PopUpOptions& options) {
  // Entries of dead nodes go first, because the search below reads the name of each node that is
  // left.
  std::erase_if(m_listPopUp, [](const Entry& entry) { return !entry.node || entry.node->IsDestroyed(); });
  const auto known =
      std::ranges::find_if(m_listPopUp, [&](const Entry& entry) { return entry.node->Name() == obj.Name(); });
  const bool isNew = known == m_listPopUp.end();
  // A new object starts inactive, so that its OnEnable runs after it has its parent and scale. A
  // reused one stays under its first parent, whatever isBoardFull says this time.
  Node& popUp = isNew ? obj.InstantiateInactive(options.isBoardFull ? *m_tranBoardFull : *m_tranParent) : *known->node;
  if (isNew) {
    popUp.SetScale(options.keepScale ? 1 : m_targetScale);
  } else {
    // The entry is taken out to be pushed again as the newest. popUp refers to the node, not to
    // the entry, so it stays valid.
    m_listPopUp.erase(known);
    // An appearance that is still under way would leave its half-grown size as the one to grow to.
    tween::Complete(popUp);
  }
  ListExtension::Push(m_listPopUp, Entry{popUp, options.hasBlackBG});
  if (options.hasBlackBG) m_objBlackBG->SetActive(true);

  popUp.SetAsLastSibling();
  if (!popUp.IsActiveSelf()) {
    popUp.SetActive(true);
  } else if (auto* shown = popUp.Get<UIPopUp>()) {
    // Activating a node that is already active would not enable it again, so the refresh is run by
    // hand. The qualified name calls the base version and skips an override of OnEnable, yet
    // UpdateView and TrackingShowPopup still reach the derived class.
    shown->UIPopUp::OnEnable();
  }
  // This has to follow the activation, since PlaceDim passes over inactive popups.
  PlaceDim();
  PlayAppear(popUp, options);
  return popUp;
}

// Just behind the newest popup that asked for it, so that it dims the older popups too.
void UIPopUpManager::PlaceDim() {
  // The list runs from newest to oldest, so the first match is the newest.
  const auto front = std::ranges::find_if(
      m_listPopUp, [](const Entry& entry) { return entry.wantsDim && entry.node && entry.node->IsActiveSelf(); });
  const bool isWanted = front != m_listPopUp.end();
  m_objBlackBG->SetParent(isWanted ? *front->node->Parent() : *m_tranBoardFull);
  // Going last first keeps the dim from shifting the index read next. With the dim at 0 and popups
  // A and B at 1 and 2, this step leaves B at 1; the dim then takes 1 and pushes B to 2, just in
  // front of it.
  m_objBlackBG->SetAsLastSibling();
  m_objBlackBG->SetSiblingIndex(isWanted ? front->node->SiblingIndex() : 0);
}

void UIPopUpManager::PlayAppear(Node& popUp, const PopUpOptions& options) const {
  const float time = options.timeAnimationAppear;
  if (auto* shown = popUp.Get<UIPopUp>(); shown && options.appearType != PopUpAppearType::None) shown->AppearsFor(time);
  switch (options.appearType) {
    case PopUpAppearType::MoveDownToUp:
    case PopUpAppearType::MoveUpToDown:
      // The slide starts 1000 below or 1500 above the parent's centre line and ends at 0.
      popUp.SetLocalPosition({0, options.appearType == PopUpAppearType::MoveDownToUp ? -1000 : 1500});
      tween::MoveLocalY(popUp, 0, time);
      break;
    case PopUpAppearType::ScaleSmallToBig:
      // The present scale is the goal, so a popup at 0.8 grows from 0.56 back to 0.8.
      tween::Scale(popUp, 0.7f * popUp.Scale().x, popUp.Scale().x, time);
      break;
    case PopUpAppearType::ScaleFromButton:
      popUp.SetWorldPosition(options.newPos);
      // Both sizes are absolute, so a popup that ClosePopupFromButton has shrunk to 0 can grow
      // again.
      tween::Scale(popUp, 0.2f, m_targetScale, time).Ease(Ease::InOutQuad);
      tween::MoveWorld(popUp, {0, 0}, time).Ease(Ease::InOutQuad);
      break;
    case PopUpAppearType::None:
      break;
  }
}

void UIPopUpManager::CreateNotificationPopUp(std::string_view title, std::string_view description,
                                             std::function<void()> action) {
  if (!m_prefBoardNotify) return;
  CreatePopUp<UIPopUpNotification>(m_prefBoardNotify, {PopUpAppearType::ScaleSmallToBig})
      .SetUp(title, description, std::move(action));
}

void UIPopUpManager::CreatePopUpPvPNotification(std::string_view title, std::string_view msg,
                                                std::string_view buttonName, bool isButtonPurple, bool isReduel,
                                                std::function<void()> actionRefuse,
                                                std::function<void()> actionConfirm) {
  CreatePopUp<UI_PopUp_PvPNotification>(GameDataFilePath::UI_POPUP_PvPNOTIFICATION, {.hasBlackBG = false})
      .SetUp(title, msg, buttonName, isButtonPurple, isReduel, std::move(actionRefuse), std::move(actionConfirm));
}

void UIPopUpManager::DisablePopUp(Node* obj) {
  // A node that this manager did not open is left as it is, but the dim is still brought up to
  // date.
  if (obj && std::ranges::any_of(m_listPopUp, [obj](const Entry& entry) { return entry.node.Get() == obj; })) {
    obj->SetActive(false);
  }
  IsAnyPopupActive() ? PlaceDim() : DisableBlackImage();
}

bool UIPopUpManager::IsAnyPopupActive() const {
  return std::ranges::any_of(m_listPopUp, [](const Entry& entry) { return entry.node && entry.node->IsActiveSelf(); });
}

void UIPopUpManager::CloseNewestPopUp() {
  for (const Entry& entry : m_listPopUp) {
    UIPopUp* popUp = entry.node && entry.node->IsActive() ? entry.node->Get<UIPopUp>() : nullptr;
    // The loop must end here, since closing can run an action that opens a popup and so changes
    // the list under the iteration.
    if (popUp) return popUp->ClosePopUp(false, true);
  }
}

void UIPopUpManager::ClosePopupFromButton(Node& popUp, float timeAnimation, engine::Vec2 pos) {
  tween::Scale(popUp, 0, timeAnimation).Ease(Ease::InOutQuad);
  // Both tweens take the same time, so the popup is hidden when it has shrunk to nothing at pos.
  tween::MoveWorld(popUp, pos, timeAnimation).Ease(Ease::InOutQuad).OnComplete([this, &popUp] {
    DisablePopUp(&popUp);
  });
}

void UIPopUpManager::PlayButtonSound() const {
  if (OnPlayButtonSound) OnPlayButtonSound();
}

}  // namespace sonarra
