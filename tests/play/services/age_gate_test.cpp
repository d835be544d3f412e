/*
 * Checks when the age question appears, what it blocks and what it saves. Each call to Asks
 * launches the game again with a chosen answer from the service, while the saved preferences carry
 * over, so the order of the calls within a test matters. The clock is moved between launches to
 * let the age grow.
 */
#include "engine/screen.h"
#include "engine/ui/event_system.h"
#include "meta/ads/ad_network_manager.h"
#include "play/services/services_test.h"
#include "services/age_gate/popup_lu_google_families_policy.h"

namespace trellway {
namespace {

using Gate = PopupLuGoogleFamiliesPolicy;

constexpr double kBannerHalfHeight = 25;

class AgeGateTest : public ServicesTest {
 protected:
  AgeGateTest() { UseLocalServer(); }

  // Launches the game, anew if it runs, and says whether it asks. With no answer the local server gives its own.
  bool Asks(std::optional<std::string> answer) {
    Quit();
    // Drops the answer of the previous launch, which would otherwise still be given when this one
    // has none.
    replies.clear();
    if (answer) replies["gg_family"] = *answer;
    WatchRequests();
    Settle();
    return Shows("How old are you?");
  }

  void Enter(const std::string& age) {
    Tap("InputAge");
    Game().Type(age);
    Settle();
  }
};

TEST_F(AgeGateTest, ItAsksOnceAndLetsTheAgeGrow) {
  const std::string ask = R"({"popup_on_android":1})";
  ASSERT_TRUE(Asks(ask));
  const auto popupsBehind = OpenPopupNames();
  Game().PressKey(Key::Escape);
  Enter("0");
  EXPECT_EQ(OpenPopupNames(), popupsBehind);
  // Neither the lobby behind nor the accept button can be tapped: Escape has not closed the popup,
  // and 0 is not taken as an age.
  EXPECT_FALSE(Game().CanTap("ButtonOption") || Game().CanTap("ButtonAccept"));

  Enter("9");
  Tap("ButtonAccept");
  EXPECT_FALSE(Shows("How old are you?"));
  EXPECT_THAT(NamesOf(TakeEvents()), testing::IsSupersetOf({"PLAYER_AGE_GATE_START", "PLAYER_AGE"}));

  options.now = ParseIso8601("2028-01-01");
  EXPECT_FALSE(Asks(ask));
  // The 9 entered has grown to 11. The year is saved along with the new age, so the next launch
  // counts from 2028 and does not add the same two years again.
  EXPECT_EQ(Gate::Age(), 11);
  EXPECT_EQ(Prefs().GetInt("HGFP_Ages"), 11);
  EXPECT_EQ(Prefs().GetInt("HGFP_InputtedYear"), 2028);
}

TEST_F(AgeGateTest, ItCoversTheBanner) {
  ASSERT_TRUE(Asks(R"({"popup_on_android":1})"));
  AdNetworkManager::Instance()->CreateBanner();
  Settle();
  AdNetworkManager::Instance()->ShowBanner();
  Settle();
  // Makes sure that the banner is up, or the check of what lies on top would prove nothing.
  ASSERT_TRUE(Shows("Ad placeholder"));
  const Object* underBannerMiddle = EventSystem::ObjectAt({Screen::Width() / 2, kBannerHalfHeight});
  ASSERT_NE(underBannerMiddle, nullptr);
  EXPECT_TRUE(underBannerMiddle->IsWithin(FindComponent<Gate>()->Owner()));
}

TEST_F(AgeGateTest, ItStaysAwayUnlessTheServiceAsksForIt) {
  const std::string fromSecondRun = R"({"popup_on_android":3})";
  EXPECT_FALSE(Asks(fromSecondRun));
  EXPECT_FALSE(Asks(std::nullopt));
  EXPECT_FALSE(Asks("<html>"));
  EXPECT_FALSE(Prefs().HasKey("HGFP_Ages"));
  // The answer that did not bring up the question at the first launch does so at the fourth, and
  // the failed answers in between have not settled the matter.
  EXPECT_TRUE(Asks(fromSecondRun));
}

}  // namespace
}  // namespace trellway
