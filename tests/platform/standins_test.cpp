/*
 * Plays through purchases, ads, sign-in, analytics, the device and the debug console on the
 * fixture's platform, answering the sheets that they put up. Taps and keys are posted as input
 * events and take effect as time is stepped, so a test acts, steps or waits, and then looks at
 * what the callbacks left in bought, failures and adEvents. These lists grow through a whole test,
 * except that adEvents is emptied for each ad shown. The store and the analytics also leave files
 * in the fixture's folder, which the tests damage or block to see how the next start or write
 * copes.
 */
#include <fmt/format.h>

#include "engine/diagnostics/log.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "platform/platform_fixture.h"
#include "platform/standins/sheet.h"
#include "templates/templates.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Standins : PlatformTest {
  Standins() {
    // The templates may be there already from an earlier test in the same process.
    if (!HasTemplate(kStoreSheet)) RegisterStandinTemplates();
    StartStore();
    // The callback drops the ad's format, so adEvents tells the order of events but not which ad
    // they belong to.
    Ads().Initialize(
        {}, {.onEvent = {&owner, [this](AdFormat, AdEvent event, const std::string&) { adEvents.push_back(event); }}});
    Step();
  }

  // A second call makes the store read its file anew, as a restart would. What bought collects is
  // the price text and not the product's name: 1205 comes back as "12.05".
  void StartStore() {
    Store().Initialize(
        {.products = {{"coins", 1205, "Bag of coins"}}},
        {.onPurchased = {&owner, [this](const StorePurchase& each) { bought.push_back(each.product.price); }},
         .onPurchaseFailed = {&owner,
                              [this](const std::string&, PurchaseFailureReason why) { failures.push_back(why); }}});
  }

  void Tap(const Button* button) {
    // The middle of what can be seen of the button, which may differ from the middle of the whole
    // button.
    const Vec2 centre = EventSystem::VisibleRect(button->Owner()).value().Centre();
    Input::Post({.kind = InputEvent::Kind::PointerDown, .position = centre});
    Input::Post({.kind = InputEvent::Kind::PointerUp, .position = centre});
    Wait(0.1);
  }

  void Press(Key key) {
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
    Wait(0.1);
  }

  Sheet* ShowAd(AdFormat format) {
    Ads().Request(format);
    // The request needs a step before the ad can be shown. What was reported up to then is
    // dropped, so adEvents holds just what showing brings.
    Step();
    adEvents.clear();
    Ads().Show(format);
    return Sheet::Waiting();
  }

  std::vector<std::string> bought;
  std::vector<PurchaseFailureReason> failures;
  std::vector<AdEvent> adEvents;
};

TEST_F(Standins, EveryPurchaseEndsOnceAndLater) {
  Store().Purchase("coins");
  Store().Purchase("coins");
  Store().Purchase("unlisted");
  // Two of the three calls are bound to fail, but no callback may run inside the call itself; the
  // reports come with a later step.
  EXPECT_THAT(failures, IsEmpty());
  Tap(Sheet::Waiting()->confirm);
  Store().Purchase("coins");
  Press(Key::Escape);
  platform.reachability.SetStatus(NetStatus::Offline);
  Store().Purchase("coins");
  Step();

  using enum PurchaseFailureReason;
  EXPECT_THAT(bought, ElementsAre("12.05"));
  // Five calls, five outcomes: the first is bought, the second finds it still waiting for an
  // answer, "unlisted" is not on sale, the fourth is cancelled with Escape and the fifth is made
  // offline.
  EXPECT_THAT(failures, ElementsAre(ExistingPurchasePending, ProductUnavailable, UserCancelled, PurchasingUnavailable));
  EXPECT_EQ(Sheet::Waiting(), nullptr);
}

// Like a damaged save: kept aside for a look, and the store starts with nothing unfinished.
TEST_F(Standins, ADamagedStoreFileIsSetAsideAndAWholeOneHandsItsPurchasesOver) {
  const auto file = folder.Path() / "store_standin.json";
  // In turn: a count too large for 64 bits, a count given as text, a negative count, a transaction
  // given as a number, an object in place of the list, and JSON that breaks off.
  const char* damages[] = {
      R"({"transactions": 99999999999999999999, "unfinished": []})",
      R"({"transactions": "x", "unfinished": []})",
      R"({"transactions": -1, "unfinished": []})",
      R"({"transactions": 2, "unfinished": [{"product": "coins", "transaction": 7, "receipt": ""}]})",
      R"({"transactions": 2, "unfinished": {}})",
      "[1",
  };
  for (int number = 1; const char* damage : damages) {
    ASSERT_TRUE(ReplaceFile(file, damage));
    StartStore();
    Step();
    // The copies are numbered from 1 to 6 as the loop goes on, so a new one must not take the name
    // of an earlier one.
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged{}", file.string(), number++)), damage);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THAT(platform.store.Unfinished(), IsEmpty());
  }
  // The count is the largest 32-bit int and still passes as whole. "gone" is not among the
  // products, so of the two unfinished purchases just "coins" reaches bought.
  ASSERT_TRUE(ReplaceFile(file, R"({"transactions": 2147483647, "unfinished": [)"
                                R"({"product": "coins", "transaction": "t-2", "receipt": "r"},)"
                                R"({"product": "gone", "transaction": "t-1", "receipt": "r"}]})"));
  StartStore();
  Step();
  EXPECT_THAT(bought, ElementsAre("12.05"));
  EXPECT_TRUE(std::filesystem::exists(file));
}

// A purchase that the store could not keep until the game finishes it is no purchase.
TEST_F(Standins, AStoreThatCannotKeepAPurchaseTakesNoPayment) {
  // A folder with something in it takes the file's place, so the store's write fails.
  std::filesystem::create_directories(folder.Path() / "store_standin.json" / "full");
  platform.store.script.confirmsAtOnce = true;
  Store().Purchase("coins");
  Step();
  EXPECT_THAT(bought, IsEmpty());
  EXPECT_THAT(failures, ElementsAre(PurchaseFailureReason::PurchasingUnavailable));
  EXPECT_THAT(platform.store.Unfinished(), IsEmpty());
}

TEST_F(Standins, AVideoHoldsGameTimeAndPaysOnlyWhenWatched) {
  Sheet* sheet = ShowAd(AdFormat::Rewarded);
  Tap(sheet->confirm);
  EXPECT_EQ(Time::Scale(), 0);
  // Closed before the video has ended, so there is no RewardEarned, and the ad is used up: the
  // next one has to be requested again.
  Tap(sheet->cancel);
  EXPECT_THAT(adEvents, ElementsAre(AdEvent::Closed));
  EXPECT_FALSE(Ads().IsReady(AdFormat::Rewarded));

  sheet = ShowAd(AdFormat::Rewarded);
  while (!platform.IsIdle()) Step();
  EventSystem::Current()->SetEnabled(false);  // The game's lock does not reach into another app.
  // The same button earned nothing while the video ran; now the platform has been stepped until it
  // was idle.
  Tap(sheet->confirm);
  EXPECT_THAT(adEvents, ElementsAre(AdEvent::RewardEarned, AdEvent::Closed));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Standins, AnInterstitialClosesOnceByATapOrByItself) {
  for (const bool tapped : {true, false}) {
    const Sheet* sheet = ShowAd(AdFormat::Interstitial);
    if (tapped) Tap(sheet->cancel);
    // Waiting goes on after the tap too, so that a timer left running would show up as a second
    // Closed.
    Wait(3);
    EXPECT_THAT(adEvents, ElementsAre(AdEvent::Closed));
    EXPECT_EQ(Sheet::Waiting(), nullptr);
  }
}

TEST_F(Standins, SignInGivesATokenOnlyWhenAccepted) {
  using enum SocialStandin::Script::Answer;
  // Accept comes last because the permissions asked for after the loop need the sign-in that it
  // leaves.
  for (const auto answer : {Cancel, Refuse, Fail, Accept}) {
    platform.social.script.answer = answer;
    int replies = 0;
    Social().LogIn({"user_friends"}, {&owner, [&](const SocialResult&) { ++replies; }});
    Step();
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(Social().AccessToken().empty(), answer != Accept);
  }
  std::string raw;
  Social().GraphGet("/me/permissions", {&owner, [&](const SocialResult& result) { raw = result.raw; }});
  Step();
  EXPECT_THAT(raw, HasSubstr(R"({"permission":"user_friends","status":"granted"})"));
}

TEST_F(Standins, TheAnalyticsFileHoldsJsonLinesAndStaysBounded) {
  const auto file = folder.Path() / "analytics.jsonl";
  Social().LogAppEvent({"WON", 2.5, {{"LEVEL", 3}, {"WHERE", "a\nb"}}});
  // The file is read without a step, so the event is written within the call. The line break in
  // "a\nb" is stored as an escape, which keeps the event on one line.
  EXPECT_EQ(ReadFile(file), R"({"name":"WON","value":2.5,"params":{"LEVEL":3,"WHERE":"a\nb"}})"
                            "\n");
  // Four names of a third of the limit come to more than the file may hold. Take() still returns
  // five events, these and "WON", so trimming the file does not touch the list in memory.
  for (int i = 0; i < 4; ++i) Social().LogAppEvent({std::string(AnalyticsFile::kMaxBytes / 3, 'x')});
  EXPECT_LE(std::filesystem::file_size(file), AnalyticsFile::kMaxBytes);
  EXPECT_EQ(platform.social.analytics.Take().size(), 5);
  EXPECT_THAT(platform.social.analytics.Take(), IsEmpty());

  // A run that ended, or a disk that filled up, halfway through a line.
  ASSERT_TRUE(ReplaceFile(file, "{\"name\":\"A\"}\n{\"name\":\"CU"));
  // The unfinished "CU" line goes before the new one is added, and an event without a value is
  // written with null.
  Social().LogAppEvent({"B"});
  EXPECT_EQ(ReadFile(file), "{\"name\":\"A\"}\n{\"name\":\"B\",\"value\":null,\"params\":{}}\n");
}

TEST_F(Standins, TheDeviceOpensOnlyWebPagesAndAToastGoesAway) {
  for (const char* url : {"", "file:///bin/sh", "-x", "https://example.org/help"}) Device().OpenUrl(url);
  EXPECT_THAT(platform.device.openedUrls, ElementsAre("https://example.org/help"));
  Device().CallPlugin({"Util", "showToast", {"Copied"}});
  EXPECT_EQ(FindComponent<Sheet>()->title->GetText(), "Copied");
  Wait(3);
  EXPECT_EQ(FindComponent<Sheet>(), nullptr);
}

TEST_F(Standins, TheConsoleOpensOnlyOnceStartedAndReportsTheLog) {
  // Logged before the console is started, and still expected in its report.
  LogInfo("something odd");
  Press(Key::F12);
  // Before Start() the key does nothing.
  ASSERT_EQ(Sheet::Waiting(), nullptr);
  DebugConsole().Start();
  Press(Key::F12);
  Tap(Sheet::Waiting()->confirm);
  EXPECT_THAT(ReadFile(folder.Path() / "bug-report.txt").value_or(""), HasSubstr("something odd"));
}

}  // namespace
}  // namespace trellway
