/*
 * Runs the game against scripted or local server answers and checks what the cross-promotion code
 * does with them: requests sent, links opened, files kept in the data folder and names stored in
 * LocalImageFiles. The replies map is the state that the tests and the fixture share. A test fills
 * it with picture data, then Promote adds the answer that names the pictures and opens the lobby,
 * which sets the service off. Start preferences go into options before the first call that starts
 * the game.
 */
#include <nlohmann/json.hpp>

#include "play/services/services_test.h"
#include "services/promotion/cm_main.h"
#include "services/promotion/lu_cross_promotion.h"

namespace trellway {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::EndsWith;

class PromotionTest : public ServicesTest {
 protected:
  PromotionTest() { UseLocalServer(); }

  static std::string Picture() { return ReadFile(DefaultAssetDir() / "seed/promotion/fizzwick_icon.png").value(); }

  // Starts the game with the service naming these files.
  void Promote(const std::string& icon, const std::string& banner, const std::string& popup) {
    const json images = {{"url", "https://pictures.invalid/"},
                         {"icon_name", icon},
                         {"banner_name", banner},
                         {"front_popup_name", popup}};
    // The key is compared with the end of a request's address. It is added to whatever the test
    // put into replies, so a test that assigns the whole map has to do so before it calls Promote.
    replies["get_xpm_info"] = json{{"show_on", 1}, {"xpm_image_info", images}}.dump();
    // The watcher goes in before the lobby opens, or the service's first requests would be neither
    // recorded nor answered from replies.
    WatchRequests();
    OpenLobby();
    EXPECT_TRUE(LuCrossPromotion::Instance()->IsCompleted);
  }
};

TEST_F(PromotionTest, ItsPicturesAreFetchedOnceAndLeadToTaggedLinks) {
  options.prefs = {{"LocalGid", 21}};
  // The first run downloads three pictures; after the restart the same two links work with no
  // download. WatchRequests empties the record, so each count belongs to one run.
  for (const std::size_t downloads : {3, 0}) {
    WatchRequests();
    OpenLobby();
    EXPECT_EQ(RequestsTo("/xpm/images/").size(), downloads);
    Tap("ButtonPromotionBanner");
    Game().PressKey(Key::Escape);
    Tap("ButtonDownload");
    EXPECT_THAT(Platform::Current().device.openedUrls,
                ElementsAre(EndsWith("&psid=TRLW&psn=TRLW&pssid=banner&pssn=banner"), EndsWith("&pssn=front_popup")));
    Restart();
  }
}

TEST_F(PromotionTest, HostileNamesAndBrokenPicturesTouchNoFile) {
  const TemporaryFolder outside;
  const fs::path victim = outside.Path() / "victim.png";
  const fs::path ownFile = dataFolder.Path() / "bug-report.txt";
  ReplaceFile(victim, "mine");
  ReplaceFile(ownFile, "mine");
  const std::string climbing = fs::relative(victim, dataFolder.Path());
  // The climbing path ends in victim.png as well, so a request for it would get a valid picture,
  // and an untouched file cannot be put down to a failed download.
  replies = {{"victim.png", Picture()}, {"bug-report.txt", Picture()}, {"broken.png", "no picture"}};

  Promote(climbing, "bug-report.txt", "broken.png");
  EXPECT_EQ(ReadFile(victim), "mine");
  EXPECT_EQ(ReadFile(ownFile), "mine");
  EXPECT_FALSE(fs::exists(dataFolder.Path() / "broken.png"));

  // Nor are they deleted as the oldest of a full list.
  const json lists = {{"listIcon", std::vector(10, victim.string())},
                      {"listBanner", std::vector(10, std::string("bug-report.txt"))},
                      {"listPopup", 7}};
  // Ten entries fill a list, so one new picture would push out the oldest, here a file the service
  // does not own. The number under listPopup has to be survived too.
  Prefs().SetString("LocalImageFiles", lists.dump());
  Restart();
  replies = {{".png", Picture()}};
  Promote("a.png", "b.png", "c.png");
  EXPECT_TRUE(fs::exists(victim) && fs::exists(ownFile));
  // The keys are in alphabetical order because json objects keep them sorted.
  EXPECT_EQ(Prefs().GetString("LocalImageFiles"),
            R"({"listBanner":["b.png"],"listIcon":["a.png"],"listPopup":["c.png"]})");
}

TEST_F(PromotionTest, AnEleventhPictureTakesThePlaceOfTheOldest) {
  json names;
  for (int i = 0; i < 10; ++i) names.push_back(std::to_string(i) + ".png");
  for (const std::string name : names) ReplaceFile(dataFolder.Path() / name, "old", Durability::Cached);
  options.prefs = {{"LocalImageFiles", json{{"listBanner", names}}.dump()}};
  replies = {{".png", Picture()}};

  Promote("", "new.png", "");
  // The expected list drops 0.png from the front and gains new.png at the end, so it stays at ten.
  names.erase(0);
  names.push_back("new.png");
  EXPECT_EQ(json::parse(Prefs().GetString("LocalImageFiles"))["listBanner"], names);
  EXPECT_FALSE(fs::exists(dataFolder.Path() / "0.png"));
  EXPECT_TRUE(fs::exists(dataFolder.Path() / "1.png"));
}

TEST_F(PromotionTest, TheBannerListBringsTheLobbyButtonAndItsPopup) {
  OpenLobby();
  EXPECT_FALSE(Game().CanTap("ButtonPromotion"));
  CM_main::instance()->callAppInfo("TRLW", std::nullopt, "android");
  Settle();
  Tap("ButtonPromotion");
  // Throws away the events so far, so that the next take holds just those that follow ButtonOK.
  TakeEvents();
  Tap("ButtonOK");
  const auto events = TakeEvents();
  ASSERT_THAT(NamesOf(events), ElementsAre("CROSS_PROMOTION_CONVERSION_RATE_M"));
  ExpectParams(events[0], {{"GAME_NAME", "PLMP"}, {"CROSSPROMOTION_STEP_REACHED", "2.Clicked Download Button"}});
  EXPECT_THAT(Platform::Current().device.openedUrls, ElementsAre(EndsWith("code=PLMP")));
}

}  // namespace
}  // namespace trellway
