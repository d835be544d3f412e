// The tweeners that play when a popup opens and when it closes.
#pragma once

#include <vector>

#include "shell/widgets/ui_tweener.h"

namespace trellway {

class UITweenList : public Component {
 public:
  void Awake() override;

  void PlayTweenListOpen() const;
  void PlayTweenListClose() const;

  std::vector<Ref<UITweener>> m_listTweenOpen;
  std::vector<Ref<UITweener>> m_listTweenClose;
};

// Plays several lists as one.
class UITweenListPlayer : public Component {
 public:
  void PlayTweenListOpen() const;
  void PlayTweenListClose() const;

  std::vector<Ref<UITweenList>> arrUITweenList;
};

}  // namespace trellway
