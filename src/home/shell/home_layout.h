#pragma once

#include "engine/ui/box.h"

namespace sonarra {

class UIHomeNavigationBar;
class UIMenuHomeController;
class UISongInfo;
class UIUserInformation;

struct HomeLayout {
  static void Build(engine::Node& scene);
  // Gives a tab's panel its room, and a ground that hides the home screen.
  static void FitPanel(ui::Box panel, float width);

 private:
  static void UserStrip(ui::Box strip, ui::Box tools);
  static void Player(ui::Box box, UIUserInformation& user);
  static UISongInfo& FeaturedCard(ui::Box card);
  static void HomePanel(ui::Box panel);
  static UIHomeNavigationBar& Bar(ui::Box box);
  static void BarItem(ui::Box box, UIHomeNavigationBar& bar);
  static void Navigation(ui::Box board, UIMenuHomeController& home);
};

}  // namespace sonarra
