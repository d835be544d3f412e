/*
 * Registers popup templates under the names of their types and puts together the standard dialog.
 * The constructor makes the panel and title first, since the buttons are placed on that panel, and
 * wires the buttons to the popup's own handlers.
 */
#include "templates/kit/dialog.h"

#include "shell/sound_sfx.h"
#include "shell/util/enum_name.h"

namespace trellway::kit {
namespace {

constexpr double kFooterLift = 98;
constexpr Vec2 kPairedButtonSize{250, 100};
// Two buttons of 250, with their middles 270 apart, leave a gap of 20.
constexpr double kPairedButtonX = 135;

}  // namespace

void RegisterPopup(PopupType type, TemplateBuilder builder) {
  // Stretches the root before the builder runs, so builders can count on a root as large as the
  // screen.
  RegisterTemplate(EnumName(type), [build = std::move(builder)](Object* root) { build(root->Stretch()); });
}

Action Clicking(Action action) {
  return [action = std::move(action)] {
    SoundSFX::Play(SFXIndex::ButtonClick);
    action();
  };
}

// Here popup means the parameter, so the panel can use it although the member of that name is set
// last. The title needs the panel, which is declared before it.
Dialog::Dialog(Popup* popup, std::string titleText, double height, const DialogLook& look)
    : panel(Panel(popup->Owner(), {look.width, height}, look.position)),
      title(Title(panel, std::move(titleText), look.hue)),
      popup(popup) {
  if (!look.hasCloseButton) return;
  closeButton = CloseButton(panel, Call(popup, &Popup::OnEventClose));
  popup->CloseTweeningButtons.emplace_back(closeButton->Owner());
}

// Positions count from the panel's centre: on a panel 520 high the row lies at 98 - 260 = -162.
Vec2 Dialog::Footer(double x) const { return {x, kFooterLift - panel->Size().y / 2}; }

Button* Dialog::OkButton(std::string caption) {
  okButton = PrimaryButton(panel, "ButtonOK", std::move(caption), Footer(), Call(popup, &Popup::OnEventOK));
  return PopInButton(okButton);
}

void Dialog::ButtonPair(std::string negativeCaption, std::string okCaption) {
  negativeButton =
      PopInButton(SecondaryButton(panel, "ButtonNegative", std::move(negativeCaption), Footer(-kPairedButtonX),
                                  Clicking(Call(popup, &Popup::OnEventNegative)), kPairedButtonSize));
  okButton = PopInButton(PrimaryButton(panel, "ButtonOK", std::move(okCaption), Footer(kPairedButtonX),
                                       Call(popup, &Popup::OnEventOK), kPairedButtonSize));
}

}  // namespace trellway::kit
