// The events' lobby icons, and party time's popup and gauge.
#include "templates/events/event_templates.h"

#include "data/events/server_event_data.h"
#include "engine/motion/animator.h"
#include "meta/events/event_icons.h"
#include "meta/events/party_time.h"
#include "templates/kit/motion.h"
#include "templates/templates.h"

namespace trellway {
namespace {

using kit::Hue;

// The gifts are numbered from 1 to this count. If it grows, AddStep needs a further colour, since
// the missing entries of its array would be null pointers, and the popup's spacing, which is
// centred on the second gift, has to change too.
constexpr int kStepCount = ServerDataPartyTime::MAXACHIEVEMENTGOALCOUNT;

// Icon can be any component with a textRemainTime and an objLimit. The finished icon is returned
// so that a caller can fill in fields that only its own type has.
template <class Icon>
Icon* BuildIcon(Object* root, const char* sprite) {
  auto* icon = root->SetSize({120, 124})->Add<Icon>();
  root->Add<Button>();
  Image* picture = kit::Picture(root, Sprite(sprite), {0, 2});
  // The button sits on the root, which gets no image here, so the picture has to take the pointer.
  picture->takesPointer = true;
  // Only the picture breathes; the badge hangs from the root and stays steady.
  kit::Breathe(picture->Owner(), 1.06, 1.6);
  icon->textRemainTime = kit::Badge(root, "", {0, -50}, Hue::Purple, 128);
  icon->textRemainTime->Owner()->SetName("TextRemainTime");
  icon->objLimit = kit::Holder(icon->textRemainTime);
  return icon;
}

void BuildPartyIcon(Object* root) {
  // This badge lies at the same place as the remaining time, {0, -50}, so the two cover each other
  // if both are shown.
  BuildIcon<IconPartyTime>(root, "event_party")->objUnLimit =
      kit::Holder(kit::Badge(root, "Party!", {0, -50}, Hue::Green, 128));
}

// A gift that opens at that count of goals.
TimeGaugeItem AddStep(Object* parent, int stepId, const Vec2& position, double side) {
  static constexpr std::array<const char*, kStepCount> kColors{"pink", "blue", "purple"};
  // Throws for a step id of 0 or one above kStepCount.
  const std::string color = kColors.at(static_cast<std::size_t>(stepId - 1));
  TimeGaugeItem step;
  step.stepId = stepId;
  step.targetObj = parent->AddChild("Step" + std::to_string(stepId), position);
  // The rays are added before the gift and so shine from behind it. They start hidden, as does the
  // open gift further down.
  step.particalShield = kit::Rays(step.targetObj, {}, side * 1.5)->Owner();
  step.particalShield->SetActive(false);
  step.objItem = step.targetObj->AddChild("Gift");
  step.objClose = kit::Picture(step.objItem, Sprite("gift_" + color), {}, side)->Owner();
  step.objOpen = kit::Picture(step.objItem, Sprite("gift_open_" + color), {}, side)->Owner();
  step.objOpen->SetActive(false);
  step.aniOpen = step.targetObj->Add<Animator>();
  step.aniOpen->AddState("Idle");
  // Key times are in seconds here. The animator sits on the step, but the track moves only the
  // open gift, which swells to 1.35 and settles at 0.6 seconds.
  step.aniOpen->AddState(StepItem::kOpeningState)
      .Track(step.objOpen, Animated::Scale, {{0, 1}, {0.25, 1.35}, {0.6, 1, Ease::OutBack}});
  step.particalExplosion = AddFlash(step.targetObj, {}, side * 1.5);
  return step;
}

void BuildPartyAlert(Object* root) {
  auto* popup = root->Add<PopupEventPartyTimeAlert>();
  kit::Dialog dialog(popup, "Party time", 820);
  dialog.PopIn(kit::Picture(dialog.panel, Sprite("party_time"), {0, 205}));
  kit::Label(dialog.panel, "Win levels in a row to open the gifts!", {0, 50}, theme::kBody, 530);
  Object* steps = dialog.PopIn(kit::Inset(dialog.panel, {0, -80}, {530, 190}));
  for (int id = 1; id <= kStepCount; ++id) {
    // Ids 1, 2 and 3 give x = -170, 0 and 170.
    const TimeGaugeItem step = AddStep(steps, id, {(id - 2) * 170, 14}, 120);
    kit::Badge(step.targetObj, std::to_string(id), {0, -72}, Hue::Purple);
    popup->listItems.push_back(StepItem(step));
  }
  popup->txtLeftTime = kit::Label(dialog.panel, "", {0, -215}, theme::kBody.Tinted(theme::kBerry), 530);
  popup->objTimeLimit = popup->txtLeftTime->Owner();
  dialog.OkButton("OK");
}

void BuildPartyGauge(Object* root) {
  constexpr double kWidth = 420;
  auto* gauge = root->Add<PartyTimeGauge>();
  gauge->slider = kit::Gauge(root, {}, {kWidth, 36}, Hue::Gold);
  // One unit for each gift, so a value of 1 fills the bar just as far as the first gift.
  gauge->slider->SetRange(0, kStepCount);
  gauge->fillImage = gauge->slider->fill;
  for (int id = 1; id <= kStepCount; ++id) {
    // The gifts stand at the ends of the thirds: x = -70, 70 and 210. The last is on the bar's
    // right end, and the left end, which is 0, has none.
    gauge->listGauge.push_back(AddStep(root, id, {kWidth * id / kStepCount - kWidth / 2, 8}, 72));
  }
  gauge->textDesc = kit::Label(root, "Party time", {0, -56}, theme::kOutlined.Sized(26), kWidth);
}

}  // namespace

// Returns the object and not the button component, so that a caller can show or hide the whole
// thing.
Object* AddEventHeader(Popup* popup, Object* parent, std::string title, double y, Hue hue) {
  kit::Ribbon(parent, std::move(title), {0, y}, 480, hue);
  return kit::IconButton(parent, "ButtonClose", Sprite("glyph_close"), {296, y + 14},
                         kit::Call(popup, &Popup::OnEventClose))
      ->Owner();
}

Text* AddCountdown(Object* parent, const Vec2& position) {
  Object* plate = kit::DarkInset(parent, position, {230, 56});
  // The clock covers -104 to -60 and the text -56 to 104, so both fit on the 230 wide plate
  // without touching.
  kit::Picture(plate, Sprite("timer"), {-82, 0}, 44);
  Text* time = kit::Label(plate, "", {24, 0}, theme::kOutlined.Sized(30), 160);
  time->Owner()->SetName("TextTimer");
  return time;
}

Object* AddFlash(Object* parent, const Vec2& position, double side) {
  Image* light = kit::Picture(parent, Sprite("fx_burst"), position, side);
  light->color = theme::kGold;
  // The light often lies over other widgets and must not catch their clicks.
  light->takesPointer = false;
  Object* flash = light->Owner();
  flash->Add<Animator>()
      ->AddState("Flash")
      .Track(flash, Animated::Scale, {{0, 0.4}, {0.45, 1.2, Ease::OutCubic}})
      .Track(flash, Animated::Alpha, {{0, 0.8}, {0.45, 0}});
  // Nothing here hides the light again after its 0.45 seconds; it ends at alpha 0 but active. To
  // replay it, switch it off and then on.
  flash->SetActive(false);
  return flash;
}

// One call registers all event templates, those of the wheel and the slot machines included.
void RegisterEventTemplates() {
  RegisterTemplate("Event/IconHalloween", [](Object* root) { BuildIcon<IconHalloween>(root, "event_halloween"); });
  RegisterTemplate("Event/IconSaintPatrick", [](Object* root) { BuildIcon<IconSaintPatrick>(root, "event_saint"); });
  RegisterTemplate("Event/IconPartyTime", BuildPartyIcon);
  RegisterTemplate(ServerDataPartyTime::TemplateTimeGauge, BuildPartyGauge);
  kit::RegisterPopup(PopupType::PopupPartyTimeAlert, BuildPartyAlert);
  RegisterWheelTemplates();
  RegisterSlotTemplates();
}

}  // namespace trellway
