// Shows the download of an episode's bundle, offers another try when it fails, and closes itself when it is done.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace trellway {

class Image;
class Text;

class UIDownloadEpisode : public Component {
 public:
  // Starts the download. A BundleManager must be there.
  void SetData(int episodeNo, std::string bundleName, bool enableCloseButton);
  // From 0 to 1, of the file that is coming in.
  void SetProgress(float value);
  void OnPressButtonCancel();
  void OnPressButtonRetry();

  std::string downloadBundleName;
  int totalDependencyFileCount = 1;
  int currentDownloadBundleIndex = 0;
  bool isDone = false;
  bool isCancel = false;

  // ---- Set by the template
  Ref<Text> TextEpisodeNo;
  Ref<Text> TextProgress;
  Ref<Text> TextMessage;
  Ref<Image> ImageEpisodeIcon;
  Ref<Object> ObjCloseButton;
  Ref<Object> ObjRetryButton;

 private:
  void StartDownload();
  Routine Download();
  void Detach() const;
};

}  // namespace trellway
