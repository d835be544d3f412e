/*
 * Builds the booster buttons, the guide and the booster effects out of kit parts. The bar button
 * and the pre-booster button share AddButtonParts and differ in their booster component, their
 * icon and the name of their price tag. RegisterBoosterTemplates publishes the bar button and the
 * three effects by name, while the pre-booster button and the guide are built directly by whoever
 * calls their functions. In the effects, movement runs on an Animator and bursts on an Effect, and
 * the two are kept in step by shared time constants.
 */
#include "templates/session/booster_templates.h"

#include <array>

#include "chips/particle_effect.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "session/boosters/button_booster.h"
#include "session/boosters/in_game_ui_booster_using_guide.h"
#include "session/boosters/pre_booster.h"
#include "shell/util/enum_name.h"
#include "templates/effects/effect.h"
#include "templates/kit/dialog.h"
#include "templates/kit/motion.h"

namespace trellway {
namespace {

using kit::Hue;

constexpr double kButtonSide = 88;
// The count, the plus sign and the check mark all sit here, the check mark 4 higher, so they cover
// each other when shown together.
constexpr Vec2 kBadgePlace{30, -21};
constexpr double kBadgeScale = 0.72;

// The enum's value is the index, so the names must stay in the order of BoosterType. A value past
// the end makes at() throw.
Sprite IconOf(BoosterType kind) {
  constexpr std::array<const char*, kBoosterKinds> kIcons = {
      "booster_hammer",      "booster_candy_pack", "booster_shuffle",         "booster_row_bomb",
      "booster_column_bomb", "booster_plus_moves", "booster_start_line_bomb", "booster_start_area_bomb"};
  return Sprite(kIcons.at(static_cast<std::size_t>(kind)));
}

// ---- Buttons. Booster finds their parts by name.

Object* Named(const Component* part, std::string name) {
  // Returns the object rather than the component, so a part can be made, named and passed on in
  // one expression.
  part->Owner()->SetName(std::move(name));
  return part->Owner();
}

// Marks a button as selected. It is built switched off, so whoever selects the button has to
// activate "Eff_Item_use", which brings the sparkles and the check mark together.
void AddSelectEffect(Object* button) {
  Object* effect = button->AddChild("Eff_Item_use");
  effect->AddChild("Sparkles")
      ->Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx_spark"),
                                             .rate = 9,
                                             .loop = true,
                                             .lifetime = 0.7,
                                             .radius = {18, 30},
                                             .speed = 10,
                                             .size = {9, 16},
                                             .endScale = 0.3,
                                             .colors = {theme::kGold, kWhite},
                                             .fadeIn = 0.2});
  kit::PopInWhenShown(Named(kit::Picture(effect, Sprite("check"), kBadgePlace + Vec2{0, -4}, 46), "Check"));
  effect->SetActive(false);
}

// The name is a parameter because the two kinds of button look for their tag under different
// names. The tag starts hidden.
void AddPriceTag(Object* button, std::string name) {
  Object* tag = Named(kit::Plate(button, Sprite("badge_green"), {0, -34}, {108, 48}), std::move(name));
  tag->SetLocalScale(kBadgeScale);
  kit::Picture(tag, Sprite("coin"), {-28, 2}, 40);
  kit::Label(tag, "", {18, 2}, theme::kOutlined.Sized(27), 52);
  tag->SetActive(false);
}

// Later children draw over earlier ones: first the tray, then the halo, the icon, the selection
// and at last the badges. Renaming a part here breaks the lookup for both kinds of button.
void AddButtonParts(Object* button, const Sprite& icon, std::string priceTagName) {
  button->SetSize({kButtonSide, kButtonSide});
  kit::Picture(button, Sprite("hud_booster"), {}, 96);
  Named(kit::Picture(button, Sprite("halo"), {}, kButtonSide), "bg");
  Named(kit::Picture(button, icon, {}, 80), "Item");
  AddSelectEffect(button);

  Object* count = button->AddChild("Button_number", kBadgePlace);
  count->SetLocalScale(kBadgeScale);
  Named(kit::Plate(count, Sprite("badge_red"), {}, {50, 48}), "ImageYellow");
  kit::Label(count, "", {0, 2}, theme::kOutlined.Sized(26), 36);

  Object* buy = Named(kit::Picture(button, Sprite("round_green"), kBadgePlace, 44), "Button_buy");
  kit::Picture(buy, Sprite("glyph_plus"), {0, 1}, 28);
  AddPriceTag(button, std::move(priceTagName));
}

// The icon is left blank because the kind is not known while the template is built. The parts come
// before ButtonBooster, so they exist by the time it is added.
void BuildBarButton(Object* root) {
  AddButtonParts(root, {}, "Button_buy_bg");
  root->Add<Button>(kit::Call(root->Add<ButtonBooster>(), &ButtonBooster::UseBoosterInterface));
}

// ---- On the board

// The hammer draws over the crush effects of the cell that it hits, and its sparks just under its head.
constexpr int kHammerOrder = 0;

// Winds up over the cell and lands on it after half a second.
void BuildHammer(Object* root) {
  // The arm is the pivot. The hammer hangs 30 to the left of it and 50 above it, so turning the
  // arm swings the head along an arc instead of spinning it in place.
  constexpr double kLands = 0.5;
  Object* arm = root->AddChild("Arm", {84, -8});
  Object* hammer = arm->AddChild("Hammer", {-30, 50});
  hammer->SetLocalScale(1.35);
  hammer->Add<SpriteRenderer>(IconOf(BoosterType::Hammer))->SetSorting(SortingLayer::Overlay, kHammerOrder);
  // The arm grows in by 0.15, winds back to -50 degrees at 0.36 and strikes at 38 degrees at
  // kLands, which is also when the impact starts. It has shrunk away at 1.05.
  root->Add<Animator>()
      ->AddState("Swing")
      .Track(arm, Animated::Scale, {{0, 0}, {0.15, 1, Ease::OutBack}, {0.85, 1}, {1.05, 0, Ease::InBack}})
      .Track(arm, Animated::Rotation,
             {{0, 0}, {0.36, -50, Ease::OutQuad}, {kLands, 38, Ease::InCubic}, {0.8, 10, Ease::OutBack}});
  Effect(root->AddChild("Impact"), theme::kGold, kLands + 0.6)
      .After(kLands)
      .Burst(200)
      .Ring(190)
      .Shatter(Debris::Stars, 10, 1.2);
  auto* sparks = root->Add<ParticleEffectIncChildren>();
  sparks->sortingLayer = SortingLayer::Overlay;
  // Derived from the hammer's order, 0 - 1 = -1, so the sparks stay below the head if that order
  // changes.
  sparks->sortingOrder = kHammerOrder - 1;
}

// The root hangs over the cell. The pack drops from there, swells and bursts.
void BuildCandyPack(Object* root) {
  // Used twice: the pack falls by this much and the burst is placed this far below the root.
  // Change only one of them and the pack explodes away from where it landed.
  constexpr double kDrop = 107;
  constexpr double kLands = 0.16;
  constexpr double kBursts = 2.3;
  Object* pack = root->AddChild("Pack");
  Effect(pack, theme::kGold, kBursts).Figure("booster_candy_pack", Motion::Charge, 1.2);
  root->Add<Animator>()->AddState("Drop").Track(pack, Animated::Y, {{0, 0}, {kLands, -kDrop, Ease::InQuad}});

  Effect effect(root->AddChild("Burst", {0, -kDrop}), theme::kGold, kBursts + 1);
  // The waits count from the start of the effect, not from the previous step: the landing at 0.16,
  // the gathering at 2.3 - 0.5 = 1.8 and the burst at 2.3, when the pack's charge ends.
  effect.After(kLands).Ring(200).Puff(120);
  effect.After(kBursts - 0.5).Gather(320);
  effect.After(kBursts).Flash(520).Burst(460).Ring(1100).Rainbow().Shatter(Debris::Confetti, 40, 2.6);
}

void BuildSelectFail(Object* root) { Effect(root, kWhite, 0.5).Figure("cross", Motion::Shudder); }

}  // namespace

Object* AddPreBoosterButton(Object* parent, BoosterType kind) {
  Object* button = parent->AddChild("Booster" + EnumName(kind));
  AddButtonParts(button, IconOf(kind), "PriceSetForPreBooster");
  auto* booster = button->Add<PreBooster>(kind);
  // The handler keeps a plain pointer, which holds because the booster and the button component
  // belong to the same object.
  button->Add<Button>([booster] { booster->UseBooster(/*isTutorial=*/false); });
  return button;
}

// The root spans the layout's width and hangs from its top edge. BoardTop marks where the guide
// ends: with the HUD's 252 it lies at y -252.
void AddBoosterGuide(Object* layout, double height) {
  Object* root =
      layout->AddChild("ItemGuide_top")->SetAnchors(anchor::kTopLeft, anchor::kTopRight)->SetPivot(anchor::kTop);
  root->SetActive(false);
  auto* guide = root->Add<InGameUIBoosterUsingGuide>();
  guide->boardTopLocalPositionAboutGuide = root->AddChild("BoardTop", {0, -height})->SetAnchor(anchor::kTop);

  guide->bg = kit::Backdrop(root, {})->Owner();
  guide->bg->Get<Image>()->color = theme::kPlum.WithAlpha(0.94);
  kit::Card(guide->bg, {0, -6}, {660, 196});
  kit::Rays(guide->bg, {-222, 0}, 190);

  Object* icon = root->AddChild("Icon", {-222, 0});
  // Made before the icon, so that it lies underneath. Both share the parent that bobs and get the
  // same scale of 1.3, which keeps the shadow's offset steady.
  guide->boosterIconShadow = kit::Plate(icon, {}, {3, -5}, {}, kBlack.WithAlpha(0.25));
  guide->boosterIcon = kit::Picture(icon, {});
  for (Image* image : {guide->boosterIcon, guide->boosterIconShadow}) image->Owner()->SetLocalScale(1.3);
  kit::Bob(icon, 6, 1.2);
  guide->textGuide = kit::Paragraph(root, "", {84, 0}, {430, 150}, theme::kBody.Sized(32));
  // Only these four kinds get a picture in the guide. A further kind that is used on the board has
  // to be added here.
  for (const BoosterType kind : {BoosterType::Hammer, BoosterType::CandyPack, BoosterType::HBomb, BoosterType::VBomb}) {
    guide->SpriteBoosterIcon.at(static_cast<std::size_t>(kind)) = IconOf(kind);
  }

  guide->circle = root->AddChild("Circle");
  // The ring must not catch touches, or the cell below it could not be tapped.
  guide->circle->Add<CanvasGroup>()->takesPointer = false;
  kit::Breathe(kit::Plate(guide->circle, Sprite("fx_ring"), {}, {168, 168}, theme::kGold)->Owner(), 1.1, 0.9);
}

void RegisterBoosterTemplates() {
  RegisterTemplate("ButtonBooster", BuildBarButton);
  RegisterTemplate("Eff_item_hammer", BuildHammer);
  RegisterTemplate("Eff_item_candypack_bomb", BuildCandyPack);
  RegisterTemplate("Eff_Itemuse_fail", BuildSelectFail);
}

}  // namespace trellway
