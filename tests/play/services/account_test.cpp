/*
 * Checks the social account, payments and crash reports against a scripted social service and
 * recorded requests. Settings and scripted answers are put in place before the action that uses
 * them, and the tests then read the screen, the saved preferences or the bodies of the requests.
 * Calls that answer later need a Settle before their results are read.
 */
#include "data/net/net_requests.h"
#include "engine/diagnostics/failure.h"
#include "play/services/services_test.h"
#include "services/diagnostics/log_reporter_to_parse.h"
#include "services/social/facebook_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

using Answer = SocialStandin::Script::Answer;
using testing::HasSubstr;
using testing::Not;

class AccountTest : public ServicesTest {
 protected:
  // Requests are redirected and watched before the lobby opens, so those made during launch are
  // covered too.
  void OpenSettings() {
    UseLocalServer();
    WatchRequests();
    OpenLobby();
    Tap("ButtonOption");
  }

  // Sends a level start to have a fresh request to look at. The last match is taken, as earlier
  // calls leave theirs in the list.
  std::string NextRequestBody() {
    NetRequestLevelClearRateLog::RequestLevelStart(1);
    Settle();
    return RequestsTo("game_start").back().body;
  }
};

TEST_F(AccountTest, TheTokenGoesIntoRequestsUntilSignOutAndNowhereElse) {
  options.settings.logLevel = "off";
  OpenSettings();
  Tap("ButtonSignIn");
  const std::string token = Social().AccessToken();
  // An empty token would make the searches below meaningless, since an empty string is found in
  // any text.
  ASSERT_FALSE(token.empty());
  EXPECT_THAT(NextRequestBody(), HasSubstr("access_token=" + token));

  EXPECT_THAT(Platform::Current().log.RecentLines(), Not(testing::Contains(HasSubstr(token))));
  // Writes the preferences to disk first, so that the search through the data folder sees their
  // present state.
  Prefs().Save();
  for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
    EXPECT_EQ(ReadFile(file).value_or("").find(token), std::string::npos) << file;
  }

  Tap("ButtonSignOut");
  EXPECT_THAT(NextRequestBody(), Not(HasSubstr(token)));
}

TEST_F(AccountTest, EveryFailedSignInLiftsTheVeilAndOnlyARefusalSaysSo) {
  OpenSettings();
  // Refuse comes last, so its message cannot still be on the screen while the other answers are
  // checked.
  for (const Answer answer : {Answer::Cancel, Answer::Fail, Answer::Garble, Answer::Refuse}) {
    Platform::Current().social.script.answer = answer;
    Tap("ButtonSignIn");
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
    EXPECT_FALSE(FacebookManager::Instance()->IsLogin);
    EXPECT_EQ(Shows("Facebook login failed"), answer == Answer::Refuse);
  }
  EXPECT_EQ(OutcomeOf({.raw = "<html>"}), SocialOutcome::Unreadable);
}

TEST_F(AccountTest, PermissionsNamesAndFriendsAreRead) {
  OpenLobby();
  auto* account = FacebookManager::Instance();
  account->GetPermission_UserFriends(GetPermissionAccessedBy::InvitePopup);
  Settle();
  FB_Friends friends;
  account->CheckPermissions_Init();
  account->CallAPI_friends({account, [&](const FB_Friends& received) { friends = received; }});
  Settle();
  EXPECT_TRUE(account->Permission_User_Friends);
  EXPECT_FALSE(account->Permission_Publish_Actions);
  EXPECT_EQ(*FacebookManager::FBName, "Test");
  EXPECT_EQ(Prefs().GetString(Social().UserId() + "_FullName"), "Test Player");
  EXPECT_EQ(friends.data.at(0).first_name, "Friend");
}

TEST_F(AccountTest, APaidProductThatIsNotInTheListIsStillChecked) {
  UseLocalServer();
  WatchRequests();
  OpenLobby();
  auto* account = FacebookManager::Instance();
  int answers = 0;
  // Both callbacks raise the same counter, so 1 means that exactly one of them ran, whichever it
  // was.
  account->PurchaseItem("unlisted", {account, [&] { ++answers; }},
                        {account, [&](PurchaseFailureReason) { ++answers; }});
  Settle();
  EXPECT_EQ(answers, 1);
  // The ampersand right after the equals sign shows that the currency is sent empty for a product
  // missing from the list.
  EXPECT_THAT(RequestsTo("/payment").at(0).body, testing::AllOf(HasSubstr("unlisted"), HasSubstr("currency_code=&")));
}

using CrashReportTest = ServicesTest;

TEST_F(CrashReportTest, OnlyExceptionsArePostedAndInAscii) {
  options.settings.logLevel = "off";
  options.settings.crashReportHost = "https://crashes.invalid";
  replies["/1/classes/CrashReport"] = "{}";
  WatchRequests();
  LogReporterToParse::instance()->CaptureLog("odd", "", LogReporterToParse::MessageType::Error);
  Guarded("baking", [] { throw std::runtime_error("crème"); });
  // The exception was thrown on purpose, so the failure count is cleared again.
  ResetFailureCount();

  const auto posts = RequestsTo("CrashReport");
  ASSERT_EQ(posts.size(), 1U);
  // In a raw string the backslashes are literal, so this looks for the JSON escapes themselves and
  // not for the accented letter or a line break.
  EXPECT_THAT(posts[0].body, HasSubstr(R"("ExceptionLog":"Exception cr\u00e8me\nbaking")"));
}

}  // namespace
}  // namespace trellway
