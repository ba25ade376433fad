/*
 * Gives the update popups their words and their way to the store. Both update buttons end in
 * OpenUpdateLink, which opens a link only if its scheme is on a short list. The forced popup gets
 * its link through Setup and falls back to this game's own page, while the other reads its link
 * from the remote config when the button is pressed.
 */
#include "core/boot/update_pop_ups.h"

#include "ads/analytics/tracking_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/zb_game_config.h"
#include "core/config/zb_log.h"
#include "engine/data/text.h"
#include "engine/device.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace sonarra {
namespace {

constexpr std::string_view kAllowedSchemes[] = {"https://", "http://", "market://"};
constexpr char kStorePage[] = "market://details?id=";

// The link may come from a server, and other kinds can dial a number, start another app or run a file.
void OpenUpdateLink(const std::string& url) {
  // Only the check uses the lowered copy, so a link in capitals passes too. The link is opened as
  // it came, since case can matter in a path.
  const std::string lowered = engine::text::ToLower(url);
  if (std::ranges::none_of(kAllowedSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
    return ZBLog::LogWarning("The update link is no web or store link, and was not opened");
  }
  engine::GetDevice().OpenLink(url);
}

std::string OwnStoreLink() {
  const std::string& configured = ZBGameConfig::Instance().W_Core_ForceUpdate_URL_Android;
  return configured.empty() ? kStorePage + engine::GetDevice().PackageName() : configured;
}

}  // namespace

void UIPopUpForceUpdate::Setup(bool isForceUpdate, std::string urlNewGame) {
  m_urlNewGame = std::move(urlNewGame);
  m_btnCancel->SetActive(!isForceUpdate);
  m_txtTitle->SetText(isForceUpdate ? "Update required" : "Update available");
  // Tests the member, as the parameter was moved from. A link to a new game decides the message
  // even for a forced update, while the title still follows isForceUpdate.
  if (!m_urlNewGame.empty()) {
    m_txtMessage->SetText("The music has moved to a new game. Get it to keep playing.");
  } else if (isForceUpdate) {
    m_txtMessage->SetText("This version of Sonarra is too old to go on. Update it to keep playing.");
  } else {
    m_txtMessage->SetText("A new version of Sonarra is out. Update now to get the latest.");
  }
}

void UIPopUpForceUpdate::OnButtonUpdate() { OpenUpdateLink(m_urlNewGame.empty() ? OwnStoreLink() : m_urlNewGame); }

// It reads the key itself, as the back stack is emptied with each change of scene.
void UIPopUpForceUpdate::Update() {
  // The button's own state tells whether the popup may be dismissed, so a forced update ignores
  // the key.
  if (m_btnCancel->IsActiveSelf() && engine::Input::KeyDown(engine::Key::Back)) OnButtonCancel();
}

void UIPopUpUpdateGame::TrackingShowPopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_SHOW);
}

void UIPopUpUpdateGame::TrackingClosePopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLOSE);
}

void UIPopUpUpdateGame::OnButtonUpdate() {
  OpenUpdateLink(GameManager::Instance().RemoteConfigData().WUpdateNewGame);
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLICK);
  ClosePopUp(true, false);
}

}  // namespace sonarra
