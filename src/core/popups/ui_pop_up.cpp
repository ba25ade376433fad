#include "core/popups/ui_pop_up.h"

#include "core/popups/ui_pop_up_manager.h"
#include "engine/ui/button.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

void UIPopUp::Start() {
  if (m_btnClosePopUp) m_btnClosePopUp->OnClick(*this, &UIPopUp::OnButtonClosePopUp);
}

void UIPopUp::OnEnable() {
  UpdateView();
  TrackingShowPopup();
}

void UIPopUp::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
  if (hasSound) SoundManager::Instance().PlayButtonSound();
  if (UIPopUpManager* manager = UIPopUpManager::Instance()) manager->DisablePopUp(&GetNode());
  TrackingClosePopup();
}

}  // namespace sonarra
