/*
 * Forwards each request to a named method of a Java class through the device's plugin bridge. The
 * methods share Call, which picks the result type and makes every one of them do nothing on other
 * platforms.
 */
#include "services/device/android_native_utils.h"

#include "platform/services/device.h"
#include "platform/settings.h"

namespace trellway {
namespace {

constexpr char kNativeUtils[] = "com.halvex.androidutils.AndroidNativeUtils";
constexpr char kToastUtil[] = "com.halvex.androidutils.Util";
constexpr char kRotationUtil[] = "com.halvex.androidutils.RotationLockUtil";

template <class Result = std::monostate>
Result Call(const char* className, const char* method, std::vector<PluginValue> arguments = {}) {
  // Elsewhere the caller gets a value-initialised result: volume 0, an empty package name, or no
  // autorotation.
  if (!GetSettings().IsAndroid()) return {};
  // Result must be the type the plugin really answers with, since std::get throws on a mismatch.
  return std::get<Result>(Device().CallPlugin({className, method, std::move(arguments)}));
}

}  // namespace

void AndroidNativeUtils::ShowToast(const std::string& message) { Call(kToastUtil, "showToast", {message}); }

void AndroidNativeUtils::SetTextToClipboard(const std::string& text) {
  Call(kNativeUtils, "SetTextToClipboard", {text});
}

int AndroidNativeUtils::GetMediaVolume() { return Call<int>(kNativeUtils, "getMediaVolume"); }

std::string AndroidNativeUtils::GetPackageName() { return Call<std::string>(kNativeUtils, "GetPackageName"); }

void AndroidNativeUtils::SendToFacebookPushToken(const std::string& token) {
  Call(kNativeUtils, "SendToFacebookPushToken", {token});
}

void AndroidNativeUtils::CheckFBPushOpen() { Call(kNativeUtils, "ResumeEvent"); }

// The setting arrives as an int, so it is fetched as one and compared here: 0 is false, anything
// else true.
bool AndroidRotationLockUtil::AllowAutorotation() {
  // The bridge passes the app's activity by the name of the field that holds it.
  return Call<int>(kRotationUtil, "GetAutorotateSetting", {std::string("currentActivity")}) != 0;
}

}  // namespace trellway
