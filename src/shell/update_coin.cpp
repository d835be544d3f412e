#include "shell/update_coin.h"

#include "engine/ui/text.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {

void UpdateCoin::Awake() { text = Owner()->Get<Text>(); }

void UpdateCoin::LateUpdate() {
  // WIRE(data): PlayerDataManager's Coin in place of the 0.
  if (!UIManager::holdOnUpdateCoin) text->SetText(Utils::GetCurrencyNumberString(0));
}

}  // namespace trellway
