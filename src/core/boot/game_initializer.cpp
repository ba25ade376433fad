#include "core/boot/game_initializer.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sonarra {

void ZB_GameInitializer::UpdateLoadingPercent(float percent) {
  if (percent < m_currentLoadingPercent) return;
  m_currentLoadingPercent = percent;
  m_barMotion.Kill();
  if (m_loadingBar) m_barMotion = tween::Fill(*m_loadingBar, percent, TIME_LOADING_ANIMATION);
  if (m_txtLoadingPercent) m_txtLoadingPercent->SetText(fmt::format("{}%", static_cast<int>(percent * 100)));
}

void ZB_GameInitializer::Start() {
  UpdateLoadingPercent(0.15f);
  StartRoutine(IEWaitToStartGame());
}

engine::Routine ZB_GameInitializer::IEWaitToStartGame() {
  UpdateLoadingPercent(0.6f);
  co_await engine::EndOfFrame();
}

}  // namespace sonarra
