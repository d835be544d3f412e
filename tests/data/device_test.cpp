// The configuration, the build stamps and the bridges to the device.
#include "data/cache/spare_ciphers.h"
#include "data/data_test.h"
#include "services/build_number.h"
#include "services/device/android_native_utils.h"
#include "services/device/local_push.h"
#include "services/global_setting.h"

namespace trellway {
namespace {

using DeviceTest = DataTest;

// Covers what the game reads from its asset folder, what it sends over the plugin bridge, and the
// round trip of the ciphers. The fixture's tests call Game() before they touch the platform, then
// change its settings or files and look at the returned text or at the plugin calls the device has
// recorded.
TEST_F(DeviceTest, TheVersionAndTheStampsAreReadFromTheAssets) {
  Game();
  const std::filesystem::path assets = Platform::Current().settings.assetDir = dataFolder.Path();
  // The order matters: the first version is accepted and the three after it are refused, each
  // leaving 201045 in place. They have too few parts, a part that is no number, and a part that is
  // too large.
  for (const char* version : {"2.10.45", "3.1", "3.x.1", "99999.0.0"}) {
    ReplaceFile(assets / "config.json.android", nlohmann::json{{"AppVersion", version}}.dump());
    GlobalSetting::LoadConfigData();
    EXPECT_EQ(GlobalSetting::ConfigData->AppVersionNumber, 201045) << version;
  }
  EXPECT_EQ(GlobalSetting::ConfigData->AppContentVersion, "2.10");

  // With no stamp files the label keeps its separators around empty parts. Once the files exist,
  // their line endings must not show up in it.
  EXPECT_EQ(BuildNumber::VersionLabel(), "Ver : 2.10.45-.");
  ReplaceFile(assets / "buildversion.txt", "123\r\n");
  ReplaceFile(assets / "gitlasthash.txt", "abc\n");
  ReplaceFile(assets / "revision.txt", "Last Changed Rev: 88\r\nLast Changed Date: 2026-03-04 05:06:07 +0900 (Wed)");
  EXPECT_EQ(BuildNumber::VersionLabel(), "Ver : 2.10.45-123.abc");
  EXPECT_EQ(BuildNumber::GetSVNRevision(), "88");
  // The date is rearranged but not converted: 05:06:07 stays as written in spite of the +0900
  // behind it.
  EXPECT_EQ(BuildNumber::GetSVNRevisionDate(), "03/04/2026 05:06:07");
}

TEST_F(DeviceTest, ANotificationIsScheduledOnceUntilAllAreDeleted) {
  Game();
  const DeviceStandin& device = Platform::Current().device;
  // The delay reaches the plugin multiplied by 1000. The resulting 3,000,000,000 exceeds a signed
  // 32-bit integer, so the multiplication has to be done in 64 bits.
  const auto schedule = [] { LocalPush::SetNotification(3, "ticker", "title", "body", 3'000'000); };
  schedule();
  EXPECT_TRUE(device.pluginCalls.empty());

  LocalPush::Init_Notification();
  schedule();
  schedule();
  // One call after two schedules shows that the repeated id was held back, and also that
  // initialising makes no plugin call of its own.
  ASSERT_EQ(device.pluginCalls.size(), 1);
  EXPECT_EQ(device.pluginCalls[0].arguments.back(), PluginValue(std::int64_t{3'000'000'000}));

  LocalPush::DeleteAllNotification();
  EXPECT_TRUE(device.scheduledNotifications.empty());
  schedule();
  EXPECT_TRUE(device.scheduledNotifications.contains(3));
}

TEST(LocalPushTest, IdsHaveTheirAnalyticsNames) {
  // Ids without a name, such as 5 and 129, give an empty string and do not fail.
  const std::pair<int, const char*> cases[] = {
      {1, "RETENTION_D00"}, {5, ""}, {104, "RETENTION_D04"}, {129, ""}, {250, "ENGAGEMENT_LUNCH_TIME"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(GetLocalNotiPushID(id), name);
}

TEST_F(DeviceTest, TheNativeUtilitiesReachTheBridgeOnlyOnAndroid) {
  Game();
  EXPECT_EQ(AndroidNativeUtils::GetPackageName(), GetSettings().bundleName);
  Platform::Current().settings.platform = DevicePlatform::IOS;
  EXPECT_EQ(AndroidNativeUtils::GetPackageName(), "");
  // The one recorded call is the Android one, so the iOS request returned its empty name without
  // reaching the bridge.
  EXPECT_EQ(Platform::Current().device.pluginCalls.size(), 1);
}

TEST_F(DeviceTest, TheSpareCiphersGiveTheirInputBack) {
  Game();
  EXPECT_EQ(ServerProtocolEncryption::Decrypt(ServerProtocolEncryption::Encrypt("toffee")), "toffee");
  // Keys are cut to 16 bytes, so the longer key encrypts just as its first 16 characters do.
  EXPECT_EQ(AESWrapper::Decrypt(AESWrapper::Encrypt("toffee", "sixteen byte key, cut"), "sixteen byte key"), "toffee");
  // The whole key is applied to each byte: 0x61 with 1 and then 2 gives 0x62, which is "b".
  EXPECT_EQ(XOR::Apply("a", "\x01\x02"), "b");
}

}  // namespace

}  // namespace trellway
