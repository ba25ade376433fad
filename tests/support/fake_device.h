#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/ports/device.h"

namespace test {

// Answers from its fields, and records what it was asked to do.
class FakeDevice : public engine::Device {
 public:
  std::string identifier = "test-device-0001";
  std::string appVersion = "1.0.0";
  engine::SystemLanguage language = engine::SystemLanguage::English;
  bool reachable = true;
  engine::SafeAreaInsets safeArea;
  float dpi = 420;
  int refreshRate = 60;
  std::optional<std::string> networkCountry = "gb";
  std::string startLink;
  std::optional<std::string> arrivingLink;
  std::set<std::string> granted;
  bool grantsPermissions = true;
  bool canRequestAgain = true;
  std::map<int, std::string> mediaMetadata;

  bool keptAwake = false;
  std::vector<engine::Haptic> vibrations;
  std::vector<std::string> openedLinks;
  int settingsOpened = 0;

  std::string Identifier() const override { return identifier; }
  std::string AppVersion() const override { return appVersion; }
  engine::SystemLanguage Language() const override { return language; }
  bool IsReachable() const override { return reachable; }
  engine::SafeAreaInsets SafeArea() const override { return safeArea; }
  engine::Orientation GetOrientation() const override { return engine::Orientation::Portrait; }
  float Dpi() const override { return dpi; }
  int RefreshRate() const override { return refreshRate; }

  void KeepAwake(bool awake) override { keptAwake = awake; }
  void Vibrate(engine::Haptic strength) override { vibrations.push_back(strength); }
  bool OpenLink(const std::string& url) override {
    openedLinks.push_back(url);
    return true;
  }
  std::string StartLink() const override { return startLink; }
  std::optional<std::string> TakeLink() override { return std::exchange(arrivingLink, std::nullopt); }

  bool IsPermissionGranted(const std::string& permission) const override { return granted.contains(permission); }
  void RequestPermission(const std::string& permission, PermissionAnswer answer) override {
    if (grantsPermissions) granted.insert(permission);
    answer(grantsPermissions, canRequestAgain);
  }
  void OpenAppSettings() override { ++settingsOpened; }

  std::optional<std::string> NetworkCountry() const override { return networkCountry; }
  int AndroidSdkLevel() const override { return 33; }
  std::string PackageName() const override { return "sonarra"; }
  std::optional<std::string> MediaMetadata(const std::string&, int key) const override {
    const auto found = mediaMetadata.find(key);
    return found == mediaMetadata.end() ? std::nullopt : std::optional(found->second);
  }
};

}  // namespace test
