/*
 * Runs the shared life of a booster button, from its look through arming to the spending of a
 * unit. Caching finds the button's parts, and the other methods rely on it. A press is meant to
 * pass CheckEnableBooster, which offers more when the stock is empty; UseBooster then raises the
 * frame rate and marks the HUD as busy. Either CancelBooster or CompleteUseBooster ends that
 * state, and only the latter takes a unit from the player's saved stock.
 */
#include "session/boosters/booster.h"

#include "board/moves/control_assistant.h"
#include "data/player_data_manager.h"
#include "engine/draw/particle_system.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "meta/shop/popup_in_game_item_store.h"
#include "platform/settings.h"
#include "services/analytics/app_event_manager.h"
#include "services/device/irv_manager.h"
#include "services/global_setting.h"
#include "session/boosters/in_game_ui_booster_using_guide.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr double kIconScale = 0.8;
constexpr double kHudGlowScale = 1.6;
// Multiplied by the screen's aspect in FitSelectEffect, unlike the HUD scale, which is used as it
// stands.
constexpr double kOtherGlowScale = 3;
constexpr Vec3 kCountBadgePlace{30, -21, 0};
constexpr double kSelectFailSeconds = 0.5;

// Each is offered until it has been bought once.
struct Bundle {
  BoosterType kind;
  BoosterPackType pack;
  PopupType popup;
};

// A kind without a row here, such as Shuffle, has no bundle and goes straight to the item store.
constexpr Bundle kBundles[] = {
    {BoosterType::CandyPack, BoosterPackType::CandyPack, PopupType::PopupBoosterPackCandyPack},
    {BoosterType::Hammer, BoosterPackType::Hammer, PopupType::PopupBoosterPackHammer},
    {BoosterType::HBomb, BoosterPackType::HBomb, PopupType::PopupBoosterPackHBomb},
    {BoosterType::VBomb, BoosterPackType::VBomb, PopupType::PopupBoosterPackVBomb},
};

// Any kind without a case of its own gets the hammer's icon, so a new booster needs a case here.
ServerItemIndex IconItemOf(BoosterType kind) {
  switch (kind) {
    case BoosterType::CandyPack:
      return ServerItemIndex::BoosterCandyPack;
    case BoosterType::Shuffle:
      return ServerItemIndex::BoosterShuffle;
    case BoosterType::HBomb:
      return ServerItemIndex::BoosterHBomb;
    case BoosterType::VBomb:
      return ServerItemIndex::BoosterVBomb;
    default:
      return ServerItemIndex::BoosterHammer;
  }
}

void Show(Image* image, const Sprite& sprite, double scale) {
  // Without a sprite the image keeps its present picture, size and scale.
  if (!sprite) return;
  image->sprite = sprite;
  image->SetNativeSize();
  image->Owner()->SetLocalScale(scale);
}

}  // namespace

// Must run before any method that touches the button's parts, and once the button has its parent,
// because the search for the guide starts from there. Apart from the guide, the parts whose
// components are fetched here must exist under these names.
void Booster::Caching() {
  const Object* button = Owner();
  buttonNumberObj = button->Find("Button_number");
  TextBoosterCount = button->Find("Button_number/Text")->Get<Text>();
  buttonBuy = button->Find("Button_buy");
  selectEffect = button->Find("Eff_Item_use");
  bgImage = button->Find("bg")->Get<Image>();
  itemImage = button->Find("Item")->Get<Image>();
  guide = FindGuide();
}

bool Booster::IsInHud() const { return Owner()->Parent()->GetLayer() == Layer("UIInGame"); }

InGameUIBoosterUsingGuide* Booster::FindGuide() const {
  const Object* bar = Owner()->Parent();
  const auto* layout = bar->Get<RowLayout>();
  if (!layout || !IsInHud()) return nullptr;
  // A horizontal bar has its guide two levels up under ItemGuide_top, any other bar one level up
  // under ItemGuide. Outside the HUD, or without a row layout, there is no guide, so users of the
  // result test for null.
  const Object* found = layout->axis == Axis::Horizontal ? bar->Parent()->Parent()->Find("ItemGuide_top")
                                                         : bar->Parent()->Find("ItemGuide");
  return found ? found->Get<InGameUIBoosterUsingGuide>() : nullptr;
}

// Both tags are switched off first, so the one returned is inactive too and the caller has to show
// it.
Object* Booster::TakePriceTag(std::string_view name) const {
  for (const char* each : {"Button_buy_bg", "PriceSetForPreBooster"}) {
    if (Object* tag = Owner()->Find(each)) tag->SetActive(false);
  }
  return Owner()->Find(name);
}

void Booster::ForceStart() {
  Caching();
  ShowItemIcon();
  // Hidden until UpdateTextBoosterCount finds the stock at zero.
  buttonBuy->SetActive(false);
  if (guide) {
    guide->RegistBoosterButton(Owner()->Get<Button>());
    guide->Owner()->SetActive(false);
  }
  FitSelectEffect();
  // Only buttons in the HUD listen for the shared cancel event; a button elsewhere has no armed
  // state on the board to undo.
  if (IsInHud()) UIManager::Instance()->eventCancelBooster.Add(this, [this] { CancelBooster(); });
  buttonNumberObj->SetLocalPosition(kCountBadgePlace);
  buttonNumberObj->Find("ImageYellow")->SetActive(true);
}

void Booster::ShowItemIcon() {
  Show(itemImage, UIManager::Instance()->GetServerRewardItemTypeSprite(IconItemOf(boosterType)), kIconScale);
  bgImage->SetEnabled(false);
}

void Booster::FitSelectEffect() {
  // The shorter side over the longer, so the result is the same in portrait and landscape.
  const double aspect = std::min(Screen::Width(), Screen::Height()) / std::max(Screen::Width(), Screen::Height());
  // Inactive children are included because parts of the effect may be switched off at this point
  // and would otherwise keep their old scale.
  for (const auto* particles : selectEffect->GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
    particles->Owner()->SetLocalScale(IsInHud() ? kHudGlowScale : kOtherGlowScale * aspect);
  }
  selectEffect->Find("Check")->SetActive(false);
}

void Booster::SetLockImage() { Show(itemImage, UIManager::Instance()->GetLockSprite(), 1); }

void Booster::Update() {
  // The Escape key cancels an armed booster only on Android or in a test play.
  const bool hasBackKey = GetSettings().IsAndroid() || GameMain::IsTestPlay();
  if (onSelect && hasBackKey && Input::Pressed(Key::Escape)) CancelBooster();
}

int Booster::Stock() const { return PlayerDataManager::Instance()->BoosterCount[boosterType]; }

bool Booster::IsLevelReady() { return GameMain::main->MayPlayerAct(); }

// Readiness is tested before the stock, so no offer pops up while the player may not act. A
// tutorial skips the readiness test but still needs a unit: with a stock of 0 it gets the offer
// and false like any other press.
bool Booster::CheckEnableBooster(bool isTutorial) const {
  if (!isTutorial && !IsLevelReady()) return false;
  if (Stock() > 0) return true;
  OfferMore();
  return false;
}

void Booster::OfferMore() const {
  auto* popups = PopupManager::Instance();
  // Offline comes first, then the bundle, then the store. A player without an HBomb sees the HBomb
  // pack until it has been bought, and from then on the item store.
  const Bundle* bundle = std::ranges::find(kBundles, boosterType, &Bundle::kind);
  if (IRVManager::IsOffline()) {
    popups->Open(PopupType::PopupConnectionLost);
  } else if (bundle != std::end(kBundles) && !PlayerDataManager::HasBoughtBoosterPack(bundle->pack)) {
    popups->Open(bundle->popup);
  } else {
    PopupInGameItemStore::OpenFor(boosterType);
  }
}

void Booster::UseBooster(bool isTutorial) {
  // Remembered because the use is reported later, in CompleteUseBooster, which is not told whether
  // it was a tutorial.
  mIsTutorial = isTutorial;
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  CPanelGameUI::Instance()->isPlayingBoosterItem = true;
  if (isTutorial) onSelect = false;
}

void Booster::CancelBooster() {
  // Undoes what UseBooster set, lets go of a chip that is still pressed, and takes down the glow
  // and the guide. No unit is spent; the counts are only drawn again.
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  CPanelGameUI::Instance()->isPlayingBoosterItem = false;
  ControlAssistant::main->ReleasePressedChip();
  onSelect = false;
  HideGuide();
  CPanelGameUI::Instance()->UpdateTextBoosterCount();
}

void Booster::ShowGuide() {
  selectEffect->SetActive(true);
  if (!guide) return;
  guide->Owner()->SetActive(true);
  guide->TurnOnOnlyOneBoosterUI(uiIndex);
}

void Booster::HideGuide() {
  selectEffect->SetActive(false);
  if (guide) guide->Owner()->SetActive(false);
}

void Booster::UpdateTextBoosterCount() {
  TextBoosterCount->SetText(std::to_string(Stock()));
  buttonBuy->SetActive(Stock() == 0);
}

void Booster::UpdatTextBoosterCountZero() { TextBoosterCount->SetText("0"); }

void Booster::CompleteUseBooster() {
  GameMain& game = *GameMain::main;
  game.IsGettingItem = true;
  game.IsUseBooster = true;
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  // The counter is indexed by the enum's value, so only kinds up to Shuffle are counted. The order
  // of BoosterType therefore matters here, and at would throw on an index outside the container.
  if (boosterType <= BoosterType::Shuffle) ++game.UsedBoosterCount.at(static_cast<std::size_t>(boosterType));
  AppEventManager::m_TempBox->listUsedBoosterOrder.push_back(boosterType);
  CPanelGameUI::Instance()->isPlayingBoosterItem = false;

  auto* player = PlayerDataManager::Instance();
  // Held at zero, so a use with an empty stock cannot store a negative count. The new count is
  // saved before the text is refreshed and the events are sent.
  player->BoosterCount[boosterType] = std::max(0, Stock() - 1);
  player->SaveBoosterData();
  UpdateTextBoosterCount();
  game.EventCounter();

  const MapData& level = *MapData::main;
  auto* analytics = AppEventManager::Instance();
  const int price = PopupInGameItemStore::Get1BoosterPrice(boosterType);
  // Stock is read after the unit was taken, so a player who had 3 is reported with 2.
  analytics->SendAppEventInGameItemUsed(level.gid, price, Stock(), boosterType, level.moveCount, game.MoveCount(),
                                        game.countOfEachTargetCount);
  // A tutorial use sends this event in addition to the ordinary one, not in its place.
  if (mIsTutorial) {
    analytics->SendAppEventFreeInGameItemUsed(level.gid, Stock(), boosterType, level.moveCount, game.MoveCount(),
                                              game.countOfEachTargetCount);
  }
}

Routine Booster::EffectSelectFail(Vec2 targetPos) const {
  // Held as a Ref because the mark hangs under the game's object and may be destroyed with it
  // during the wait. After the wait only the mark is touched, not the booster.
  const Ref<Object> mark = Instantiate(selectFail, GameMain::main->Owner());
  mark->SetPosition(Vec3{targetPos, 0});
  co_await Seconds(kSelectFailSeconds);
  Destroy(mark);
}

}  // namespace trellway
