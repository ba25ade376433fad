/*
 * Declares the engine's device for a desktop, where most answers are constants or come straight
 * from the start options. The language, country and identifier are settled in the constructor and
 * only read afterwards, while dpi and refresh rate are passed on to the display.
 */
#pragma once

#include "engine/ports/device.h"
#include "platform/options.h"

namespace engine {
class Crypto;
class FileSystem;
}  // namespace engine

namespace platform {

class SdlDisplay;

// A desktop's plain answers: it has no notch, no motor, no permissions to ask for and no store.
class DesktopDevice : public engine::Device {
 public:
  // Throws StartupError when a new identifier can't be kept.
  DesktopDevice(Options options, const SdlDisplay& display, engine::FileSystem& files, const engine::Crypto& crypto);

  std::string Identifier() const override { return m_identifier; }
  std::string AppVersion() const override { return m_options.appVersion; }
  engine::SystemLanguage Language() const override { return m_language; }
  // Reflects the offline option alone; the network itself is not probed.
  bool IsReachable() const override { return !m_options.offline; }

  engine::SafeAreaInsets SafeArea() const override { return {}; }
  engine::Orientation GetOrientation() const override { return engine::Orientation::Portrait; }
  float Dpi() const override;
  int RefreshRate() const override;

  void KeepAwake(bool awake) override;
  void Vibrate(engine::Haptic /*strength*/) override {}
  bool OpenLink(const std::string& url) override;
  std::string StartLink() const override { return m_options.startLink; }
  std::optional<std::string> TakeLink() override { return std::nullopt; }

  bool IsPermissionGranted(const std::string& /*permission*/) const override { return true; }
  // The answer is called before this returns, so a caller must be ready for it inside its own
  // call.
  void RequestPermission(const std::string& /*permission*/, PermissionAnswer answer) override { answer(true, false); }
  void OpenAppSettings() override {}

  // There is a value even when the locale names no country; it is then an empty string.
  std::optional<std::string> NetworkCountry() const override { return m_country; }
  int AndroidSdkLevel() const override { return 0; }
  std::string PackageName() const override { return "sonarra"; }
  std::optional<std::string> MediaMetadata(const std::string& /*file*/, int /*key*/) const override { return {}; }

 private:
  Options m_options;
  // Held by reference, so the display must outlive the device. The file system and the crypto are
  // needed only during construction.
  const SdlDisplay& m_display;
  std::string m_identifier;
  engine::SystemLanguage m_language;
  std::string m_country;
};

}  // namespace platform
