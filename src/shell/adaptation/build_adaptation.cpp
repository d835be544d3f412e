/*
 * Makes its changes once, as each component starts: a sprite is swapped on iOS, and images are
 * disabled or objects shifted if the current title's code is in the component's list. An empty
 * list matches no title.
 */
#include "shell/adaptation/build_adaptation.h"

#include <algorithm>

#include "platform/settings.h"
#include "services/voskel_game_settings.h"

namespace trellway {
namespace {

bool ListsThisTitle(const std::vector<std::string>& titleCodes) {
  return std::ranges::count(titleCodes, VoskelGameSettings::LuCrossPromotionAppID()) > 0;
}

}  // namespace

void ChangeSpriteForIOS::Start() {
  if (GetSettings().platform == DevicePlatform::IOS && targetSpriteRenderer && changeSprite) {
    targetSpriteRenderer->sprite = changeSprite;
  }
}

void UIHider::Start() {
  if (!ListsThisTitle(voskelType)) return;
  for (const auto& image : hideTargetObj) image->SetEnabled(false);
}

void UIRepositioner::Start() {
  if (!ListsThisTitle(voskelType)) return;
  // The shift is relative: a target at (10, 20) with a diff of (0, -5) ends at (10, 15).
  for (const auto& [target, diff] : hideTargetObj) target->SetAnchoredPosition(target->AnchoredPosition() + diff);
}

}  // namespace trellway
