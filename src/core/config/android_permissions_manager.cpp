/*
 * Names Android's runtime permissions, checks them and asks for them through the device port. A
 * request for one permission is turned into its full name and handed to the list version, which
 * asks for each name separately. Each answer then runs either the granted or the denied handlers
 * of the callback.
 */
#include "core/config/android_permissions_manager.h"

#include <array>

#include "engine/device.h"

namespace sonarra {
namespace {

// Indexed by AndroidPermission, so the order must be the enum's: CAMERA has the value 5 and is the
// sixth name.
constexpr std::array kNames{
    "ACCESS_COARSE_LOCATION",
    "ACCESS_FINE_LOCATION",
    "ADD_VOICEMAIL",
    "BODY_SENSORS",
    "CALL_PHONE",
    "CAMERA",
    "GET_ACCOUNTS",
    "PROCESS_OUTGOING_CALLS",
    "READ_CALENDAR",
    "READ_CALL_LOG",
    "READ_CONTACTS",
    "READ_EXTERNAL_STORAGE",
    "READ_PHONE_STATE",
    "READ_SMS",
    "RECEIVE_MMS",
    "RECEIVE_SMS",
    "RECEIVE_WAP_PUSH",
    "RECORD_AUDIO",
    "SEND_SMS",
    "USE_SIP",
    "WRITE_CALENDAR",
    "WRITE_CALL_LOG",
    "WRITE_CONTACTS",
    "WRITE_EXTERNAL_STORAGE",
};
// Catches a missing or surplus name, but not two swapped ones. It counts on WRITE_EXTERNAL_STORAGE
// staying the last enumerator.
static_assert(kNames.size() == static_cast<std::size_t>(AndroidPermission::WRITE_EXTERNAL_STORAGE) + 1);

}  // namespace

AndroidPermissionCallback::AndroidPermissionCallback(Handler onGranted, Handler onDenied) {
  // Empty handlers are left out, because calling an empty std::function throws.
  if (onGranted) OnPermissionGrantedAction.push_back(std::move(onGranted));
  if (onDenied) OnPermissionDeniedAction.push_back(std::move(onDenied));
}

void AndroidPermissionCallback::OnPermissionGranted(const std::string& permission, bool canRequestAgain) const {
  for (const Handler& handler : OnPermissionGrantedAction) handler(permission, canRequestAgain);
}

void AndroidPermissionCallback::OnPermissionDenied(const std::string& permission, bool canRequestAgain) const {
  for (const Handler& handler : OnPermissionDeniedAction) handler(permission, canRequestAgain);
}

std::string AndroidPermissionsManager::GetPermissionStr(AndroidPermission permission) {
  // A value outside the enum makes at() throw std::out_of_range.
  return std::string("android.permission.") + kNames.at(static_cast<std::size_t>(permission));
}

bool AndroidPermissionsManager::IsPermissionGranted(AndroidPermission permission) {
  return engine::GetDevice().IsPermissionGranted(GetPermissionStr(permission));
}

void AndroidPermissionsManager::RequestPermission(AndroidPermission permission,
                                                  const AndroidPermissionCallback& callback) {
  RequestPermission(std::vector{GetPermissionStr(permission)}, callback);
}

void AndroidPermissionsManager::RequestPermission(const std::vector<std::string>& permissions,
                                                  const AndroidPermissionCallback& callback) {
  for (const std::string& permission : permissions) {
    // The callback and the name are captured by value, so the answer can arrive after this call
    // has returned and the caller's objects are gone.
    engine::GetDevice().RequestPermission(permission, [callback, permission](bool granted, bool canRequestAgain) {
      granted ? callback.OnPermissionGranted(permission, canRequestAgain)
              : callback.OnPermissionDenied(permission, canRequestAgain);
    });
  }
}

void AndroidPermissionsManager::OpenAppSettingPermission() { engine::GetDevice().OpenAppSettings(); }

}  // namespace sonarra
