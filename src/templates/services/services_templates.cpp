/*
 * Builds two pieces that scenes place in themselves: the age gate, a popup on a canvas of its own,
 * and the promotion banner, a row for a list. Both work the same way: a component is added, the
 * objects it works on are made and handed to its fields, and the buttons are tied to its methods.
 * The age gate takes its links from the settings, and its layout changes with them.
 */
#include "templates/services/services_templates.h"

#include "engine/ui/canvas.h"
#include "platform/settings.h"
#include "services/age_gate/popup_lu_google_families_policy.h"
#include "services/promotion/lu_cross_promotion_image.h"
#include "templates/kit/dialog.h"

namespace trellway {
namespace {

using AgeGate = PopupLuGoogleFamiliesPolicy;
using kit::Call;
using kit::Clicking;

constexpr double kAgeGateDepth = 30;
constexpr int kAgeDigits = 3;

void AddPolicyLinks(AgeGate* gate, Object* panel, double y) {
  constexpr Vec2 kLinkSize{255, 64};
  kit::SecondaryButton(panel, "ButtonPrivacyPolicy", "Privacy Policy", {-135, y},
                       Clicking(Call(gate, &AgeGate::OnPressOutLinkPP)), kLinkSize);
  kit::SecondaryButton(panel, "ButtonTerms", "Terms of Service", {135, y},
                       Clicking(Call(gate, &AgeGate::OnPressOutLinkTS)), kLinkSize);
}

}  // namespace

void AddAgeGate(Object* scene) {
  Object* root = scene->AddChild("AgeGate");
  auto* gate = root->Add<AgeGate>();
  gate->URLOutLinkForPP = ServiceUrl(GetSettings().policyPageHost, "/pp.html");
  gate->URLOutLinkForTS = ServiceUrl(GetSettings().policyPageHost, "/ts.html");
  gate->ObjView = Canvas::AddWithCamera(root, "AgeGateView", kAgeGateDepth)->Owner()->AddChild("View")->Stretch();
  kit::Backdrop(gate->ObjView, Sprite("bg_lobby_1"));
  kit::Veil(gate->ObjView, theme::kVeil.WithAlpha(0.35));

  // With no pages to open, the links are left out.
  const bool hasLinks = !GetSettings().policyPageHost.empty();
  // The panel is 2 * top high and its contents are placed from its top edge, so they keep their
  // gaps at either height. With links, Accept lies at 400 - 590 = -190 and the links at -310,
  // above the lower edge at -400; without them the panel is 100 shorter.
  const double top = hasLinks ? 400 : 350;
  Object* panel = kit::Panel(gate->ObjView, {theme::kPanelWidth, 2 * top});
  gate->TextInputAge = kit::Title(panel, "How old are you?");
  kit::Picture(panel, Sprite("mascot_cheer"), {0, top - 190}, 210);
  gate->TextDesc = kit::Paragraph(panel, "Please enter your age to continue.", {0, top - 345}, {520, 80});

  InputField* field = kit::Field(panel, "InputAge", {0, top - 445}, {220, 92});
  field->integersOnly = true;
  field->characterLimit = kAgeDigits;
  field->label->style.size = theme::kNumber.size;
  field->label->style.align = Align::Centre;
  field->onValueChanged.Add(gate, [gate](const std::string& text) { gate->OnInputAgeChanged(text); });

  gate->ButtonAccept = kit::PrimaryButton(panel, "ButtonAccept", "Accept", {0, top - 590},
                                          Clicking(Call(gate, &AgeGate::OnPressAccept)));
  gate->TextButtonAccept = kit::Caption(gate->ButtonAccept);
  if (hasLinks) AddPolicyLinks(gate, panel, top - 710);
}

Object* AddPromotionBanner(Object* list, const Vec2& size) {
  // The component sits on the list and not on the row, so it stays active while the row, its
  // ActiveOrDeactiveObject, is switched off.
  auto* banner = list->Add<LuCrossPromotionImage>();
  Object* row = list->AddChild("PromotionBanner", {}, size);
  Object* card = kit::Card(row, {}, size - Vec2{0, 10});
  card->SetName("ButtonPromotionBanner");
  card->Add<Button>()->onClick.Add(banner, Clicking(Call(banner, &LuCrossPromotionImage::OnPressDownloadButton)));
  // Seen until the picture covers it.
  kit::Heading(card, "More games", {0, 4});

  banner->Source = LuXPMSource::Banner;
  // For a row of 660 by 150 the card is 660 by 140 and the picture 640 by 116.
  banner->TargetImage = card->AddChild("Promotion", {0, 2}, size - Vec2{20, 34})->Add<RawImage>();
  banner->ActiveOrDeactiveObject = row;
  row->SetActive(false);
  return row;
}

}  // namespace trellway
