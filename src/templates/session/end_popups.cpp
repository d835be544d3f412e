/*
 * Builds the popups that close a level: the result, the gift boxes, the offer to continue and the
 * question before quitting. Each popup's build function adds the popup component to a bare root,
 * lays out its widgets and stores in the component's fields those that the popup works with later;
 * buttons call back into the same component. What the popup creates by itself, such as star
 * effects, missed goals or rewards, is handed over as a name with a build function.
 * RegisterEndPopups ties the builders to their popup types and has to run before one of these
 * popups is opened.
 */
#include <array>

#include "engine/diagnostics/log.h"
#include "engine/draw/particle_system.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "meta/shop/items_shop_coin_package.h"
#include "meta/shop/popup_shop_coin.h"
#include "session/popups/goal_icons.h"
#include "session/popups/popup_bonus_level_clear_reward.h"
#include "session/popups/popup_game_clear_new.h"
#include "session/popups/popup_game_over.h"
#include "session/popups/popup_game_quit.h"
#include "templates/effects/effect.h"
#include "templates/kit/dialog.h"
#include "templates/kit/motion.h"
#include "templates/session/level_popups.h"
#include "templates/shop/shop_templates.h"

namespace trellway {
namespace {

using kit::Call;
using kit::Clicking;
using kit::Hue;

// ---- The result

constexpr double kStarSide = 136;

// The star comes down from three times its size, 408 for a side of 136, is squashed to 0.85 on
// landing and settles at 1 by 0.45. It is fully visible at 0.15, before it lands.
void BuildLandingStar(Object* root) {
  constexpr double kLands = 0.25;
  Object* star = kit::Picture(root, Sprite("star_full"), {}, kStarSide)->Owner();
  star->Get<Image>()->takesPointer = false;  // On its way down it is large enough to cover the buttons.
  root->Add<Animator>()
      ->AddState("Land")
      .Track(star, Animated::Scale, {{0, 3}, {kLands, 0.85, Ease::InQuad}, {0.45, 1, Ease::OutBack}})
      .Track(star, Animated::Rotation, {{0, 70}, {kLands, 0}})
      .Track(star, Animated::Alpha, {{0, 0}, {0.15, 1}});
  // Waits for the same kLands as the tracks above, so the ring and the debris start on contact.
  Effect(root->AddChild("Burst"), theme::kGold, 0.9).After(kLands).Ring(260).Shatter(Debris::Stars, 12, 1.3);
}

void BuildStarGlow(Object* root) { Effect(root, kWhite, 1).Twinkle(kStarSide, 4); }

// Fills ObjsStar from left to right, so the order of the places is the order in which the popup
// counts the stars.
void AddStars(PopupGameClearNew* popup, Object* parent) {
  struct Place {
    Vec2 position;
    double degrees;
    double scale;
  };
  // The outer stars are 136 * 0.92 = 125 wide and the middle one 136 * 1.15 = 156. Half of each
  // adds up to about 141, which leaves a gap of 9 at a distance of 150.
  for (const Place& place : {Place{{-150, -14}, 14, 0.92}, Place{{0, 8}, 0, 1.15}, Place{{150, -14}, -14, 0.92}}) {
    Object* star = kit::Star(parent, place.position, kStarSide);
    // Tilt and size go on the parent, which leaves the star's own rotation and scale untouched.
    star->Parent()->SetLocalRotation(place.degrees);
    star->Parent()->SetLocalScale(place.scale);
    popup->ObjsStar.emplace_back(star);
  }
  popup->PrefabGetStarEffect = {"LandingStar", BuildLandingStar};
  popup->PrefabStarIdleEffect = {"StarGlow", BuildStarGlow};
}

// The panel loses its lower part when there is no pack to sell, so the contents hang from its top.
void BuildGameClear(Object* root) {
  // Added first, since the dialog and the button actions all need the component.
  auto* popup = root->Add<PopupGameClearNew>();
  // The rays and the mascot are made before the dialog, so the panel draws over them.
  kit::Rays(root, {0, 440}, 620);
  kit::Bob(kit::Picture(root, Sprite("mascot_cheer"), {0, 488}, 250)->Owner(), 10, 1.2);

  kit::Dialog dialog(popup, "", 860, {.position = {0, -37}, .hue = Hue::Pink});
  // Only the width of the title's holder changes; its height is read back and kept.
  kit::Holder(dialog.title)->SetSize({430, kit::Holder(dialog.title)->Size().y});
  popup->panelBack = dialog.panel;
  popup->TextLevel = dialog.title;
  popup->TextLevel->Owner()->SetName("TextLevel");

  // Anchored to the panel's top, so every y below is a distance from that edge. With the panel 860
  // high, the buttons at 462 stay in place when it is shortened, and only the pack at 672 loses
  // its ground.
  Object* result = dialog.panel->AddChild("Result")->SetAnchor(anchor::kTop);
  AddStars(popup, dialog.PopIn(result->AddChild("Stars", {0, -172})));
  Object* well = dialog.PopIn(kit::Inset(result, {0, -330}, {440, 124}));
  kit::Label(well, "Score", {0, 36}, theme::kSmall.Sized(26), 380);
  popup->TextScore = kit::Label(well, "", {0, -14}, theme::kGoldNumber, 380);
  popup->TextScore->Owner()->SetName("TextScore");

  // At x -114 and 114 the centres are 228 apart, so buttons 218 wide leave a gap of 10.
  constexpr Vec2 kButtonSize{218, 100};
  dialog.PopInButton(kit::IconTextButton(result, "ButtonNextByAD", Sprite("video_ad"), "+3", {-114, -462},
                                         Clicking(Call(popup, &PopupGameClearNew::OnPressNextByAD)), Hue::Orange,
                                         kButtonSize));
  dialog.PopInButton(
      kit::PrimaryButton(result, "ButtonOK", "Next", {114, -462}, Call(popup, &Popup::OnEventOK), kButtonSize));

  constexpr Vec2 kPackPlace{0, -672};
  constexpr double kPackWidth = 530;
  const auto& packs = PopupGameClearNew::shopCoinPackageData;
  // Both packs take the same place, so the popup should show at most one of them. The list must
  // not be empty; with a single entry, first and last would be the same pack.
  popup->packageBehavior = dialog.PopIn(AddOneOffBundleView(result, packs.front(), kPackPlace, kPackWidth));
  popup->starterPackageBehavior = dialog.PopIn(AddOneOffBundleView(result, packs.back(), kPackPlace, kPackWidth));
}

// ---- The gift boxes

constexpr double kBoxSide = 190;

// The box rattles, bursts open, and gives way to its reward.
Object* AddOpeningBox(Object* parent, const Vec2& position, std::string_view colour) {
  constexpr double kBursts = 1.1;
  constexpr double kGone = 1.7;
  constexpr int kRattles = 10;
  Object* opening = parent->AddChild("Opening", position);
  Image* box = kit::Picture(opening, Sprite(fmt::format("gift_{}", colour)), {}, kBoxSide);
  std::vector<Keyframe> rattle;
  // The swing grows with each step and changes sides: 0, -1.5, 3, -4.5 and so on to -13.5 at 0.99
  // seconds. Multiplying by kBursts first keeps the division in floating point; i / kRattles alone
  // would give 0 each time.
  for (int i = 0; i < kRattles; ++i) rattle.push_back({kBursts * i / kRattles, (i % 2 == 0 ? 1.5 : -1.5) * i});
  // Brings the box upright at the very moment it opens.
  rattle.push_back({kBursts, 0});
  // At 1.1 the picture changes to the open box, squeezed to 0.9, which then springs to 1.25. The
  // fade runs from 1.6 to 1.8, around kGone, so the reward can take over during it.
  opening->Add<Animator>()
      ->AddState("Open")
      .Frames(box, {{0, box->sprite}, {kBursts, Sprite(fmt::format("gift_open_{}", colour))}})
      .Track(box->Owner(), Animated::Rotation, rattle)
      .Track(box->Owner(), Animated::Scale, {{0, 1}, {kBursts, 0.9}, {kBursts + 0.15, 1.25}, {kGone, 1}})
      .Track(box->Owner(), Animated::Alpha, {{0, 1}, {kGone - 0.1, 1}, {kGone + 0.1, 0}});
  Effect(opening->AddChild("Burst"), theme::kGold, kBursts + 1)
      .After(kBursts)
      .Burst(340)
      .Rainbow()
      .Shatter(Debris::Confetti, 26, 1.8);
  return opening;
}

Text* AddPriceTag(Object* parent, const Vec2& position) {
  Object* tag = kit::Card(parent, position, {150, 76});
  kit::Picture(tag, Sprite("coin"), {-30, 3}, 54);
  Text* price = kit::Label(tag, "", {}, theme::kBody.Sized(34), 1);
  // Stretching replaces the width of 1 given above. Of the card's 150, 70 go to the coin on the
  // left and 18 to the right margin, which leaves 62 for the price.
  price->Owner()->Stretch()->SetOffsets({70, 6}, {-18, 0});
  return price;
}

// The index runs from 0 to 2 and gives x -230, 0 and 230. A larger one makes at() throw, so more
// boxes need more colours.
PopupBonusLevelClearReward::Box AddBox(PopupBonusLevelClearReward* popup, Object* shelf, int index) {
  constexpr std::array kColours = {"blue", "pink", "purple"};
  constexpr double kSpacing = 230;
  const Vec2 position{kSpacing * (index - 1), -4};
  const char* colour = kColours.at(static_cast<std::size_t>(index));

  PopupBonusLevelClearReward::Box box;
  box.EnhancedEffect = kit::Rays(shelf, position, 290)->Owner();
  // Made without an action, because the action needs the button itself, which exists only after
  // this call.
  Button* button =
      kit::PictureButton(shelf, std::to_string(index), Sprite(fmt::format("gift_{}", colour)), position, {}, kBoxSide);
  // Shared by the box and its price tag. It passes the box's object in both cases, so the popup
  // need not know which of the two was tapped.
  const Action open = [popup, button] { popup->OnOpenRewardBox(button->Owner()); };
  button->onClick.Add(popup, open);
  // Periods of 1.2, 1.35 and 1.5 keep the boxes from bobbing in step.
  kit::Bob(button->Owner(), 10, 1.2 + 0.15 * index);
  box.ObjRewardBox = button->Owner();
  // Stands on the same spot as the closed box and is made after it, so it draws on top.
  box.ObjRewardBoxOpenAnimation = AddOpeningBox(shelf, position, colour);
  box.TextPriceCoin = AddPriceTag(shelf, position - Vec2{0, 140});
  kit::Holder(box.TextPriceCoin)->Add<Button>(open);
  return box;
}

// The root carries no component of its own, so the label's name is what tells it apart for the
// popup.
void BuildBoxReward(Object* root) {
  kit::Picture(root, {}, {}, 160);
  kit::Label(root, "", {0, -112}, theme::kNumber, 190)->Owner()->SetName("TextReward");
}

void BuildBonusReward(Object* root) {
  using Bonus = PopupBonusLevelClearReward;
  auto* popup = root->Add<Bonus>();
  // A tap beside the panel must not close the popup while there are gifts left to open.
  popup->UseClosingByBlocker = false;
  kit::Rays(root, {0, 380}, 520);
  kit::Picture(root, Sprite("mascot_cheer"), {0, 410}, 240);
  Object* shelf = kit::Plate(root, Sprite("hud_message"), {0, 20}, {760, 520})->Owner();
  kit::Ribbon(root, "Pick a gift!", {0, 268}, 520, Hue::Orange);
  kit::Label(root, "The first one is free", {0, 176}, theme::kBody, 600);
  for (int i = 0; i < Bonus::kBoxCount; ++i) popup->boxes.at(static_cast<std::size_t>(i)) = AddBox(popup, shelf, i);
  popup->ObjBaseRewardItem = {"Reward", BuildBoxReward};
  popup->iconPrice = Sprite("video_ad");

  Button* openAll = kit::TextButton(root, "ButtonOpenAll", "Open all", {0, -310},
                                    Clicking(Call(popup, &Bonus::OnOpenAll)), Hue::Orange, {420, 104});
  // The caption gives up room on its right: 230 wide at -62, it ends at 53, and the coin begins at
  // 96 - 29 = 67.
  kit::Caption(openAll)->Owner()->SetSize({230, 64})->SetAnchoredPosition({-62, 6});
  kit::Picture(openAll->Owner(), Sprite("coin"), {96, 6}, 58);
  // Taken from the popup's own constant, so a new price needs no change here.
  kit::Label(openAll->Owner(), std::to_string(Bonus::PRICE_COIN_FOR_OPEN_ALL), {152, 6}, theme::kOutlined.Sized(44));
  popup->buttonOpenAll = openAll->Owner();
  popup->ObjCloseButton =
      kit::PrimaryButton(root, "ButtonClose", "Continue", {0, -430}, Call(popup, &Popup::OnEventClose))->Owner();
}

// ---- The offer to continue, and the question before quitting

// A panel that slides in; the popup widens it by `overhang` on both sides of its main view.
Object* AddSlidingPanel(SlidingPopup* popup, double overhang, const Vec2& size, double y) {
  // The panel brings its own movement, so the common opening and closing effect is turned off.
  popup->ShowOpenCloseTweenEffect = false;
  // Narrower than the panel by the overhang on each side. With 40, the view is 80 narrower, and
  // the popup's widening brings the panel back to size.x.
  popup->ObjectMainView = popup->Owner()->AddChild("MainView", {}, {size.x - 2 * overhang, 0});
  Object* panel = kit::Panel(popup->ObjectMainView, size, {0, y});
  // The anchors tie the panel to both edges of the view, which changes what its width depends on,
  // so the size is set again after them.
  popup->BGRectTransform = panel->SetAnchors(anchor::kLeft, anchor::kRight)->SetSize(size);
  return panel;
}

void BuildMissedGoal(Object* root) {
  auto* goal = root->SetSize({124, 140})->Add<CollectBlockByGameOver>();
  goal->ImageTarget = kit::Picture(root, {}, {0, 22}, 52);
  goal->TextTargetCount = kit::Label(root, "", {0, -44}, theme::kBody, 122);
  goal->TextTargetCount->Owner()->SetName("TextMissed");
  // The check mark lies almost on top of the count, at -40 against -44, so only one of the two can
  // be read at a time.
  goal->ObjCheck = kit::Picture(root, Sprite("check"), {0, -40})->Owner();
  goal->TextTreasureHeader = kit::Label(root, "", {0, 70}, theme::kSmall, 122);
}

// The moves on offer, over the button that buys them.
Object* AddOffer(Object* panel, double x, const char* sprite) {
  // Everything about one offer hangs from this holder, so the popup can hide the picture, the rays
  // and the button by switching off a single object.
  Object* offer = panel->AddChild("Offer", {x, -218});
  kit::Rays(offer, {0, 126}, 200);
  kit::Breathe(kit::Picture(offer, Sprite(sprite), {0, 126}, 130)->Owner(), 1.08, 1.4);
  return offer;
}

void BuildGameOverBundle(Object* root) {
  AddOneOffBundleView(root, PopupShopCoin::shopCoinPackageData.front(), {0, -310}, 590);
}

// Serves two popup types, so a change here shows in both.
void BuildGameOver(Object* root) {
  constexpr Vec2 kButtonSize{250, 100};
  auto* popup = root->Add<PopupGameOver>();
  popup->UseClosingByBlocker = false;  // A stray tap must not give the level up.
  Object* panel = AddSlidingPanel(popup, 40, {theme::kPanelWidth, 630}, -110);
  popup->TextTitle = kit::Title(panel, "Out of moves!", Hue::Orange);
  // The extra holder moves the close button out past the panel's corner, by 48 to the right and 12
  // down.
  Object* corner = panel->AddChild("Corner", {48, -12})->SetAnchor(anchor::kTopRight);
  popup->PosButtonCancel = kit::CloseButton(corner, Call(popup, &Popup::OnEventClose))->Owner();

  // Four goals of 124 take 496 of the 530 inside the frame; a fifth would stick out.
  popup->TargetList = kit::Row(kit::Inset(panel, {0, 145}, {530, 170}), {}, 2);
  popup->PrefabCollect = {"MissedGoal", BuildMissedGoal};
  popup->TextQuestion = kit::Heading(panel, "Keep playing?", {0, 18}, 500);

  popup->ObjButtonAD = AddOffer(panel, -135, "booster_plus_moves");
  kit::IconTextButton(popup->ObjButtonAD, "ButtonAD", Sprite("video_ad"), "Free", {},
                      Clicking(Call(popup, &PopupGameOver::OnPressAD)), Hue::Orange, kButtonSize);
  popup->ObjNormalButton = AddOffer(panel, 135, "booster_five_moves");
  popup->TextCostValue = kit::Caption(
      kit::PriceButton(popup->ObjNormalButton, "ButtonOK", "", {}, Call(popup, &Popup::OnEventOK), kButtonSize));
  // Covers the same ground as the two offers, so it starts hidden and is meant to replace them.
  popup->ObjStuck = kit::Picture(panel, Sprite("mascot_sad"), {0, -150}, 240)->Owner();
  popup->ObjStuck->SetActive(false);
  popup->PrefabBundlePack = {"BundlePack", BuildGameOverBundle};
}

void BuildGameQuit(Object* root) {
  constexpr Vec2 kButtonSize{250, 100};
  auto* popup = root->Add<PopupGameQuit>();
  // It only deepens the veil that every popup has.
  popup->ImageBackBlocking = kit::Backdrop(root, {});
  popup->ImageBackBlocking->color = theme::kVeil;
  // Taps go through to the popup's common veil, which would otherwise be cut off by this one.
  popup->ImageBackBlocking->takesPointer = false;
  popup->ImageBackBlocking->Owner()->Add<CanvasGroup>()->alpha = 0.4;

  Object* panel = AddSlidingPanel(popup, 100, {theme::kPanelWidth, 620}, 0);
  kit::Title(panel, "Quit level?");
  kit::CloseButton(panel, Call(popup, &Popup::OnEventClose));
  kit::Picture(panel, Sprite("mascot_sad"), {0, 105}, 240);
  popup->ObjTextPos = panel->AddChild("Question");
  kit::Paragraph(popup->ObjTextPos, "Your progress in this level will be lost.", {0, -28}, {500, 100});
  // OK means leaving the level here. Staying is the close button's event, and a retry has its own
  // handler.
  popup->ObjQuitButton = kit::IconTextButton(panel, "ButtonOK", Sprite("glyph_exit"), "Quit", {-135, -212},
                                             Call(popup, &Popup::OnEventOK), Hue::Pink, kButtonSize)
                             ->Owner();
  popup->ObjRetryButton = kit::IconTextButton(panel, "ButtonRetry", Sprite("glyph_retry"), "Retry", {135, -212},
                                              Call(popup, &PopupGameQuit::OnPressButtonRetry), Hue::Green, kButtonSize)
                              ->Owner();
}

}  // namespace

void RegisterEndPopups() {
  kit::RegisterPopup(PopupType::PopupGameClearNew, BuildGameClear);
  kit::RegisterPopup(PopupType::PopupBonusLevelClearReward, BuildBonusReward);
  kit::RegisterPopup(PopupType::PopupGameOver, BuildGameOver);
  kit::RegisterPopup(PopupType::PopupGameOverCollectInfo, BuildGameOver);
  kit::RegisterPopup(PopupType::PopupGameQuit, BuildGameQuit);
}

}  // namespace trellway
