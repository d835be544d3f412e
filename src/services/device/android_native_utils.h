// Small bridges to the device's plug-ins. Off Android they do nothing and give zero or an empty text.
#pragma once

#include <string>

namespace trellway {

struct AndroidNativeUtils {
  static void Initialize() {}
  static void ShowToast(const std::string& message);
  static void SetTextToClipboard(const std::string& text);
  static int GetMediaVolume();
  static std::string GetPackageName();
  static void SendToFacebookPushToken(const std::string& token);
  static void CheckFBPushOpen();
};

struct AndroidRotationLockUtil {
  static bool AllowAutorotation();
};

struct NativeReviewRequest {
  // Only iOS has a review sheet.
  static void RequestReview() {}
};

}  // namespace trellway
