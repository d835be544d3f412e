/*
 * Builds the widgets of the coin shop, the booster store and the bundle cards, and registers a
 * builder for each popup. A builder adds a behaviour component to the popup's root, lays out the
 * dialog under it, and hands the component pointers to the texts and objects it just made. Labels
 * whose words depend on data are created empty here. Button clicks go the other way, into methods
 * of the same component through captured pointers.
 */
#include "templates/shop/shop_templates.h"

#include <fmt/format.h>

#include "meta/shop/items_shop_coin_package.h"
#include "meta/shop/popup_in_game_item_store.h"
#include "meta/shop/popup_shop_coin.h"
#include "templates/kit/dialog.h"
#include "templates/kit/motion.h"
#include "templates/templates.h"

namespace trellway {
namespace {

using kit::Call;
using kit::Clicking;
using kit::Hue;

constexpr double kRowWidth = 570;
constexpr Vec2 kRowSize{kRowWidth, 108};
constexpr Vec2 kPilePlace{-215, 2};
constexpr Vec2 kBuyPlace{174, 0};
constexpr theme::TextLook kAmount = theme::kGoldNumber.Sized(46);

Sprite CoinPile(std::size_t size) { return Sprite(fmt::format("coins_{}", size)); }

// The picture that does that many coins justice.
Sprite PileFor(int coins) {
  // The result is the number of thresholds that are not above `coins`: 250 passes 0, 100 and 200,
  // so it gets coins_3, and 1000 or more gets coins_5. The list must stay sorted for the search to
  // work.
  constexpr int kLeastCoins[] = {0, 100, 200, 500, 1000};
  return CoinPile(static_cast<std::size_t>(std::ranges::upper_bound(kLeastCoins, coins) - std::begin(kLeastCoins)));
}

// Names the object that owns the text, and returns the text so that the call can wrap its
// creation.
Text* Named(Text* text, std::string name) {
  text->Owner()->SetName(std::move(name));
  return text;
}

// ---- The coin shop

void AddRateBadge(Object* row) {
  // The seal is built under this object and not directly on the row, so the animation moves the
  // badge alone.
  Object* tween = row->AddChild("Tween", {18, 2});
  kit::Breathe(tween, 1.06, 1.4);
  Text* rate = Named(kit::Seal(tween, "", {}, 96), "Text_RatePercent");
  rate->Owner()->SetAnchoredPosition({0, 11});
  kit::Label(kit::Holder(rate), "more", {0, -13}, theme::kOutlined.Sized(19), 62);
  kit::Holder(rate)->SetName("GroupRateMore");
}

// `index` counts from 0, while the names and pictures count from 1: index 0 gives CoinPack1 with
// coins_1, and its button reports 0. Only the row is returned, so the names are what tells its
// texts apart.
Object* AddCoinRow(PopupShopCoin* shop, Object* list, std::size_t index) {
  Object* row = kit::Card(list, {}, kRowSize);
  row->SetName(fmt::format("CoinPack{}", index + 1));
  kit::Picture(row, CoinPile(index + 1), kPilePlace, 104);
  // Both kinds of row have a Text_Price2: struck through beside the larger Text_X2 in the double
  // shop, and plain with a rate badge in the other.
  if (shop->coinShopType == CoinShopType::DoubleCoin) {
    Named(AddCrossedOut(row, {-115, 0}, 76), "Text_Price2");
    Named(kit::Label(row, "", {2, 2}, kAmount.Sized(52), 140), "Text_X2");
  } else {
    Named(kit::Label(row, "", {-95, 2}, kAmount, 124), "Text_Price2");
    AddRateBadge(row);
  }
  kit::PrimaryButton(row, "Button_Buy", "", kBuyPlace, Clicking([shop, index] { shop->OnPressPurchaseButton(index); }),
                     theme::kSmallButtonSize);
  return row;
}

// Returns its button.
Button* AddVideoRow(Object* list, std::string buttonName, std::string caption) {
  Object* row = kit::Plate(list, Sprite("card_gold"), {}, kRowSize)->Owner();
  kit::Picture(row, Sprite("coin"), kPilePlace, 70);
  kit::Label(row, std::to_string(PopupShopCoin::kCoinsForVideo), {-148, 2}, kAmount);
  kit::Label(row, std::move(caption), {-22, 2}, theme::kBody.Sized(28), 186);
  // The button gets an empty action because the caller adds the click later, once the row exists
  // to carry the component that handles it.
  return kit::IconTextButton(row, std::move(buttonName), Sprite("video_ad"), "Free", kBuyPlace, {}, Hue::Orange,
                             theme::kSmallButtonSize);
}

void AddVideoRows(PopupShopCoin* shop, Object* list) {
  Button* daily = AddVideoRow(list, "ButtonDailyFreeCoin", "Daily gift");
  daily->onClick.Add(shop, Clicking(Call(shop, &PopupShopCoin::OnPressDailyFreeCoin)));
  // The button's parent is the row, so the shop holds the whole row and not just its button.
  shop->ObjDailyFreeCoin = daily->Owner()->Parent();

  Button* video = AddVideoRow(list, "ButtonAdCoin", "Video gift");
  // This row has a component of its own, which takes the click in place of the shop.
  auto* item = video->Owner()->Parent()->Add<CoinShopAdCoinItem>();
  video->onClick.Add(item, Clicking(Call(item, &CoinShopAdCoinItem::OnRewardADButtonEvent)));
}

// It fills the screen between the coin bar and the ad banner.
void BuildCoinShop(Object* root, CoinShopType type) {
  const bool isDouble = type == CoinShopType::DoubleCoin;
  auto* shop = root->Add<PopupShopCoin>();
  // AddCoinRow reads the type from the shop, so it must be set before the rows are built.
  shop->coinShopType = type;
  kit::Dialog dialog(shop, isDouble ? "Double coins!" : "Coin shop", 1020,
                     {.width = 660, .position = {0, -45}, .hue = isDouble ? Hue::Orange : Hue::Purple});
  // The widths nest: rows of 570 in a list of 580, in a well of 594, in a dialog of 660. A wider
  // row needs all of them to grow.
  Object* well = kit::Inset(dialog.panel, {0, -18}, {kRowWidth + 24, 904});
  Object* list = kit::ScrollList(well, "ShopList", {}, {kRowWidth + 10, 884}, 6)->content;

  if (!isDouble) AddVideoRows(shop, list);
  // Rows are added in index order, so listItem[i] is the row whose button reports i.
  for (std::size_t i = 0; i < PopupShopCoin::kCoinPackCount; ++i)
    shop->listItem.emplace_back(AddCoinRow(shop, list, i));
  // One card for each bundle in the table, in the table's order, each shaped by its own data.
  for (const ShopCoinPackageData& bundle : PopupShopCoin::shopCoinPackageData) {
    shop->shopCoinPackageBehavior.emplace_back(AddBundleView(list, bundle, {}, kRowWidth));
  }
}

// ---- The booster store

void BuildBoosterOffer(Object* root) {
  constexpr Vec2 kSize{530, 118};
  auto* item = root->SetSize(kSize)->Add<ItemsInGameStore>();
  kit::Card(root, {}, kSize);
  item->ImageBoosterIcon = kit::Picture(root, {}, {-195, 0}, 92);
  kit::Label(root, "x", {-130, -4}, theme::kOutlined);
  // Left-aligned, so that the digits start next to the "x" however many there are: the box is 68
  // wide around -82, so it begins at -116.
  item->TextCount = Named(kit::Label(root, "", {-82, 2}, theme::kNumber.Sized(50), 68, Align::Left), "TextCount");
  item->TextDiscount = kit::Seal(root, "", {6, 2}, 96);
  item->TextCost = kit::Caption(
      kit::PriceButton(root, "ButtonBuy", "", {154, 0}, Clicking(Call(item, &ItemsInGameStore::OnPressBuyItem))));
  // The order sets the index in ObjsMark: 0 is "Best", 1 is "Hot". Both flags sit on the same spot
  // and would overlap if shown together.
  for (const auto& [word, hue] : {std::pair{"Best", Hue::Purple}, std::pair{"Hot", Hue::Red}}) {
    Object* flag = kit::Holder(kit::Tag(root, word, {-232, 44}, hue, 110));
    flag->SetLocalScale(0.8);
    flag->SetLocalRotation(12);
    item->ObjsMark.emplace_back(flag);
  }
}

void BuildBoosterStore(Object* root) {
  auto* store = root->Add<PopupInGameItemStore>();
  kit::Dialog dialog(store, "", 750, {.hue = Hue::Blue});
  store->TextTitle = dialog.title;
  store->TextDesc = kit::Paragraph(dialog.panel, "", {0, 250}, {520, 96});
  store->listRoot = dialog.PopIn(kit::Column(dialog.panel, {0, -72}, 12));
  // No offer is built here. The store gets an empty column as its list root, and a name with a
  // builder to make offers from.
  store->ObjBaseItem = {"Offer", BuildBoosterOffer};
}

}  // namespace

// The example decides the shape only: the picture, whether the coin text is enabled, and the
// number of item slots. Name, price and amounts stay empty, and the view gets pointers to them.
ItemsShopCoinPackage* AddBundleView(Object* parent, const ShopCoinPackageData& example, const Vec2& position,
                                    double width) {
  constexpr double kPileWidth = 150;
  constexpr double kLargestItem = 72;
  // The pile has a column of 150 at the left, and the rest lies between `left` and `right`. For a
  // width of 570 these are -135 and 269, with the pile centred at -206.
  const double left = -width / 2 + kPileWidth;
  const double right = width / 2 - 16;
  const double pileX = left - kPileWidth / 2 + 4;

  Object* card = kit::Plate(parent, Sprite("card_gold"), position, {width, 210})->Owner();
  card->SetName(example.name);
  card->Get<Image>()->takesPointer = true;
  auto* view = card->Add<ItemsShopCoinPackage>();

  // Without coins the card shows a gift, set lower because no number stands beneath it. The coin
  // text is still created, only disabled, so the view's pointer is set either way.
  const bool hasCoins = example.coinValue > 0;
  kit::Picture(card, hasCoins ? PileFor(example.coinValue) : Sprite("gift_pink"), {pileX, hasCoins ? 26 : 4}, 122);
  view->TextRewardCoin = kit::Label(card, "", {pileX, -56}, kAmount, 124);
  view->TextRewardCoin->SetEnabled(hasCoins);
  view->CoinEffectOffset = {0, 80};

  // The name gets what the button leaves free, less a gap of 8. Labels are placed by their centre,
  // hence the half width added to `left`.
  const double nameWidth = right - theme::kSmallButtonSize.x - 8 - left;
  view->TextName = kit::Label(card, "", {left + nameWidth / 2, 54}, theme::kHeading.Sized(32), nameWidth);
  view->TextPrice = kit::Caption(
      kit::PrimaryButton(card, "ButtonBuyBundle", "", {right - theme::kSmallButtonSize.x / 2, 52},
                         Clicking(Call(view, &ItemsShopCoinPackage::OnPressPurchaseButton)), theme::kSmallButtonSize));

  // The items share the span evenly, each centred in its step. At a width of 570 the span is 404:
  // three items get steps of about 135 and keep the full 72, while six get about 67 and shrink to
  // about 65. With no items the step is infinite, but the loop that uses it doesn't run.
  const double step = (right - left) / static_cast<double>(example.listRewardItemDatas.size());
  for (std::size_t i = 0; i < example.listRewardItemDatas.size(); ++i) {
    const double x = left + step * (static_cast<double>(i) + 0.5);
    const kit::Item item = kit::ItemWithAmount(card, {}, "", {x, -34}, std::min(step - 2, kLargestItem));
    // Slot i belongs to reward i of the example, so a bundle shown in this card must list its
    // rewards to match.
    view->rewardViews.push_back({item.icon, item.amount});
  }
  return view;
}

ItemsShopCoinPackage* AddOneOffBundleView(Object* parent, const ShopCoinPackageData& example, const Vec2& position,
                                          double width) {
  ItemsShopCoinPackage* view = AddBundleView(parent, example, position, width);
  // The price is the caption of the buy button, so its holder is the object with the Button.
  // Setting ButtonPurchase is all that sets this view apart from a plain one.
  view->ButtonPurchase = kit::Holder(view->TextPrice)->Get<Button>();
  return view;
}

Text* AddCrossedOut(Object* parent, const Vec2& position, double width) {
  Text* number = kit::Label(parent, "", position, theme::kBody.Sized(34).Tinted(theme::kSoftInk), width);
  // The stroke is as wide as the label's box, not as the digits in it. It is a sibling of the
  // returned text, so moving that text alone leaves the stroke behind.
  kit::Plate(parent, {}, position, {width, 4}, theme::kAlert)->Owner()->SetLocalRotation(8);
  return number;
}

// Both coin shops share one builder and differ only in the type the lambda passes, since a
// registered builder takes just the root.
void RegisterShopTemplates() {
  kit::RegisterPopup(PopupType::PopupShopCoin, [](Object* root) { BuildCoinShop(root, CoinShopType::Regular); });
  kit::RegisterPopup(PopupType::PopupCoinDoubleShop,
                     [](Object* root) { BuildCoinShop(root, CoinShopType::DoubleCoin); });
  kit::RegisterPopup(PopupType::PopupInGameItemStore, BuildBoosterStore);
  RegisterPackPopups();
}

}  // namespace trellway
