// The small pieces that shops and packs show their offers with.
#pragma once

#include "data/server_item_index.h"
#include "engine/scene/ref.h"

namespace trellway {

class Image;
class Text;

// An item's icon with its amount, as in "x3". A template may leave it out.
struct RewardView {
  void Show(const RewardItemData& reward) const;

  Ref<Image> icon;
  Ref<Text> amount;
};

// Fades a popup's own backdrop, if it has one, from clear to half black.
void DarkenBackdrop(Image* backdrop);

}  // namespace trellway
