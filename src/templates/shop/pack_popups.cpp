/*
 * Builds the popups that sell packs: the starter pack, booster packs, period packs and event
 * sales. PackDialog lays out what they share and wires the buy button to the popup, and the
 * builders then fill the tray and add a seal or an old price where they want one. Many texts start
 * out empty, with pointers to them stored in the popup, which fills them in. RegisterPackPopups
 * ties the builders to their popup types, using a table for the booster packs.
 */
#include "meta/packs/popup_booster_pack.h"
#include "meta/packs/popup_event_sale.h"
#include "meta/packs/popup_period_event_pack.h"
#include "meta/packs/popup_starter_pack.h"
#include "templates/kit/dialog.h"
#include "templates/kit/motion.h"
#include "templates/shop/shop_templates.h"

namespace trellway {
namespace {

using kit::Hue;

struct PackLook {
  // Empty for the saint sale, whose popup is given the text to fill in.
  const char* title;
  const char* picture;
  Hue hue;
};

// What every pack shows: its picture, a tray for its contents, and the buy button.
class PackDialog : public kit::Dialog {
 public:
  // The buy button starts without a caption, and the popup gets its text as textRatedPrice. The
  // dialog is only a helper for building: the objects it makes belong to the tree and outlive it.
  PackDialog(PopupPack* pack, const PackLook& look) : Dialog(pack, look.title, 760, {.hue = look.hue}) {
    Object* stage = PopIn(panel->AddChild("Stage", {0, 150}));
    kit::Rays(stage, {}, 400);
    kit::Bob(kit::Picture(stage, Sprite(look.picture))->Owner(), 8, 1.6);
    tray = kit::Inset(panel, {0, -98}, {530, 160});
    buyButton = PopInButton(
        kit::PrimaryButton(panel, "ButtonBuy", "", Footer(), kit::Call(pack, &PopupPack::OnPressButtonBuy)));
    pack->textRatedPrice = kit::Caption(buyButton);
  }

  Object* AddShelf() { return PopIn(kit::Row(tray, {0, 8}, 10)); }
  Text* AddSeal() {
    Text* seal = kit::Seal(panel, "", {205, 225});
    PopIn(kit::Holder(seal), 0.25);
    return seal;
  }
  // The button makes room for it.
  Text* AddOldPrice() {
    buyButton->Owner()->SetAnchoredPosition(Footer(95));
    return AddCrossedOut(panel, Footer(-160), 140);
  }

  Object* tray;

 private:
  Button* buyButton;
};

// Leaves the icon and the amount blank and returns pointers to them, for Show or the popup to fill
// in.
RewardView AddReward(Object* shelf, double side = 90) {
  const kit::Item item = kit::ItemWithAmount(shelf, {}, "", {}, side);
  return {item.icon, item.amount};
}

void BuildStarterPack(Object* root) {
  auto* pack = root->Add<PopupStarterPack>();
  PackDialog dialog(pack, {"Starter Pack", "pack_starter", Hue::Pink});
  Object* shelf = dialog.AddShelf();
  // Makes one view for each entry of kContents, so a change there needs none here.
  while (pack->rewardViews.size() < std::size(PopupStarterPack::kContents))
    pack->rewardViews.push_back(AddReward(shelf));
  pack->textOldPrice = dialog.AddOldPrice();
}

// ---- Booster packs

struct BoosterPack {
  PopupType popup;
  BoosterPackType type;
  PackLook look;
  // 0 for a pack of coins alone.
  int boosters;
  int coins;
};

constexpr PackLook kBoosterLook{"Booster Offer", "pack_boosters", Hue::Blue};
constexpr PackLook kChristmasLook{"Christmas Pack", "pack_christmas", Hue::Green};
constexpr PackLook kValentineLook{"Valentine Pack", "pack_valentine", Hue::Pink};

constexpr BoosterPack kBoosterPacks[] = {
    {PopupType::PopupBoosterPackCandyPack, BoosterPackType::CandyPack, kBoosterLook, 4, 40},
    {PopupType::PopupBoosterPackCandyPack2, BoosterPackType::CandyPack2, kBoosterLook, 4, 40},
    {PopupType::PopupBoosterPackHammer, BoosterPackType::Hammer, kBoosterLook, 5, 20},
    {PopupType::PopupBoosterPackHBomb, BoosterPackType::HBomb, kBoosterLook, 5, 20},
    {PopupType::PopupBoosterPackVBomb, BoosterPackType::VBomb, kBoosterLook, 5, 20},
    {PopupType::PopupBoosterChristmasPack1, BoosterPackType::ChristmasPack_1, kChristmasLook, 0, 300},
    {PopupType::PopupBoosterChristmasPack2, BoosterPackType::ChristmasPack_2, kChristmasLook, 0, 500},
    {PopupType::PopupBoosterValentinePack1, BoosterPackType::ValentinePack_1, kValentineLook, 0, 300},
    {PopupType::PopupBoosterValentinePack2, BoosterPackType::ValentinePack_2, kValentineLook, 0, 500},
};

void BuildBoosterPack(Object* root, const BoosterPack& design) {
  constexpr double kItemSide = 112;
  auto* pack = root->Add<PopupBoosterPack>();
  pack->boosterPackType = design.type;
  pack->rewardBoosterCount = design.boosters;
  pack->rewardCoinCount = design.coins;

  // The dialog is a temporary and ends with this statement, while the shelf stays in the object
  // tree.
  Object* shelf = PackDialog(pack, design.look).AddShelf();
  // Without boosters, boosterView keeps its default and the plus sign is left out too.
  if (design.boosters > 0) {
    pack->boosterView = AddReward(shelf, kItemSide);
    kit::Label(shelf, "+", {}, theme::kNumber, 70);
  }
  pack->coinView = AddReward(shelf, kItemSide);
}

// ---- Period packs

void BuildPeriodPack(Object* root, PeriodEvent period, const PackLook& look) {
  using enum ServerItemIndex;
  auto* pack = root->Add<PopupPeriodEventPack>();
  pack->periodEventType = period;
  pack->discountRate = 65;
  pack->rewardCoinCount = 80;
  pack->rewardBoosters = {{BoosterHammer, 2}, {BoosterCandyPack, 2}, {BoosterHBomb, 2}, {BoosterVBomb, 2}};

  PackDialog dialog(pack, look);
  Object* shelf = dialog.AddShelf();
  // The coins come first, then as many views as rewardBoosters has entries, so that list must be
  // filled before this. Five rewards of 90 with four gaps of 10 take 490 of the tray's 530.
  pack->coinView = AddReward(shelf);
  while (pack->boosterViews.size() < pack->rewardBoosters.size()) pack->boosterViews.push_back(AddReward(shelf));
  pack->TextDiscountRate = dialog.AddSeal();

  Object* clock = kit::DarkInset(dialog.panel, {0, 8}, {270, 56});
  kit::Picture(clock, Sprite("timer"), {-116, 2});
  pack->TextRemainTime = kit::Label(clock, "", {20, 0}, theme::kOutlined.Sized(28), 190);
}

// ---- Event sales

// The coins have a place of their own, which both variants share.
Object* AddSaleBoosters(Object* shelf, bool isPayUser) {
  Object* boosters = kit::Row(shelf, {55, 0}, isPayUser ? 8 : 30);
  for (const RewardItemData& item : PopupEventSale::Contents(isPayUser)) {
    // Filled in at once, because the variant alone decides the contents, and the views are not
    // kept for later.
    if (item.item_index != ServerItemIndex::Coin) AddReward(boosters).Show(item);
  }
  return boosters;
}

// Builds both variants in the same place and leaves the choice to the popup, which gets them as
// objPay and objNonPay. Returns the title for a caller that has to store it.
Text* BuildSale(PopupEventSale* sale, const PackLook& look) {
  PackDialog dialog(sale, look);
  Object* shelf = dialog.PopIn(dialog.tray->AddChild("Contents", {0, 8}));
  // With a side of 90 the coins span -243 to -153, left of the booster rows, which are centred on
  // 55.
  const kit::Item coins = kit::ItemWithAmount(shelf, Sprite("coins_2"), "", {-198, 0}, 90);
  sale->rectIconCoin = coins.root;
  sale->textRewardCoin = coins.amount;
  sale->objPay = AddSaleBoosters(shelf, /*isPayUser=*/true);
  sale->objNonPay = AddSaleBoosters(shelf, /*isPayUser=*/false);
  sale->textsaleOff = dialog.AddSeal();
  sale->textOrigionPrice = dialog.AddOldPrice();
  return dialog.title;
}

void BuildHalloweenSale(Object* root) {
  BuildSale(root->Add<PopupSlotSale>(), {"Halloween Sale", "pack_halloween", Hue::Orange});
}

void BuildSaintSale(Object* root) {
  auto* sale = root->Add<PopupSaintSale>();
  sale->textTitle = BuildSale(sale, {"", "pack_saint", Hue::Green});
}

}  // namespace

void RegisterPackPopups() {
  kit::RegisterPopup(PopupType::PopupStarterPack, BuildStarterPack);
  for (const BoosterPack& design : kBoosterPacks) {
    // Keeps a reference to the table's entry, which lasts for the whole run. A copy made by the
    // loop would be gone when the popup is built.
    kit::RegisterPopup(design.popup, [&design](Object* root) { BuildBoosterPack(root, design); });
  }
  kit::RegisterPopup(PopupType::PopupPeriodEventChristmasPack,
                     [](Object* root) { BuildPeriodPack(root, PeriodEvent::Christmas, kChristmasLook); });
  kit::RegisterPopup(PopupType::PopupPeriodEventValentinePack,
                     [](Object* root) { BuildPeriodPack(root, PeriodEvent::Valentine, kValentineLook); });
  kit::RegisterPopup(PopupType::PopupSlotSale, BuildHalloweenSale);
  kit::RegisterPopup(PopupType::PopupSaintSale, BuildSaintSale);
}

}  // namespace trellway
