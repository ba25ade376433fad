/*
 * Brings up the analytics SDK in a chain of callbacks: a dependency check, then collection and a
 * fetch of the remote configuration, whose values are written into the game's configuration
 * record. Two events tell the rest of the game how far this got: FirebaseInitSuccess, which goes
 * with IsInitSuccess, and FirebaseLoadRemoteCompleted, which is also posted when the device is
 * offline or the dependency check fails. User properties wait for IsInitSuccess before they are
 * sent.
 */
#include "ads/analytics/firebase_manager.h"

#include "ads/sdk/analytics_sdks.h"
#include "ads/sdk_callback.h"
#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/data/text.h"
#include "engine/device.h"

namespace sonarra {
namespace {

constexpr int kUserPropertyWaits = 10;

sdk::AnalyticsSdk& Sdk() { return **sdk::AnalyticsSdk::Installed; }

// A value that can't be read leaves the field as it is.
void Fill(const engine::Field& field, const std::string& value) {
  if (field.Kind() != engine::FieldKind::Int) {
    field.SetText(value);
  } else if (const auto number = engine::text::ParseInt64(value)) {
    field.Set(static_cast<int>(*number));
  }
}

}  // namespace

bool FirebaseManager::IsNetworkAvaiable() { return engine::GetDevice().IsReachable(); }

void FirebaseManager::Initialize() {
  if (std::exchange(m_isInit, true)) return;
  if (IsNetworkAvaiable())
    return Sdk().CheckAndFixDependencies(SdkCallback(*this, &FirebaseManager::OnDependenciesChecked));
  PostEvent(ZBEventID::FirebaseLoadRemoteCompleted);
  m_isLoadRemoteCompleted = true;
}

void FirebaseManager::OnDependenciesChecked(bool available) {
  if (!available) return PostEvent(ZBEventID::FirebaseLoadRemoteCompleted);
  Sdk().SetCollectionEnabled(true);
  InitializeRemoteConfig();
  // Set before the event goes out, so that a listener which logs through TrackingManager sends at
  // once instead of queueing.
  IsInitSuccess = true;
  PostEvent(ZBEventID::FirebaseInitSuccess);
}

void FirebaseManager::InitializeRemoteConfig() {
  Sdk().FetchAndActivate(SdkCallback(*this, [this](bool completed) {
    if (completed) HandleRemoteConfigData();
  }));
}

void FirebaseManager::HandleRemoteConfigData() {
  RemoteConfigDataModel& record = GameManager::Instance().RemoteConfigData();
  for (const engine::Field& field : record.Fields()) {
    if (const auto value = Sdk().GetRemoteValue(std::string(field.Name()))) Fill(field, *value);
  }
  m_isLoadRemoteCompleted = true;
  GameManager::Instance().UpdateNewRemoteconfig(record, true);
  PostEvent(ZBEventID::FirebaseLoadRemoteCompleted);
}

void FirebaseManager::AwaitSetUserProperty(TextPairs parametersString) {
  StartRoutine(IESetUserProperty(std::move(parametersString)));
}

// Tests the flag before each one-second wait, so a ready SDK gets the properties without delay,
// and one that is ready after 3.5 seconds gets them after the fourth wait. The list is taken by
// value because it has to outlive the caller while the coroutine is suspended.
engine::Routine FirebaseManager::IESetUserProperty(TextPairs parametersString) {
  for (int waits = 0; !*IsInitSuccess && waits < kUserPropertyWaits; ++waits) co_await engine::Seconds(1);
  if (*IsInitSuccess) SetUserProperty(parametersString);
}

void FirebaseManager::SetUserProperty(const TextPairs& parametersString) {
  for (std::size_t i = 0; i + 1 < parametersString.size(); i += 2) {
    Sdk().SetUserProperty(parametersString[i], parametersString[i + 1]);
  }
}

}  // namespace sonarra
