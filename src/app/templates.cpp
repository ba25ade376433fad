#include "app/templates.h"

namespace sonarra {

Templates AllTemplates() {
  Templates all;
  // Core: all.emplace(GameDataFilePath::UI_POPUP_NAME, NameLayout::Build);

  // Home and rewards

  // Profile, search, albums and the shop

  // Seasons and holidays

  // Battle

  // Chat and leaderboards

  return all;
}

}  // namespace sonarra
