/*
 * Declares a stateless builder of the shop screen, entered through Build, with private steps for
 * tabs, preview and actions.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class UIPopUpShopThemesInGame;

struct ShopLayout {
  static void Build(engine::Node& root);

 private:
  static void Tabs(ui::Box strip, engine::Node& themes, engine::Node& promotion);
  static void Preview(ui::Box board, UIPopUpShopThemesInGame& shop);
  static void Actions(ui::Box row, UIPopUpShopThemesInGame& shop);
};

}  // namespace sonarra
