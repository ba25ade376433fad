#pragma once

#include "ads/analytics/text_pairs.h"
#include "core/events/singleton_mono.h"

namespace sonarra {

// Starts the analytics SDK and fetches the remote configuration, once in a run, and only when online at the start.
class FirebaseManager : public SingletonMono<FirebaseManager> {
 public:
  static inline engine::AppLocal<bool> IsInitSuccess{false};

  void Initialize();
  // Also true when there was no network to ask.
  bool IsLoadRemoteCompleted() const { return m_isLoadRemoteCompleted; }
  static bool IsNetworkAvaiable();

  // Waits some ten seconds for the SDK, and then gives up.
  void AwaitSetUserProperty(TextPairs parametersString);
  static void SetUserProperty(const TextPairs& parametersString);
  static void SetCurrentScreen(const std::string& /*screenName*/) {}

 protected:
  void Start() override { Initialize(); }

 private:
  void OnDependenciesChecked(bool available);
  void InitializeRemoteConfig();
  void HandleRemoteConfigData();
  engine::Routine IESetUserProperty(TextPairs parametersString);

  bool m_isInit = false;
  bool m_isLoadRemoteCompleted = false;
};

}  // namespace sonarra
