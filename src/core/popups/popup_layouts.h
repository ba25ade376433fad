/*
 * Gives the popup code its layout builders through forward declarations alone, so including it
 * pulls in neither loading screen's class.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class UILoadingScreenBreakAds;
class UILoadingScreenDefault;

struct NotificationLayout {
  static void Build(engine::Node& root);
};

struct OverlayLayout {
  static UILoadingScreenDefault& Loading(ui::Box root);
  static UILoadingScreenBreakAds& BreakAds(ui::Box root);
};

}  // namespace sonarra
