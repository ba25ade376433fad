/*
 * Declares the builder of the profile popup, with its sections and the tiles and name dialog that
 * it hands over as builder functions.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class UIPopUpProfile;

struct ProfileLayout {
  static void Build(engine::Node& root);

 private:
  static void Identity(ui::Box box, UIPopUpProfile& popUp);
  static void Tabs(ui::Box box, UIPopUpProfile& popUp);
  static void Boards(ui::Box box, UIPopUpProfile& popUp);
  static void Actions(ui::Box box, UIPopUpProfile& popUp);
  static void Item(engine::Node& root);
  // An Item with a padlock added.
  static void FrameItem(engine::Node& root);
  static void EditName(engine::Node& root);
};

}  // namespace sonarra
