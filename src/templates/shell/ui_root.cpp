/*
 * Builds the UI manager and what it keeps at hand: the loading veil, the coin bar, the reward
 * icons and the coin effects. AddUIManager adds the component first, because the helpers make
 * things for its fields and AddCoinBar writes to them directly. The veil and the coin bar have
 * cameras of their own and start inactive. The effects are stored as a name and a builder, from
 * which they can be made when needed.
 */
#include <utility>

#include "data/server_item_index.h"
#include "engine/draw/particle_system.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "shell/ui_manager.h"
#include "shell/ui_modal_loading.h"
#include "shell/update_coin.h"
#include "shell/widgets/ui_tween_scale.h"
#include "templates/kit/kit.h"
#include "templates/shell/shell_templates.h"

namespace trellway {
namespace {

constexpr double kCoinBarDepth = 1;
constexpr double kVeilDepth = 20;

constexpr std::pair<ServerItemIndex, const char*> kRewardIcons[] = {
    {ServerItemIndex::Coin, "coins_1"},
    {ServerItemIndex::BoosterHammer, "booster_hammer"},
    {ServerItemIndex::BoosterCandyPack, "booster_candy_pack"},
    {ServerItemIndex::BoosterShuffle, "booster_shuffle"},
    {ServerItemIndex::BoosterHBomb, "booster_row_bomb"},
    {ServerItemIndex::BoosterVBomb, "booster_column_bomb"},
    {ServerItemIndex::PreBoosterPlusMove, "booster_plus_moves"},
    {ServerItemIndex::PreBoosterHBomb, "booster_start_line_bomb"},
    {ServerItemIndex::PreBoosterSimpleBomb, "booster_start_area_bomb"},
};

// The list is indexed by item value minus one, so value 1 has slot 0 and the length is Max - 1.
// Value 0 must stay out of the table, since the subtraction would wrap round. Items that the table
// leaves out keep an empty sprite.
std::vector<Sprite> RewardIcons() {
  std::vector<Sprite> icons(static_cast<std::size_t>(ServerItemIndex::Max) - 1);
  for (const auto& [item, name] : kRewardIcons) icons[static_cast<std::size_t>(item) - 1] = Sprite(name);
  return icons;
}

UIModalLoading* AddLoadingVeil(Object* parent) {
  Object* veil = Canvas::AddWithCamera(parent, "Loading", kVeilDepth)->Owner()->AddChild("LoadingVeil")->Stretch();
  auto* loading = veil->Add<UIModalLoading>();
  // The group is on the parent of the veil picture and the spinner, so it fades both together. The
  // spinner is added second to lie in front.
  loading->PanelObject = veil->Add<CanvasGroup>();
  kit::Veil(veil);
  kit::Spinner(veil);
  veil->SetActive(false);
  return loading;
}

// Puts a badge at a fixed place on the bar. Two badges made this way would cover each other, so
// they start hidden.
Object* AddShopBadge(Object* bar, std::string name, std::string text, kit::Hue hue) {
  Object* badge = kit::Holder(kit::Badge(bar, std::move(text), {160, 22}, hue, 84));
  badge->SetName(std::move(name));
  badge->Add<UITweenScale>()->loop = true;
  badge->SetActive(false);
  return badge;
}

// The whole bar is the button. Flying coins aim 90 to the left of its middle and 4 up, so the coin is there.
void AddCoinBar(Object* parent, UIManager* ui) {
  Object* layer = parent->AddChild("CoinBarLayer");
  ui->CoinCurrencyCamera = layer->AddChild("Camera")->Add<Camera>(kCoinBarDepth);
  Object* canvas = layer->AddChild("CoinBar");
  canvas->Add<Canvas>(ui->CoinCurrencyCamera);

  // Measured from the top left corner to the bar's middle: 146 - 132 leaves 14 free on the left
  // and 58 - 42 leaves 16 at the top.
  Object* bar = canvas->AddChild("ButtonAddCoin", {146, -58}, {264, 84})->SetAnchor(anchor::kTopLeft);
  auto* button = bar->Add<Button>();
  button->onClick.Add(ui, [ui, button] { ui->OnPopupShopCoin(button); });
  kit::Card(bar, {4, 0}, {216, 64});
  kit::Picture(bar, Sprite("coin"), {-90, 4}, 80);
  Object* label = kit::Label(bar, "0", {10, 3}, theme::kBody.Sized(32), 112)->Owner();
  label->SetName("TextCoin");
  label->Add<UpdateCoin>();
  kit::Picture(kit::Picture(bar, Sprite("round_green"), {102, 1}, 66)->Owner(), Sprite("glyph_plus"), {0, 2}, 40);

  ui->ObjFreeShopCoinAlarm = AddShopBadge(bar, "FreeCoinBadge", "FREE", kit::Hue::Red);
  ui->ObjDoubleShopCoinAlarm = AddShopBadge(bar, "DoubleCoinBadge", "x2", kit::Hue::Purple);
  // Switches off the camera along with the bar, as both hang from the layer.
  layer->SetActive(false);
}

void BuildGainLight(Object* root) {
  Object* light = root->AddChild("Light");
  kit::Rays(light, {}, 460, theme::kGold.WithAlpha(0.35));
  root->Add<Animator>()->AddState("Grow").Track(light, Animated::Scale, {{0, 0}, {0.5, 1, Ease::OutBack}});
  // The first key is 0 as well, but until the animator has run, the light would be seen at full
  // size.
  light->SetLocalScale(0);
}

void BuildFlyingCoin(Object* root) {
  // Added before the coin so that the sparks lie behind it. At 24 a second and 0.35 seconds each,
  // about eight are alive at once, and they stay where they were given off.
  root->AddChild("Trail")->Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx_spark"),
                                                                .rate = 24,
                                                                .lifetime = 0.35,
                                                                .speed = {10, 50},
                                                                .size = {18, 32},
                                                                .endScale = 0.2,
                                                                .colors = {theme::kGold, kWhite},
                                                                .staysBehind = true});
  kit::Picture(root, Sprite("coin"));
}

void BuildLandingBurst(Object* root) {
  root->Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx_star"),
                                             .burst = 8,
                                             .lifetime = {0.3, 0.45},
                                             .radius = 20,
                                             .speed = {120, 240},
                                             .drag = 3,
                                             .size = {16, 28},
                                             .endScale = 0.3,
                                             .colors = {theme::kGold, kWhite}});
}

}  // namespace

void AddUIManager(Object* managers) {
  Object* holder = managers->AddChild("UIManager");
  auto* ui = holder->Add<UIManager>();
  ui->modalLoading = AddLoadingVeil(holder);
  AddCoinBar(holder, ui);
  ui->SpriteRewardItemType = RewardIcons();
  ui->PrefabGetCoinEffect1 = {"GainLight", BuildGainLight};
  ui->PrefabGetCoinEffect2 = {"FlyingCoin", BuildFlyingCoin};
  ui->PrefabGetCoinEffect3 = {"LandingBurst", BuildLandingBurst};
}

}  // namespace trellway
