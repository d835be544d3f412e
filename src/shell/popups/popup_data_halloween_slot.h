// Tells the Halloween slot machine how it was reached.
#pragma once

#include "services/analytics/vocabulary.h"
#include "shell/popups/popup.h"

namespace trellway {

struct PopupDataHalloweenSlot : IPopupData {
  trellway::eHalloweenSlotAccessed eHalloweenSlotAccessed = trellway::eHalloweenSlotAccessed::AUTOMATIC;
};

}  // namespace trellway
