/*
 * Declares the builder of the result screen: Build makes the scene and has the private functions
 * fill its parts.
 */
#pragma once

#include "engine/ui/box.h"

namespace sonarra {

class KX_ResultController;
class UISongInformation;

struct ResultLayout {
  static void Build(engine::Node& scene);

 private:
  static UISongInformation& SongCard(ui::Box box);
  static void Actions(ui::Box row, KX_ResultController& screen);
  static void Suggestions(ui::Box box, KX_ResultController& screen);
};

}  // namespace sonarra
