// The daily wheel and the three season wheels.
#include "meta/events/popup_daily_spin_reward.h"
#include "meta/events/popup_season_spin_event.h"
#include "templates/events/event_templates.h"

namespace trellway {
namespace {

using kit::Call;
using kit::Hue;

// What sets one season's wheel apart. The title is what the player reads, while eventName is
// handed to the popup as its key, so the two may differ, as they do for Valentine.
struct SeasonLook {
  PopupType type;
  const char* eventName;
  const char* title;
  const char* wheel;
  Hue hue;
};

// The registered builders keep references to these entries and run later, so the table has to
// outlive RegisterWheelTemplates. A new season needs just one more row.
constexpr SeasonLook kSeasons[] = {
    {PopupType::PopupSeansonSpinEventBlackFriday, "BlackFriday", "Black Friday", "wheel_black_friday", Hue::Purple},
    {PopupType::PopupSeansonSpinEventChristmas, "Christmas", "Christmas", "wheel_christmas", Hue::Green},
    {PopupType::PopupSeansonSpinEventValentine, "Valentine", "Valentine's Day", "wheel_valentine", Hue::Pink},
};

// Fills in rouletteBody, which AddSector hangs its sectors on, so this has to run before any
// sector is added. The hub and the pointer are children of the wheel, not of the board, so they
// stay put when the board turns.
Image* AddWheel(WheelPopup* popup, const Sprite& face, const Vec2& position, double scale) {
  Object* wheel = popup->Owner()->AddChild("Wheel", position);
  // Scales everything below, offsets included: at 1.15 the pointer's object, at 268, ends up 308.2
  // above the wheel's centre.
  wheel->SetLocalScale(scale);
  kit::LargeRays(wheel, {}, 800, theme::kGold.WithAlpha(0.5));
  kit::Picture(wheel, Sprite("wheel_stand"), {0, -262});
  Image* board = kit::Picture(wheel, face);
  board->takesPointer = true;
  popup->rouletteBody = board->Owner();
  kit::Picture(wheel, Sprite("wheel_hub"));
  // The picture hangs 19 below this object, so turning selectBar swings the pointer about a point
  // above its middle.
  popup->selectBar = wheel->AddChild("Pointer", {0, 268});
  kit::Picture(popup->selectBar, Sprite("wheel_pointer"), {0, -19});
  return board;
}

// Its y axis runs from the hub through the middle of the sector.
Object* AddSector(WheelPopup* popup, std::size_t index) {
  Object* sector = popup->rouletteBody->AddChild("Sector");
  // Things put at {0, r} then lie r from the hub on the sector's middle line, with no trigonometry
  // in the callers. Sector 0 is not turned, so it starts under the pointer.
  sector->SetLocalRotation(-WheelPopup::kSectorDegrees * static_cast<double>(index));
  return sector;
}

// Both buttons lie in the same place and run the same action, so the popup has to show one at a
// time, and the handler itself has to know whether the spin is free. The order in ObjsSpinButton
// matters: free first, then paid.
void AddSpinButtons(WheelPopup* popup, const Vec2& position, const Action& spin) {
  Button* free = kit::PrimaryButton(popup->Owner(), "ButtonFreeSpin", "Free spin", position, spin);
  Button* paid = kit::IconTextButton(popup->Owner(), "ButtonSpin", Sprite("coin"), "", position, spin, Hue::Orange);
  popup->ObjsSpinButton = {free->Owner(), paid->Owner()};
  popup->TextRetryCoinCount = kit::Caption(paid);
}

void BuildDailySpin(Object* root) {
  auto* popup = root->Add<PopupDailySpinReward>();
  popup->boardSprites = {Sprite("wheel_daily"), Sprite("wheel_black_friday")};
  popup->boardImage = AddWheel(popup, popup->boardSprites[0], {0, 40}, 1.15);
  for (std::size_t i = 0; i < WheelPopup::MaxItem; ++i) {
    Object* sector = AddSector(popup, i);
    // The coin and the empty amount hold the place until the popup fills in a reward. The picture
    // fits its sprite into a square of 76, so rewards of other shapes need no new layout.
    popup->ImageRewardItems[i] = kit::Picture(sector, Sprite("coin"), {0, 168}, 76);
    popup->TextRewardItemValues[i] = kit::Label(sector, "", {0, 110}, theme::kOutlined.Sized(28), 76);
  }
  popup->objCloseButton = AddEventHeader(popup, root, "Daily spin", 460, Hue::Pink);
  AddSpinButtons(popup, {0, -410}, Call(popup, &PopupDailySpinReward::OnPressSpin));
}

void AddPack(PopupSeasonSpinEventNormal* popup) {
  constexpr double kItemSide = 72;
  Object* panel = kit::Panel(popup->Owner(), {690, 310}, {0, -465});
  Object* items = kit::Row(panel, {0, 62}, 4);
  // The coins come first in the row but have a field of their own, so that index i of the two
  // arrays below means item i of the pack.
  popup->TextRewardCoin = kit::ItemWithAmount(items, Sprite("coin"), "", {}, kItemSide).amount;
  for (std::size_t i = 0; i < SpinDiscountItemData::kItemCount; ++i) {
    const kit::Item item = kit::ItemWithAmount(items, Sprite("coin"), "", {}, kItemSide);
    popup->ImageRewardItems[i] = item.icon;
    popup->TextRewardItems[i] = item.amount;
  }

  Button* buy = kit::PriceButton(panel, "ButtonBuy", "", {0, -66},
                                 Call(popup, &PopupSeasonSpinEventBase::OnPressBuyItem), {250, 92});
  popup->TextDiscountSaleCoin = kit::Caption(buy);
  // The coin, the old price and the line through it share this parent, so hiding it hides all
  // three.
  popup->ObjDiscount = panel->AddChild("FullPrice", {-215, -62});
  kit::Picture(popup->ObjDiscount, Sprite("coin"), {-40, 0}, 44);
  popup->TextSaleCoin = kit::Label(popup->ObjDiscount, "", {22, 0}, theme::kBody.Sized(40), 76);
  Object* strike = popup->ObjDiscount->AddChild("Strike", {}, {136, 5});
  strike->Add<Image>(Sprite(), theme::kAlert);
  strike->SetLocalRotation(10);

  popup->TextDiscountTicket = kit::Seal(panel, "", {220, -62});
  popup->TextDiscountTicket->Owner()->SetName("TextDiscountTicket");
  // The seal, not its text: hiding the text alone would leave an empty seal on the panel.
  popup->ObjDiscountTicket = kit::Holder(popup->TextDiscountTicket);
  popup->ObjDiscountTicket->SetActive(false);
}

void BuildSeasonWheel(Object* root, const SeasonLook& look) {
  auto* popup = root->Add<PopupSeasonSpinEventNormal>();
  popup->eventName = look.eventName;
  AddWheel(popup, Sprite(look.wheel), {0, 135}, 1);
  for (std::size_t i = 0; i < WheelPopup::MaxItem; ++i) {
    Text* rate = kit::Label(AddSector(popup, i), "", {0, 142}, theme::kOutlined, 136);
    // Turned to read along the radius. With a width of 136 around 142, the text may reach from 74
    // to 210 from the hub.
    rate->Owner()->SetLocalRotation(90);
    popup->TextSpinItemDiscountRate[i] = rate;
  }
  popup->objCloseButton = AddEventHeader(popup, root, look.title, 482, look.hue);
  popup->TextEventRemainTime = AddCountdown(root, {220, 585});
  popup->ObjEventRemainTime = kit::Holder(popup->TextEventRemainTime);
  AddSpinButtons(popup, {0, -190}, Call(popup, &PopupSeasonSpinEventBase::OnPressSpin));
  popup->TextDescription =
      kit::Label(root, "Spin for a discount on this pack!", {0, -275}, theme::kOutlined.Sized(30), 660);
  AddPack(popup);
}

}  // namespace

void RegisterWheelTemplates() {
  kit::RegisterPopup(PopupType::PopupEventDailySpinReward, BuildDailySpin);
  for (const SeasonLook& look : kSeasons) {
    // The captured look refers to the table's entry because the loop variable is a reference. Were
    // it a copy, the builder would later read a dead object.
    kit::RegisterPopup(look.type, [&look](Object* root) { BuildSeasonWheel(root, look); });
  }
}

}  // namespace trellway
