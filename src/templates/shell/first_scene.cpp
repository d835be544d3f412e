/*
 * Builds the objects the game starts with, which are the managers and the splash screen, and the
 * banner that announces an update. AddManagers hangs the managers from one object, and those that
 * draw get canvases and cameras of their own, layered by camera depth, so they do not lean on the
 * scene beside them. RegisterShellTemplates files the two builders under their names and registers
 * the shell's popups as well.
 */
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/draw/particle_system.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "services/analytics/app_event_manager.h"
#include "services/device/irv_manager.h"
#include "services/social/facebook_manager.h"
#include "shell/banners/banner_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/scenes/scene_first_load.h"
#include "shell/scenes/ui_scene_loading.h"
#include "shell/ui_manager.h"
#include "shell/ui_overlay_effect_manager.h"
#include "templates/kit/dialog.h"
#include "templates/services/services_templates.h"
#include "templates/shell/shell_templates.h"
#include "templates/templates.h"

namespace trellway {
namespace {

constexpr double kBackgroundDepth = -10;
constexpr double kPopupDepth = 10;
constexpr double kOverlayDepth = 12;
constexpr double kSceneFadeDepth = 21;

// The managers with nothing to show that must run from the first frame, whether or not anything has asked for them.
void AddServices(Object* services) {
  services->Add<FacebookManager>();  // First, because events are dropped until it has woken.
  services->Add<AppEventManager>();
  services->Add<ServerDataTable>();
  services->Add<PlayerDataManager>();
  services->Add<IRVManager>();
}

// The canvas is a child of the manager's own object, so the fade lives as long as the manager and
// not as long as the scene that is being left.
void AddSceneControl(Object* managers) {
  Object* holder = managers->AddChild("SceneControlManager");
  Object* fade = Canvas::AddWithCamera(holder, "SceneFade", kSceneFadeDepth)->Owner()->AddChild("Fade")->Stretch();
  auto* loading = fade->Add<UISceneLoading>();
  loading->ImageColorFade = kit::Veil(fade, kBlack);
  loading->PanelsGroupChangeEffect = {loading->ImageColorFade->Owner()->Add<CanvasGroup>()};
  holder->Add<SceneControlManager>()->sceneChangeLoading = loading;
}

// The frame round a PopupCombination, which has 530 x 640 for its contents.
void BuildCombinationFrame(Object* root) {
  Object* panel = kit::Panel(root, {theme::kPanelWidth, 780});
  kit::Title(panel, "");
  kit::CloseButton(panel, {});
}

// Popups and banners share one canvas. The blocker and the shade are made here, before there are
// popups, so that popups added later lie in front of them.
void AddPopupsAndBanners(Object* managers) {
  Object* holder = managers->AddChild("PopupManager");
  Canvas* canvas = Canvas::AddWithCamera(holder, "Popups", kPopupDepth);
  auto* popups = holder->Add<PopupManager>();
  popups->PopupCamera = canvas->camera;
  popups->ParentPopupGroup = canvas->Owner();
  popups->PrefabCombinationBG = {"Frame", BuildCombinationFrame};

  Object* blocker = kit::Veil(canvas->Owner())->Owner();
  blocker->SetName("Blocker");
  blocker->Add<EventTrigger>()->onClick.Add(popups, [popups](const PointerEvent&) { popups->OnPressBlocker(); });
  blocker->SetActive(false);
  popups->ObjBackBlocking = blocker;
  popups->ObjShade = canvas->Owner()->AddChild("Shade")->Stretch();
  // The shade only darkens. It lies in front of the blocker, so if it took the pointer, taps would
  // no longer reach the blocker.
  popups->ObjShade->Add<Image>(Sprite(), theme::kVeil.WithAlpha(0.55))->takesPointer = false;
  popups->ObjShade->SetActive(false);

  holder->Add<BannerManager>()->ParentPopupGroup = canvas->Owner();
}

// Confetti from both lower corners, twice.
void BuildRibbonFireworks(Object* root) {
  const std::vector<Color> colors{theme::kGold,         Color::Hex(0xff5fa8), Color::Hex(0x4cc3ff),
                                  Color::Hex(0x6fe05a), Color::Hex(0xb877ff), kWhite};
  for (const double side : {-1, 1}) {
    for (const double delay : {0.0, 0.5}) {
      // Both corners fire inwards: on the left side is -1 and the aim 70, which spreads from 50 to
      // 90 degrees, and on the right the aim is 110, from 90 to 130. Two corners, two delays and
      // 45 pieces a burst make 180 pieces.
      const double aim = 90 + side * 20;
      root->AddChild("Confetti", {side * Screen::Width() / 2, -300})
          ->Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx_confetti"),
                                                 .burst = 45,
                                                 .delay = delay,
                                                 .lifetime = {1.8, 2.6},
                                                 .direction = {aim - 20, aim + 20},
                                                 .speed = {900, 2400},
                                                 .drag = 2,
                                                 .gravity = 620,
                                                 .size = {12, 20},
                                                 .rotation = {0, 360},
                                                 .spin = {-540, 540},
                                                 .colors = colors,
                                                 .fadeOut = 0.25});
    }
  }
}

void AddOverlayEffects(Object* managers) {
  Object* holder = managers->AddChild("UIOverlayEffectManager");
  auto* overlay = holder->Add<UIOverlayEffectManager>();
  overlay->posParent = Canvas::AddWithCamera(holder, "OverlayEffects", kOverlayDepth)->Owner();
  overlay->PrefabEffectRibbonFireworks = {"RibbonFireworks", BuildRibbonFireworks};
}

// The managers and the age gate exist before SceneFirstLoad is added, and they are its siblings,
// so leaving the scene does not take them along.
void BuildFirstLoad(Object* root) {
  AddManagers(root);
  AddAgeGate(root);
  Object* scene = root->AddChild("SceneFirstLoad");
  scene->Add<SceneFirstLoad>();
  Object* splash = Canvas::AddWithCamera(scene, "Splash", kBackgroundDepth)->Owner();
  kit::Backdrop(splash, Sprite("bg_lobby_1"));
  kit::Picture(splash, Sprite("logo"), {0, 200});
}

void BuildUpdateBanner(Object* root) {
  auto* banner = root->Add<BannerUpdateNotification>();
  root->SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  // The width of 0 is added to the span between the anchors, so the view is as wide as the root.
  // It is 104 high and centred 55 above the root's middle, which puts its lower edge 3 above that
  // line.
  Object* view = root->AddChild("MainView", {0, 55}, {0, 104})->SetAnchors(anchor::kLeft, anchor::kRight);
  Object* strip = kit::Card(view, {}, {})->Stretch();
  banner->ObjectMainView = view;
  banner->BGRectTransform = strip;

  kit::Picture(strip, Sprite("mascot_cheer"), {-296, 2}, 84);
  kit::Label(strip, "A new version is ready!", {-50, 2}, theme::kBody, 380);
  kit::PrimaryButton(strip, "ButtonUpdate", "Update", {248, 0},
                     kit::Clicking(kit::Call(banner, &BannerUpdateNotification::PressGoToMarketButton)),
                     theme::kSmallButtonSize);
}

}  // namespace

void AddManagers(Object* scene) {
  Object* managers = scene->AddChild("Managers");
  AddServices(managers->AddChild("Services"));
  AddSceneControl(managers);
  AddPopupsAndBanners(managers);
  AddUIManager(managers);
  AddOverlayEffects(managers);
}

// The names are the keys by which the templates are found, so a change here has to be made
// wherever they are asked for.
void RegisterShellTemplates() {
  RegisterTemplate("FirstLoad", BuildFirstLoad);
  RegisterTemplate("BannerUpdate", BuildUpdateBanner);
  RegisterShellPopups();
}

}  // namespace trellway
