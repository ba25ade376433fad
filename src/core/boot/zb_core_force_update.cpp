/*
 * Waits for the remote configuration, then adds a component whose Awake starts one version check.
 * That check settles whether an update is forced, merely offered or not needed, and in the first
 * two cases hands the answer to a popup one frame later. IECreateForceUpdatePopup skips the
 * comparison and goes straight to a forced popup.
 */
#include "core/boot/zb_core_force_update.h"

#include "core/boot/update_pop_ups.h"
#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/data/text.h"
#include "engine/device.h"

namespace sonarra {

using engine::Scenes;
using engine::Template;
namespace text = engine::text;

namespace {

void ShowPopUp(bool isForceUpdate, const std::string& urlNewGame) {
  Template source = Template::Load(ZBCoreForceUpdate::GAME_POPUP_PATH);
  // The game's own popup is tried first. With neither template present nothing is shown.
  if (!source) source = Template::Load(ZBCoreForceUpdate::TEMPLATE_POPUP_PATH);
  if (source) source.Instantiate(Scenes::Root()).Get<UIPopUpForceUpdate>()->Setup(isForceUpdate, urlNewGame);
}

}  // namespace

void ZBCoreForceUpdate::Init() {
  // There is no checker yet to own the listener, so the bus does.
  RegisterListener(EventDispatcher::Instance(), ZBEventID::FirebaseLoadRemoteCompleted, OnInitCompleted);
}

void ZBCoreForceUpdate::OnInitCompleted() {
  Scenes::PersistentRoot().AddChild("ZB_CoreForceUpdate").Add<ZBCoreForceUpdate>();
}

int ZBCoreForceUpdate::CompareVersion(std::string_view first, std::string_view second) {
  const std::vector<std::string> firstParts = text::Split(first, '.');
  const std::vector<std::string> secondParts = text::Split(second, '.');
  // Parts are compared as numbers and only as far as both go: "1.10" beats "1.9" since 10 > 9, and
  // "1.2" against "1.2.5" gives 0.
  for (std::size_t i = 0; i < std::min(firstParts.size(), secondParts.size()); ++i) {
    const std::optional<int> a = text::ParseInt(firstParts[i]);
    const std::optional<int> b = text::ParseInt(secondParts[i]);
    if (!a || !b) return -1;
    if (*a != *b) return *a > *b ? 1 : -1;
  }
  return 0;
}

engine::Routine ZBCoreForceUpdate::IECheckUpdate() {
  const RemoteConfigDataModel& config = GameManager::Instance().RemoteConfigData();
  const std::string version = engine::GetDevice().AppVersion();
  // Copied, because the popup comes a frame later and the configuration can be replaced meanwhile.
  const std::string newGame = config.WUpdateNewGame;
  // A new game forces the popup whatever the versions say. Otherwise, app 1.4 with minimum 1.3 and
  // target 1.5 isn't forced, yet gets the offer.
  const bool isForced = !newGame.empty() || CompareVersion(config.WUpdateMinVersion, version) > 0;
  if (!isForced && CompareVersion(config.WUpdateTargetVersion, version) <= 0) co_return;
  // Offline, the check starts while the first scene is still waking.
  co_await engine::NextFrame();
  ShowPopUp(isForced, newGame);
}

engine::Routine ZBCoreForceUpdate::IECreateForceUpdatePopup() {
  co_await engine::NextFrame();
  ShowPopUp(true, "");
}

}  // namespace sonarra
