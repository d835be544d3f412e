/*
 * Runs a small window over one bundle download. SetData fills in the title and the file count and
 * starts the Download routine, which waits for BundleManager and then either offers the retry
 * button or sets isDone and destroys the window. BundleManager holds a plain pointer to this
 * window meanwhile, so Detach runs before the window goes.
 */
#include "data/resources/ui_download_episode.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/localizing_string_manager.h"
#include "data/resources/bundle_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr double kShownCompleteSeconds = 1;
constexpr double kClosingSeconds = 0.5;
constexpr float kPercent = 100;

// The server's language table is never filled in this build, so the game's own sheet holds the same keys.
void ShowMessage(Text* text, std::string_view key) {
  const std::string fromServer = ServerDataTable::Instance()->GetLangValue(key);
  text->SetText(fromServer.empty() ? LocalizingStringManager::GetLangValue(key) : fromServer);
}

}  // namespace

void UIDownloadEpisode::SetData(int episodeNo, std::string bundleName, bool enableCloseButton) {
  downloadBundleName = std::move(bundleName);
  const std::string title = ServerDataTable::Instance()->GetLangValue(fmt::format("EPISODE_NAME_{}", episodeNo));
  TextEpisodeNo->SetText(title.empty() ? fmt::format("Episode {}", episodeNo) : title);
  // Without a manifest the count stays at 1 and SetProgress leaves it out. With three dependencies
  // it becomes 4, and the first text reads "0 %(1/4)" while currentDownloadBundleIndex is 0. This
  // has to come before StartDownload, which shows the progress at once.
  if (const auto& manifest = BundleManager::instance->Manifest()) {
    totalDependencyFileCount = 1 + static_cast<int>(manifest->DependenciesOf(downloadBundleName).size());
  }
  ObjCloseButton->SetActive(enableCloseButton);
  UIManager::Instance()->HideLoading();
  StartDownload();
}

void UIDownloadEpisode::StartDownload() {
  ObjRetryButton->SetActive(false);
  SetProgress(0);
  ShowMessage(TextMessage, "Popup_ResoureceDown_Des1");
  StartRoutine(Download());
}

Routine UIDownloadEpisode::Download() {
  BundleManager::instance->uiDownloadEpsiode = this;
  co_await BundleManager::instance->LoadBundle(downloadBundleName);
  if (!BundleManager::instance->IsBundleLoaded(downloadBundleName)) {
    ObjRetryButton->SetActive(true);
    ShowMessage(TextMessage, "Popup_ResoureceDown_Des2");
    co_return;
  }
  Detach();
  SetProgress(1);
  co_await Seconds(kShownCompleteSeconds);
  // Turns true half a second before the window is destroyed, so code that polls it still has an
  // object to read.
  isDone = true;
  co_await Seconds(kClosingSeconds);
  Destroy(Owner());
}

void UIDownloadEpisode::SetProgress(float value) {
  // The cast cuts the fraction off: 0.999 shows as 99.
  std::string progress = fmt::format("{} %", static_cast<int>(value * kPercent));
  if (totalDependencyFileCount > 1) {
    // A retry goes on counting from where the count stood, and dependencies already loaded count again.
    progress += fmt::format("({}/{})", currentDownloadBundleIndex + 1, totalDependencyFileCount);
  }
  TextProgress->SetText(std::move(progress));
  ImageEpisodeIcon->fillAmount = value;
}

void UIDownloadEpisode::OnPressButtonCancel() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // The waiting Download has to stop first, or it could resume on a window that is being
  // destroyed.
  StopAllRoutines();
  Detach();
  isCancel = true;
  isDone = true;
  Destroy(Owner());
}

void UIDownloadEpisode::OnPressButtonRetry() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  StopAllRoutines();
  StartDownload();
}

void UIDownloadEpisode::Detach() const {
  // Clears the pointer only while it is this window's own, so a window that registered later stays
  // registered.
  if (BundleManager::instance->uiDownloadEpsiode == this) BundleManager::instance->uiDownloadEpsiode = nullptr;
}

}  // namespace trellway
