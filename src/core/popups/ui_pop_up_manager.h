#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/popups/ui_pop_up.h"

namespace sonarra {

enum class PopUpAppearType { None = 0, MoveDownToUp = 1, MoveUpToDown = 2, ScaleSmallToBig = 3, ScaleFromButton = 4 };

struct PopUpOptions {
  PopUpAppearType appearType = PopUpAppearType::None;
  float timeAnimationAppear = 0.4f;
  engine::Vec2 newPos{0, 0};  // in the world, for ScaleFromButton
  // Otherwise it shrinks on a screen that is stubbier than the reference.
  bool keepScale = true;
  bool hasBlackBG = true;
  // Full boards lie behind ordinary popups.
  bool isBoardFull = false;
};

// Opens the popups of its scene. One object per template name is made, and reused until the scene ends.
class UIPopUpManager : public engine::Component {
 public:
  // Null in a scene without one.
  static UIPopUpManager* Instance() { return m_instance->Get(); }
  static UIPopUpManager& AddTo(engine::Node& scene);

  engine::Node& CreatePopUp(const engine::Template& obj, const PopUpOptions& options = {});
  engine::Node& CreatePopUp(std::string_view resourcesPath, const PopUpOptions& options = {});
  template <class T, class Source>
  T& CreatePopUp(const Source& source, const PopUpOptions& options = {}) {
    return *CreatePopUp(source, options).template Get<T>();
  }

  // The action runs however the popup is closed.
  void CreateNotificationPopUp(std::string_view title, std::string_view description, std::function<void()> action = {});
  void CreatePopUpPvPNotification(std::string_view title, std::string_view msg, std::string_view buttonName,
                                  bool isButtonPurple, bool isReduel, std::function<void()> actionRefuse,
                                  std::function<void()> actionConfirm);

  void DisablePopUp(engine::Node* obj);
  void DisableBlackImage() { m_objBlackBG->SetActive(false); }
  void CloseNewestPopUp();
  void ClosePopupFromButton(engine::Node& popUp, float timeAnimation, engine::Vec2 pos);
  bool IsAnyPopupActive() const;
  void PlayButtonSound() const;

  ui::Canvas* PopupCanvas = nullptr;
  std::function<void()> OnPlayButtonSound;

 protected:
  void Awake() override;

 private:
  struct Entry {
    engine::Ref<engine::Node> node;
    bool wantsDim = false;
  };

  void PlayAppear(engine::Node& popUp, const PopUpOptions& options) const;
  void PlaceDim();

  static inline engine::AppLocal<engine::Ref<UIPopUpManager>> m_instance;

  engine::Node* m_objBlackBG = nullptr;
  engine::Node* m_tranParent = nullptr;
  engine::Node* m_tranBoardFull = nullptr;
  engine::Template m_prefBoardNotify;
  std::vector<Entry> m_listPopUp;  // newest first
  float m_targetScale = 1;
};

}  // namespace sonarra
