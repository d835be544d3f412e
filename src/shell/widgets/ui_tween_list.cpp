#include "shell/widgets/ui_tween_list.h"

#include <algorithm>

namespace trellway {
namespace {

void Rewind(const std::vector<Ref<UITweener>>& tweeners, bool thenPlay) {
  for (const auto& tweener : tweeners) {
    tweener->ResetToBeginning();
    tweener->SetEnabled(thenPlay);
  }
}

}  // namespace

void UITweenList::Awake() {
  // Latest first, so that of two tweeners on one object the earlier one decides how it begins.
  for (auto* list : {&m_listTweenOpen, &m_listTweenClose}) {
    std::ranges::stable_sort(*list, std::greater(), [](const auto& tweener) { return tweener->delay; });
    Rewind(*list, /*thenPlay=*/false);
  }
}

void UITweenList::PlayTweenListOpen() const { Rewind(m_listTweenOpen, /*thenPlay=*/true); }

void UITweenList::PlayTweenListClose() const { Rewind(m_listTweenClose, /*thenPlay=*/true); }

void UITweenListPlayer::PlayTweenListOpen() const {
  for (const auto& list : arrUITweenList) list->PlayTweenListOpen();
}

void UITweenListPlayer::PlayTweenListClose() const {
  for (const auto& list : arrUITweenList) list->PlayTweenListClose();
}

}  // namespace trellway
