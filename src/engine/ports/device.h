#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/language.h"

namespace engine {

enum class Haptic { Light, Medium, Heavy };
enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Screen pixels at each edge that a notch, a rounded corner or a system bar takes.
struct SafeAreaInsets {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool operator==(const SafeAreaInsets&) const = default;
};

// Facts about the device, and what its system does for an app. A callback runs once, on the main thread, possibly
// before its call returns; wrap it in engine::Bind() when it uses a component.
class Device {
 public:
  using PermissionAnswer = std::function<void(bool granted, bool canRequestAgain)>;

  virtual ~Device() = default;

  // Stays the same from run to run.
  virtual std::string Identifier() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual SystemLanguage Language() const = 0;
  virtual bool IsReachable() const = 0;

  virtual SafeAreaInsets SafeArea() const = 0;
  virtual Orientation GetOrientation() const = 0;
  virtual float Dpi() const = 0;
  virtual int RefreshRate() const = 0;

  virtual void KeepAwake(bool awake) = 0;
  virtual void Vibrate(Haptic strength) = 0;
  // False when nothing opened it.
  virtual bool OpenLink(const std::string& url) = 0;
  // The link that started the app; empty when there was none.
  virtual std::string StartLink() const = 0;
  // The next link that arrived while the app ran. The game hears of it through LinkOpened().
  virtual std::optional<std::string> TakeLink() = 0;

  // A permission has its full name, such as "android.permission.CAMERA".
  virtual bool IsPermissionGranted(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission, PermissionAnswer answer) = 0;
  virtual void OpenAppSettings() = 0;

  // The bridge to Android's own classes. The country is in lower case, empty without a mobile network, and nothing when
  // the bridge fails.
  virtual std::optional<std::string> NetworkCountry() const = 0;
  virtual int AndroidSdkLevel() const = 0;
  virtual std::string PackageName() const = 0;
  // One entry of a media file's metadata, by Android's key number; nothing when the file has none.
  virtual std::optional<std::string> MediaMetadata(const std::string& file, int key) const = 0;
};

}  // namespace engine
