/*
 * Takes a popup from showing to closing: enabling it starts a short time in which outside taps are
 * ignored, and closing has the manager hide the node, then reports to tracking.
 */
#include "core/popups/ui_pop_up.h"

#include "core/popups/ui_pop_up_manager.h"
#include "core/widgets/style.h"
#include "engine/frame_time.h"
#include "engine/ui/button.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

void UIPopUp::Start() {
  if (m_btnClosePopUp) m_btnClosePopUp->OnClick(*this, &UIPopUp::OnButtonClosePopUp);
}

void UIPopUp::OnEnable() {
  AppearsFor(style::kMotion);
  UpdateView();
  TrackingShowPopup();
}

ui::Button& UIPopUp::SetOutsideButton(ui::Button& button, std::function<void()> onTap) {
  return button.OnClick(*this, [this, onTap = std::move(onTap)] {
    if (engine::Time::Now() >= m_appearedAt) onTap();
  });
}

// The end can only move later, so when OnEnable and the manager both set a time, the longer wait
// holds whichever came first.
void UIPopUp::AppearsFor(double seconds) { m_appearedAt = std::max(m_appearedAt, engine::Time::Now() + seconds); }

void UIPopUp::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
  if (hasSound) SoundManager::Instance().PlayButtonSound();
  if (UIPopUpManager* manager = UIPopUpManager::Instance()) manager->DisablePopUp(&GetNode());
  TrackingClosePopup();
}

}  // namespace sonarra
