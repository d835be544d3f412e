/*
 * Rewrites the label from the player's balance on every LateUpdate, except while holdOnUpdateCoin
 * keeps the old figure on show.
 */
#include "shell/update_coin.h"

#include "data/player_data_manager.h"
#include "engine/ui/text.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {

void UpdateCoin::Awake() { text = Owner()->Get<Text>(); }

void UpdateCoin::LateUpdate() {
  if (!UIManager::holdOnUpdateCoin) text->SetText(Utils::GetCurrencyNumberString(PlayerDataManager::Instance()->Coin));
}

}  // namespace trellway
