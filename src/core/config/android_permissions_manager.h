#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sonarra {

enum class AndroidPermission {
  ACCESS_COARSE_LOCATION,
  ACCESS_FINE_LOCATION,
  ADD_VOICEMAIL,
  BODY_SENSORS,
  CALL_PHONE,
  CAMERA,
  GET_ACCOUNTS,
  PROCESS_OUTGOING_CALLS,
  READ_CALENDAR,
  READ_CALL_LOG,
  READ_CONTACTS,
  READ_EXTERNAL_STORAGE,
  READ_PHONE_STATE,
  READ_SMS,
  RECEIVE_MMS,
  RECEIVE_SMS,
  RECEIVE_WAP_PUSH,
  RECORD_AUDIO,
  SEND_SMS,
  USE_SIP,
  WRITE_CALENDAR,
  WRITE_CALL_LOG,
  WRITE_CONTACTS,
  WRITE_EXTERNAL_STORAGE,
};

// Hears the answer for each permission asked for. A request keeps a copy; a handler that uses a component needs
// engine::Bind.
class AndroidPermissionCallback {
 public:
  using Handler = std::function<void(const std::string& permission, bool canRequestAgain)>;

  explicit AndroidPermissionCallback(Handler onGranted = {}, Handler onDenied = {});

  void OnPermissionGranted(const std::string& permission, bool canRequestAgain) const;
  void OnPermissionDenied(const std::string& permission, bool canRequestAgain) const;

  std::vector<Handler> OnPermissionGrantedAction;
  std::vector<Handler> OnPermissionDeniedAction;
};

// Runtime permissions. The activity, the permission service and the settings intent lie behind the device port.
class AndroidPermissionsManager {
 public:
  // Such as "android.permission.CAMERA".
  static std::string GetPermissionStr(AndroidPermission permission);
  static bool IsPermissionGranted(AndroidPermission permission);
  static void RequestPermission(AndroidPermission permission, const AndroidPermissionCallback& callback);
  static void RequestPermission(const std::vector<std::string>& permissions, const AndroidPermissionCallback& callback);
  // Where a refused permission can still be granted by hand.
  static void OpenAppSettingPermission();
};

}  // namespace sonarra
