/*
 * Builds the shell's popups, which are the notices, the settings, the offers of other games and
 * the rewards, and also the gear button. RegisterNotice makes the simple dialogs from small
 * records, and the larger popups have a build function each. The pattern is the same throughout:
 * add the component to the root, lay out the widgets, and store in the popup's fields the pointers
 * it needs. Where two widgets share a place, one or both start inactive and the choice is the
 * popup's.
 */
#include "data/localizing_string_manager.h"
#include "shell/popups/popup_app_quit.h"
#include "shell/popups/popup_common.h"
#include "shell/popups/popup_cross_promotion.h"
#include "shell/popups/popup_reward_items.h"
#include "shell/popups/popup_setting.h"
#include "templates/kit/dialog.h"
#include "templates/shell/shell_templates.h"

namespace trellway {
namespace {

using kit::Call;
using kit::Clicking;
using kit::Hue;

// ---- Notices: the mascot, a message and the buttons

struct Notice {
  const char* title;
  // Empty for the PopupCommon kinds, which get the pointer to the text instead.
  const char* message;
  const char* mascot;
  Hue hue = Hue::Purple;
  bool asks = false;  // Yes and No in place of OK.
};

// Gives several popup classes one layout: Kind is the component that goes on the root, and the
// notice supplies the texts, the mascot and the choice of buttons.
template <class Kind>
void RegisterNotice(PopupType type, const Notice& notice) {
  // The notice is copied into the lambda because the callers pass temporaries, which are gone when
  // the popup is built. Its strings are literals, so copying the pointers is enough.
  kit::RegisterPopup(type, [notice](Object* root) {
    auto* popup = root->Add<Kind>();
    kit::Dialog dialog(popup, notice.title, 620, {.hue = notice.hue});
    dialog.PopIn(kit::Picture(dialog.panel, Sprite(notice.mascot), {0, 135}, 190));
    Text* message = kit::Paragraph(dialog.panel, notice.message, {0, -55}, {510, 170});
    if (notice.asks) {
      dialog.ButtonPair("No", "Yes");
    } else {
      dialog.OkButton("OK");
    }
    // A plain Popup is not given these fields, so the branch has to be dropped at compile time. It
    // comes after the buttons because it reads okButton.
    if constexpr (std::derived_from<Kind, PopupCommon>) {
      popup->TextTitle = dialog.title;
      popup->TextMessage = message;
      popup->TextButton = kit::Caption(dialog.okButton);
    }
  });
}

void RegisterNotices() {
  RegisterNotice<PopupCommonYesNo>(PopupType::PopupCommonYesNo,
                                   {.title = "Notice", .message = "", .mascot = "mascot_happy", .asks = true});
  RegisterNotice<PopupCommonInfo>(PopupType::PopupCommonInfo, {"Notice", "", "mascot_happy", Hue::Blue});
  RegisterNotice<PopupCommonAlarm>(PopupType::PopupCommonAlarm, {"Error", "", "mascot_sad", Hue::Orange});
  RegisterNotice<Popup>(
      PopupType::PopupConnectionLost,
      {"No connection", "Please check your internet connection and try again.", "mascot_sad", Hue::Orange});
  RegisterNotice<Popup>(
      PopupType::PopupInAppPurchaseFailed,
      {"Purchase failed", "The purchase did not go through. Please try again later.", "mascot_sad", Hue::Orange});
  RegisterNotice<PopupAppQuit>(
      PopupType::PopupAppQuit,
      {.title = "Leaving?", .message = "Do you want to quit the game?", .mascot = "mascot_sad", .asks = true});
}

// ---- Settings

Toggle* AddMuteToggle(Object* well, std::string name, const char* glyph, std::string caption, double x) {
  Toggle* toggle = kit::IconToggle(well, std::move(name), Sprite(glyph), {x, 22});
  // These toggles are on while muted, so that is when they are struck through.
  std::swap(toggle->shownWhenOn, toggle->shownWhenOff);
  kit::Label(well, std::move(caption), {x, -50}, theme::kBody.Sized(26), 150);
  return toggle;
}

// Three columns at -165, 0 and 165: two mute toggles and the help button, which repeats the
// toggles' heights of 22 and -50 to line up with them.
void AddSoundAndHelp(kit::Dialog& dialog, PopupSetting* popup) {
  Object* well = dialog.PopIn(kit::Inset(dialog.panel, {0, 170}, {520, 180}));
  popup->ToggleSoundBGMButton = AddMuteToggle(well, "ToggleMusic", "glyph_music", "Music", -165);
  // The toggle is on while muted, so the handler receives true for silence, not for music.
  popup->ToggleSoundBGMButton->onValueChanged.Add(popup, [popup](bool on) { popup->OnToggleSoundBGMButton(on); });
  popup->ToggleSoundEffectButton = AddMuteToggle(well, "ToggleSound", "glyph_sound", "Sound", 0);
  popup->ToggleSoundEffectButton->onValueChanged.Add(popup, [popup](bool on) { popup->OnToggleSoundEffectButton(on); });
  kit::IconButton(well, "ButtonHelp", Sprite("glyph_help"), {165, 22},
                  Clicking(Call(popup, &PopupSetting::OnPressHelpShiftFAQ)), Hue::Orange);
  kit::Label(well, "Help", {165, -50}, theme::kBody.Sized(26), 150);
}

void BuildSetting(Object* root) {
  auto* popup = root->Add<PopupSetting>();
  kit::Dialog dialog(popup, "Settings", 720);
  AddSoundAndHelp(dialog, popup);

  // Returns the button's object rather than the button, so that a whole row can be hidden or
  // shown. The height y is relative to the given parent.
  const auto addRow = [&](Object* parent, const char* name, const char* glyph, const char* caption, double y, Hue hue,
                          void (PopupSetting::*handler)()) {
    return kit::IconTextButton(parent, name, Sprite(glyph), caption, {0, y}, Call(popup, handler), hue, {400, 96})
        ->Owner();
  };
  // Both account buttons sit at 0 in this holder and only the holder is popped in, so the entrance
  // works for whichever of them is active. They share one handler, which has to find out for
  // itself whether to sign in or out.
  Object* account = dialog.PopInButton(dialog.panel->AddChild("Account", {0, 10}));
  popup->ObjSignIn =
      addRow(account, "ButtonSignIn", "glyph_person", "Sign in", 0, Hue::Blue, &PopupSetting::OnPressButtonFacebook);
  popup->ObjSignOut =
      addRow(account, "ButtonSignOut", "glyph_person", "Sign out", 0, Hue::Blue, &PopupSetting::OnPressButtonFacebook);
  popup->ObjSignOut->SetActive(false);
  popup->buttonHome = dialog.PopInButton(
      addRow(dialog.panel, "ButtonHome", "glyph_exit", "Exit game", -100, Hue::Pink, &PopupSetting::OnPressTitle));
  // In the same place as the home button, so it starts hidden, and showing it calls for hiding the
  // other.
  popup->buttonQuit = dialog.PopInButton(
      addRow(dialog.panel, "ButtonQuit", "glyph_exit", "Quit level", -100, Hue::Pink, &PopupSetting::OnPressGameQuit));
  popup->buttonQuit->SetActive(false);

  Object* device = kit::Inset(dialog.panel, {0, -215}, {520, 92});
  kit::Label(device, "Device ID", {-35, 19}, theme::kSmall, 400, Align::Left);
  popup->deviceID = kit::Label(device, "", {-35, -14}, theme::kSmall.Tinted(theme::kInk), 400, Align::Left);
  kit::IconButton(device, "ButtonCopy", Sprite("glyph_copy"), {214, 0},
                  Clicking(Call(popup, &PopupSetting::OnPressCopyToClipboard)), Hue::Purple, 66);
  popup->DebugBuildVersion = kit::Label(dialog.panel, "", {0, -292}, theme::kSmall, 500);
}

// ---- Other titles

Image* AddPromotionPicture(Object* parent, const Vec2& position, const Vec2& size) {
  // A margin of 14 on each side leaves 492 x 412 of a 520 x 440 frame. The image has no sprite
  // yet, and it keeps the aspect so that a picture of other proportions is not stretched.
  auto* picture = kit::Inset(parent, position, size)->AddChild("Promotion")->Stretch(14)->Add<Image>();
  picture->preserveAspect = true;
  return picture;
}

void BuildAppQuitCrossPromotion(Object* root) {
  auto* popup = root->Add<PopupAppQuitCrossPromotion>();
  kit::Dialog dialog(popup, "Leaving?", 900);
  popup->ImageCrossPromotion = AddPromotionPicture(dialog.panel, {0, 140}, {520, 440});
  kit::TextButton(dialog.panel, "ButtonDownload", "Download", {0, -140},
                  Clicking(Call(popup, &PopupAppQuitCrossPromotion::OnPressDownload)), Hue::Orange, {300, 84});
  kit::Label(dialog.panel, "Do you want to quit the game?", {0, -250}, theme::kBody, 520);
  dialog.ButtonPair("No", "Yes");
}

// Makes no dialog of its own, only contents placed straight on the root, so the title and the
// description are handed over as strings.
void BuildCrossPromotion(Object* root) {
  auto* popup = root->Add<PopupCrossPromotion>();
  popup->strTitle = LocalizingStringManager::Caption("More games");
  popup->strDesc = LocalizingStringManager::Caption("Try another of our games!");
  popup->ImageBanner = AddPromotionPicture(root, {0, 80}, {520, 440});
  popup->TextDesc = kit::Label(root, "", {0, -185}, theme::kBody, 520);
  Button* download = kit::PrimaryButton(root, "ButtonOK", "Download", {0, -292}, Call(popup, &Popup::OnEventOK));
  popup->DefaultTweeningButtons = {download->Owner()};
}

// ---- Rewards

void BuildRewardItems(Object* root) {
  constexpr double kSlotSpacing = 200;

  auto* popup = root->Add<PopupRewardItems>();
  // There is no close button, so the claim button is the way out and the only button active at the
  // start.
  kit::Dialog dialog(popup, "Your reward!", 640, {.width = 680, .hue = Hue::Pink, .hasCloseButton = false});
  kit::Rays(dialog.panel, {0, 75}, 340, theme::kGold.WithAlpha(0.6));
  popup->gridRoot = dialog.panel->AddChild("Items", {0, 100});
  double x = 0;
  // By reference, because the widgets are stored in the popup's own slots. They go to 0, 200, 400
  // and so on to the right of gridRoot, so the row is not centred on it: the middle of two shown
  // slots is at 100.
  for (PopupRewardItems::Slot& slot : popup->items) {
    slot.root = dialog.PopInListed(popup->gridRoot->AddChild("Item", {x, 0}));
    slot.ImageRewardItem = kit::Picture(slot.root, Sprite("coins_1"), {}, 160);
    slot.TextRewardValue = kit::Label(slot.root, "", {0, -105}, theme::kNumber.Sized(48), 180);
    slot.TextMoveValue = kit::Label(slot.root, "", {70, 70}, theme::kGoldNumber.Sized(36), 120);
    slot.root->SetActive(false);
    x += kSlotSpacing;
  }

  popup->ObjUserCSRewardPanel = kit::Inset(dialog.panel, {0, -108}, {570, 108});
  popup->TextUserCSRewardMessage =
      kit::Paragraph(popup->ObjUserCSRewardPanel, "", {}, {540, 92}, theme::kBody.Sized(26));
  popup->ObjUserCSRewardPanel->SetActive(false);

  // Takes almost the same place as the panel above, -110 against -108, so showing both would stack
  // them.
  popup->ObjButtonRewardVideoAD = dialog.PopInButton(
      kit::IconTextButton(dialog.panel, "ButtonDoubleReward", Sprite("glyph_video"), "Double it!", {0, -110},
                          Clicking(Call(popup, &PopupRewardItems::OnPressDoubleRewardForWatchAD)), Hue::Orange,
                          {380, 100})
          ->Owner());
  popup->ObjButtonRewardVideoAD->SetActive(false);
  popup->ObjButtonClaim = dialog.PopInButton(kit::PrimaryButton(dialog.panel, "ButtonClaim", "Claim", dialog.Footer(),
                                                                Call(popup, &PopupRewardItems::OnPressClaim))
                                                 ->Owner());
}

}  // namespace

Button* AddOptionButton(Object* parent, const Vec2& position, UIOptionButton::OptionMenuType menuType) {
  // Made without a handler, because the handler belongs to UIOptionButton, which can be added only
  // once the button's object exists.
  Button* button = kit::IconButton(parent, "ButtonOption", Sprite("glyph_settings"), position, {});
  auto* option = button->Owner()->Add<UIOptionButton>(menuType);
  button->onClick.Add(option, Call(option, &UIOptionButton::OnPressMainButton));
  return button;
}

void RegisterShellPopups() {
  RegisterNotices();
  kit::RegisterPopup(PopupType::PopupSetting, BuildSetting);
  kit::RegisterPopup(PopupType::PopupAppQuitCrossPromotion, BuildAppQuitCrossPromotion);
  kit::RegisterPopup(PopupType::PopupHalvexCrossPromotion, BuildCrossPromotion);
  kit::RegisterPopup(PopupType::PopupRewardItems, BuildRewardItems);
}

}  // namespace trellway
