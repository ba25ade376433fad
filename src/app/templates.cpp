#include "app/templates.h"

#include "ads/manager/ads_manager.h"
#include "ads/manager/max_mrec_full_screen.h"
#include "core/config/game_data_file_path.h"

namespace sonarra {

Templates AllTemplates() {
  Templates all;
  all.emplace(AdsManager::PATH_MREC_FULLSCREEN, MAXMRecFullScreen::Build);

  // Home and rewards

  // Profile, search, albums and the shop

  // Seasons and holidays

  // Battle

  // Chat and leaderboards

  return all;
}

}  // namespace sonarra
