#pragma once

#include "core/catalogue/game_manager.h"

namespace sonarra {

// Gives the back key an action while its node is shown. Of several, the one shown last has the key.
class BackKey : public engine::Component {
 public:
  explicit BackKey(std::function<void()> action) : m_action(std::move(action)) {}

 protected:
  void OnEnable() override {
    m_entry = std::make_shared<std::function<void()>>(engine::Bind(*this, &BackKey::OnPressed));
    GameManager::Instance().AddButtonBackAction(m_entry);
  }
  void OnDisable() override {
    if (GameManager::HasInstance()) GameManager::Instance().RemoveButtonBackAction(m_entry);
  }

 private:
  void OnPressed() {
    // A press takes the entry off the stack, but the action may leave the node shown.
    GameManager::Instance().AddButtonBackAction(m_entry);
    m_action();
  }

  std::function<void()> m_action;
  GameManager::BackAction m_entry;
};

}  // namespace sonarra
