#include "data/market_version_checker.h"

#include <array>

#include "platform/http.h"
#include "services/global_setting.h"
#include "services/voskel_game_settings.h"
#include "shell/banners/banner_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

constexpr std::string_view kLabel = "Current Version</div><span";
constexpr std::string_view kInnerSpan = "><div><span";
constexpr std::string_view kClosing = "</span></div>";

// Group 1 of  Current Version</div><span[^>]*?><div><span[^>]*?>(.*?)</span></div>
// It is searched for by hand because the standard regular expressions overflow the stack on a long line.
std::optional<std::string> FindVersion(std::string_view page) {
  constexpr auto kNowhere = std::string_view::npos;
  std::size_t closing = 0;
  std::size_t lineEnd = 0;
  for (std::size_t label = page.find(kLabel); label != kNowhere; label = page.find(kLabel, label + 1)) {
    const std::size_t inner = page.find('>', label + kLabel.size());
    if (inner == kNowhere || !page.substr(inner).starts_with(kInnerSpan)) continue;
    const std::size_t tagEnd = page.find('>', inner + kInnerSpan.size());
    if (tagEnd == kNowhere) break;

    // Both are kept from one candidate to the next, so that no stretch of the page is searched twice.
    const std::size_t start = tagEnd + 1;
    if (closing < start) closing = page.find(kClosing, start);
    if (lineEnd < start) lineEnd = page.find('\n', start);
    if (closing < lineEnd) return ReplaceAll(page.substr(start, closing - start), " ", "");
  }
  return std::nullopt;
}

// Major, minor and patch; a part that is no number counts as 0.
std::optional<std::array<int, 3>> ParseVersion(std::string_view text) {
  const auto parts = Split(text, '.');
  if (parts.size() < 3) return std::nullopt;
  return std::array{ParseIntOrZero(parts[0]), ParseIntOrZero(parts[1]), ParseIntOrZero(parts[2])};
}

}  // namespace

void MarketVersionChecker::Initialize() {
  appBundleId = VoskelGameSettings::BundleName();
  currentVersion = GlobalSetting::ConfigData->AppVersion;
  const std::string url = ServiceUrl(GetSettings().storePageHost, "/store/apps/details?id=" + appBundleId);
  if (url.empty() || SceneControlManager::Instance()->CurrentSceneType == SceneType::MapTool) return;

  const auto onPage = [this](const HttpReply& page) {
    if (auto version = FindVersion(page.body)) versionReady(std::move(*version));
  };
  Http().Send(HttpRequest::Get(url), {this, onPage});
}

void MarketVersionChecker::versionReady(std::string version) {
  storeVersion = std::move(version);
  UpdateVersionState();
}

void MarketVersionChecker::UpdateVersionState() {
  CurrentVersionState = VersionState::None;
  const auto own = ParseVersion(currentVersion);
  const auto inStore = ParseVersion(storeVersion.value_or(""));
  if (!own || !inStore || *inStore < *own) return;
  CurrentVersionState = *inStore == *own ? VersionState::EqualMarketVersion : VersionState::OldVersion;
  if (CurrentVersionState == VersionState::OldVersion) BannerManager::Instance()->Open(BannerType::BannerUpdate);
}

}  // namespace trellway
