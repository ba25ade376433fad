/*
 * Forwards policy links and screen measures from the settings and MainGameUtils, keeping no
 * copies, so each call asks again.
 */
#include "core/config/game_config.h"

#include "core/config/main_game_utils.h"
#include "core/config/zb_game_config.h"
#include "engine/render/camera.h"

namespace sonarra {

std::string GameConfig::URL_POLICY() { return ZBGameConfig::Instance().URL_POLICY; }

std::string GameConfig::URL_TERM() { return ZBGameConfig::Instance().URL_TERM; }

float GameConfig::DeviceRatio() { return MainGameUtils::deviceRatio(); }

bool GameConfig::IsTablet() { return MainGameUtils::isTablet(); }

// The reference width scaled for this device: a multiplier of 1.5 makes the canvas half as wide
// again.
float GameConfig::CanvasWidth() { return engine::kReferenceSize.x * MainGameUtils::deviceWidthMultiplier(); }

float GameConfig::CanvasHeight() { return engine::kReferenceSize.y * MainGameUtils::deviceHeightMultiplier(); }

}  // namespace sonarra
