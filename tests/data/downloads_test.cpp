// What comes from other hosts than the game server: the store page and the asset bundles.
#include "data/data_test.h"
#include "data/market_version_checker.h"
#include "data/resources/bundle_manager.h"
#include "data/resources/ui_download_episode.h"
#include "engine/ui/text.h"
#include "platform/codec.h"
#include "services/global_setting.h"
#include "shell/banners/banner_manager.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// Answers HTTP requests through Http().intercept, so the store page and the bundles come from
// strings built by the tests. The store test gives one page to each new checker and reads its
// state and the banner count. The bundle tests publish into host and listing, call Launch to
// restart the game and load the manifest, and then compare what was fetched with what is loaded.
// Publishing has to come before Launch for the manager to see it.
TEST_F(DataTest, ANewerVersionInTheStoreOpensTheBanner) {
  using enum MarketVersionChecker::VersionState;
  const std::string start = "Current Version</div><span class=a><div><span class=b>";
  const auto page = [&](const std::string& version) { return "<p>" + start + version + "</span></div></span></div>"; };
  // Some two million characters of openings that never lead to a version. The search has to give
  // up on them in reasonable time, and still find the genuine entry when one follows on the next
  // line.
  std::string falseStarts;
  while (falseStarts.size() < 2'000'000) falseStarts += start;
  // Each version is compared with the 1.2.3 set below. Parts compare as numbers, so 1.10.0 is
  // newer although it sorts earlier as text. Spaces inside are ignored, a fourth part does not
  // count, and a line break after the version keeps it from being recognised.
  const std::pair<std::string, MarketVersionChecker::VersionState> cases[] = {
      {page("1.10.0"), OldVersion},
      {page("1. 2. 4"), OldVersion},
      {page("1.2.3.7"), EqualMarketVersion},
      {page("1.1.9"), None},
      {page("Varies with device"), None},
      {page("9.0.0\n"), None},
      {falseStarts, None},
      {falseStarts + "\n" + page("2.0.0"), OldVersion},
  };
  OpenLobby();
  Wait(2);  // Past the game's own check.
  Platform::Current().settings.storePageHost = "https://store.example";
  GlobalSetting::ConfigData->AppVersion = "1.2.3";
  for (const auto& [body, state] : cases) {
    Http().intercept = [&](const HttpRequest&) { return HttpReply{.body = body}; };
    // The count keeps growing from case to case, so the difference is what tells whether this
    // checker opened a banner.
    const int banners = BannerManager::Instance()->OpenedBannerCount;
    auto* checker = Object::Create("Checker")->Add<MarketVersionChecker>();
    checker->Initialize();
    Game().Step();
    EXPECT_EQ(checker->CurrentVersionState, state) << body.substr(0, 100);
    EXPECT_EQ(BannerManager::Instance()->OpenedBannerCount - banners, state == OldVersion ? 1 : 0);
  }
}

class BundlesTest : public DataTest {
 protected:
  static constexpr const char* kManifest = "Android_V_5_5";

  void SetUp() override {
    options.settings.developmentAssetHost = "https://assets.example";
    Publish("episode", {"shared", "fonts"});
    // Episode and shared name each other, a cycle that loading has to get through without going
    // round for ever.
    Publish("shared", {"episode"});
    Publish("fonts", {});
  }

  static std::string Bundle(const std::string& asset, const std::string& bytes) {
    return json{{asset, ToBase64(bytes)}}.dump();
  }

  // The hash is taken from the published bytes, so a new text gives a new hash and an older cached
  // copy no longer matches. The manifest is rebuilt last because it must contain that hash, and it
  // is packed as a bundle itself.
  void Publish(const std::string& name, const std::vector<std::string>& dependencies, const std::string& text = "v1") {
    host[name] = Bundle("text", text);
    listing["bundles"][name] = {{"hash", Sha256Hex(host[name])}, {"dependencies", dependencies}};
    host[kManifest] = Bundle(BundleManifest::kAssetName, listing.dump());
  }

  void Launch(NetStatus status = NetStatus::NetVerified) {
    Restart();
    OpenLobby();
    Platform::Current().reachability.SetStatus(status);
    Http().intercept = [this](const HttpRequest& request) {
      const std::string folder = "https://assets.example/Publish/Trellway/AssetBundles/Android_V_5_5/";
      // The name is noted before the answer is chosen, so fetched also lists requests that end in
      // a 404. A URL outside the folder is kept whole and would stand out in a comparison.
      const std::string& name = fetched.emplace_back(NameIn(request.url, folder));
      return host.contains(name) ? HttpReply{.body = host.at(name)} : HttpReply{.status = 404, .body = "{}"};
    };
    manager = Object::Create("Bundles")->Add<BundleManager>();
    Run(manager->LoadManifest());
    // Drops the requests made up to here, the manifest's among them, so that tests see just the
    // bundles they ask for.
    fetched.clear();
  }

  static std::string NameIn(const std::string& url, const std::string& folder) {
    return url.starts_with(folder) ? url.substr(folder.size()) : url;
  }

  void Run(Routine routine) {
    const RoutineHandle running = manager->StartRoutine(std::move(routine));
    // A failed assertion here leaves Run but not the calling test, whose later checks still
    // execute.
    ASSERT_TRUE(Game().WaitUntil([&] { return !running.IsRunning(); }, 5));
  }

  // The returned reference turns false once the popup is destroyed, which is how the tests notice
  // that it has closed itself.
  static Ref<UIDownloadEpisode> OpenPopup() {
    auto* popup = Instantiate<UIDownloadEpisode>("UIDownloadEpisode", PopupManager::Instance()->ParentPopupGroup);
    popup->SetData(4, "episode", true);
    return popup;
  }

  json listing;
  // Bodies by their name below the asset folder, the manifest included. Taking an entry out makes
  // its download fail with a 404 while the manifest still lists it.
  std::map<std::string, std::string> host;
  std::vector<std::string> fetched;
  Ref<BundleManager> manager;
};

TEST_F(BundlesTest, ABundleComesAfterItsDependenciesAndOnceForEachHash) {
  Launch();
  Run(manager->LoadBundle("episode"));
  EXPECT_THAT(fetched, ElementsAre("shared", "fonts", "episode"));

  // Replaces one bundle of three. After the restart the other two come from the cache, which is
  // why fonts is the single fetch.
  Publish("fonts", {}, "v2");
  Launch();
  Run(manager->LoadBundle("episode"));
  EXPECT_THAT(fetched, ElementsAre("fonts"));

  Launch(NetStatus::Offline);
  Run(manager->LoadBundle("fonts"));
  ASSERT_TRUE(manager->IsBundleLoaded("fonts"));
  EXPECT_EQ(*manager->GetAssetFromBundle("fonts", "text"), "v2");
}

TEST_F(BundlesTest, AManifestWhoseNameLeavesTheCacheIsRefused) {
  // Joined to the cache folder, this name would point at a file outside it. One such entry refuses
  // the whole manifest, the well-formed bundles with it.
  Publish("../Option.txt", {});
  Launch();
  EXPECT_FALSE(manager->isReady());
}

TEST_F(BundlesTest, ThePopupOffersAnotherTryAndClosesItself) {
  auto withheld = host.extract("episode");
  Launch();
  const auto popup = OpenPopup();
  EXPECT_TRUE(Shows("Episode 4"));
  EXPECT_TRUE(Shows("Downloading the episode...")) << "the server sends no texts, so the game's own stand in";
  const int shown = popup->currentDownloadBundleIndex;
  // Sets the index by hand to check the text: index 1 shows as 2, the total is the episode with
  // its two dependencies, and 0.379 is cut to 37, not rounded up. The real index is put back so
  // that the running count goes on undisturbed.
  popup->currentDownloadBundleIndex = 1;
  popup->SetProgress(0.379F);
  EXPECT_EQ(popup->TextProgress->GetText(), "37 %(2/3)");
  popup->currentDownloadBundleIndex = shown;
  Wait(2);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shows("The download failed. Please try again."));
  // The shared bundle's own dependency on the episode counts too, as every dependency taken does.
  EXPECT_EQ(popup->TextProgress->GetText(), "0 %(4/3)");

  Game().Tap("ButtonRetry");
  Wait(2);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->TextProgress->GetText(), "0 %(6/3)") << "a retry goes on counting where the count stood";

  // With the body back in place, the third attempt succeeds and the popup goes away by itself.
  host.insert(std::move(withheld));
  Game().Tap("ButtonRetry");
  Wait(2);
  EXPECT_FALSE(popup);
  EXPECT_TRUE(manager->IsBundleLoaded("episode"));
}

TEST_F(BundlesTest, TheDownloadOutlivesACancelledPopup) {
  Launch();
  OpenPopup()->OnPressButtonCancel();
  Wait(1);
  EXPECT_TRUE(manager->IsBundleLoaded("episode"));
}

}  // namespace

}  // namespace trellway
