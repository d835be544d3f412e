/*
 * Fills reward icons and amounts, and fades in popup backdrops.
 */
#include "meta/store/offer_widgets.h"

#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_manager.h"

namespace trellway {

void RewardView::Show(const RewardItemData& reward) const {
  if (icon) icon->sprite = UIManager::Instance()->GetServerRewardItemTypeSprite(reward.item_index);
  if (amount) amount->SetText(fmt::format("x{}", reward.value));
}

void DarkenBackdrop(Image* backdrop) {
  constexpr double kAlpha = 0.5;
  constexpr double kSeconds = 0.5;

  if (!backdrop) return;
  backdrop->Owner()->SetActive(true);
  // The alpha starts from 0 on each call, so a backdrop that is shown again fades in anew instead
  // of staying at half black.
  backdrop->color = kBlack.WithAlpha(0);
  Tween::Fade(backdrop, kAlpha, kSeconds);
}

}  // namespace trellway
