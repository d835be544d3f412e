// The slot machine in its two dresses.
#include "meta/events/slot_game_reel.h"
#include "meta/events/slot_machine.h"
#include "templates/events/event_templates.h"

namespace trellway {
namespace {

using kit::Call;
using kit::Hue;

// Shared by the machine and the rays behind it, so that they stay on one centre.
constexpr Vec2 kMachinePlace{0, 170};
constexpr Vec2 kPayLineSize{116, 104};

// What differs between the two machines; everything else is built alike. The sprite names are
// plain pointers and have to be string literals or outlive the call that builds the popup.
struct Dress {
  const char* title;
  Hue hue;
  const char* machine;
  const char* strip;
  std::vector<std::size_t> payRows;  // The reward row of each line of the pay table.
};

SlotGameReel* AddReel(Object* body, double x, const Dress& dress) {
  constexpr Vec2 kWindow{148, 172};
  constexpr double kStripShown = 0.1;
  Object* window = body->AddChild("Reel", {x, -10}, kWindow);
  auto* reel = window->Add<SlotGameReel>();
  // The sharp strip comes first and is the one shown at the start. The blurred strip is the same
  // for both dresses.
  reel->_sprSlot = {Sprite(dress.strip), Sprite("reel_strip_blurred")};
  reel->targetImage = window->Add<RawImage>(reel->_sprSlot[0]);
  // The window shows a tenth of the strip's height, beginning at its edge.
  reel->targetImage->uvRect = {{0, 0}, {1, kStripShown}};
  reel->scrollSpeed = 2.5;
  // Asked of SlotMachine, so the order of symbols on the strip is not repeated here.
  reel->symbol = SlotMachine::GetImageIndex(ServerItemIndex::Coin);
  reel->_endEffect = AddFlash(window, {}, 220);
  return reel;
}

void AddMachine(SlotMachine* popup, const Dress& dress) {
  constexpr double kReelSpacing = 154;
  Image* machine = kit::Picture(popup->ObjView, Sprite(dress.machine), kMachinePlace);
  machine->takesPointer = true;
  Object* body = machine->Owner();
  // Starts one spacing left of the middle, which centres three reels at -154, 0 and 154. The loop
  // variable is a reference, as each new reel is written back into the popup.
  for (double x = -kReelSpacing; auto& reel : popup->slotGameReels) {
    reel = AddReel(body, x, dress);
    x += kReelSpacing;
  }
  // Added after the reels, so that its light falls over them.
  popup->ObjReelMatchEffect = AddFlash(body, {0, -10}, 640);

  kit::Label(body, "Lucky", {-150, -185}, theme::kOutlined.Sized(28).Tinted(theme::kGold), 100);
  popup->sliderLuckyGauge = kit::Gauge(body, {52, -185}, {290, 40}, Hue::Gold);
  popup->sliderLuckyGauge->SetRange(0, SlotMachine::MAX_LUCKY_GAUGE);
  popup->textLucyGaugeValue = kit::Label(body, "", {52, -185}, theme::kOutlined.Sized(26));
  popup->textLucyGaugeValue->Owner()->SetName("TextLuckyGauge");
}

void AddPayTable(SlotMachine* popup, const Dress& dress) {
  constexpr std::size_t kLinesInARow = 5;
  Object* panel = kit::Panel(popup->ObjView, {690, 300}, {0, -240});
  const std::array rows{kit::Row(panel, {0, 60}, 6), kit::Row(panel, {0, -50}, 6)};
  for (const std::size_t rewardRow : dress.payRows) {
    Object* card = kit::Inset(rows.at(popup->listPayTables.size() / kLinesInARow), {}, kPayLineSize);
    SlotMachine::PayTableItem line{.itemIndex = rewardRow};
    Object* symbols = kit::Row(card, {0, 18}, -10);
    // Each symbol starts as a coin and the text starts empty; what the line stands for is held in
    // itemIndex.
    for (auto& symbol : line.symbols) symbol = kit::Picture(symbols, Sprite("coin"), {}, 42);
    line.txt = kit::Label(card, "", {0, -26}, theme::kBody, 100);
    popup->listPayTables.push_back(line);
  }
}

// Machine must derive from SlotMachine, whose handlers the buttons call. The popup comes back in
// its own type, so that each dress can add what only it has.
template <class Machine>
Machine* BuildMachine(Object* root, const Dress& dress) {
  auto* popup = root->Add<Machine>();
  popup->UseClosingByBlocker = false;
  // Has to be set before AddMachine and AddPayTable, which hang their parts on it.
  popup->ObjView = root->AddChild("View");
  AddMachine(popup, dress);
  AddPayTable(popup, dress);
  AddEventHeader(popup, popup->ObjView, dress.title, 470, dress.hue);

  kit::Panel(popup->ObjView, {690, 230}, {0, -510});
  Object* buttons = kit::Row(popup->ObjView, {0, -478}, 20);
  popup->ObjButtonFreeSpin =
      kit::PrimaryButton(buttons, "ButtonFreeSpin", "Free spin", {}, Call(popup, &SlotMachine::OnEventFreeSpin))
          ->Owner();
  Button* paid =
      kit::PriceButton(buttons, "ButtonSpin", "", {}, Call(popup, &SlotMachine::OnEventSpin), theme::kButtonSize);
  popup->ObjButtonSpin = paid->Owner();
  popup->textSpinCost = kit::Caption(paid);

  // The caption and the countdown share one parent, so a single switch shows or hides both. The
  // caption ends at -15 and the plate begins at 0.
  popup->objFreeSpinTimer = popup->ObjView->AddChild("FreeSpinTimer", {0, -560});
  kit::Label(popup->objFreeSpinTimer, "Free spin in", {-125, 0}, theme::kOutlined.Sized(30), 220, Align::Right);
  popup->textTimer = AddCountdown(popup->objFreeSpinTimer, {115, 0});
  return popup;
}

void BuildHalloween(Object* root) {
  auto* popup = BuildMachine<PopupSlotGame>(
      root, {"Halloween", Hue::Orange, "slot_machine_halloween", "reel_strip", {16, 17, 8, 11, 15, 13, 14, 12, 10, 9}});
  popup->ObjLucySlotMachine = kit::Rays(popup->ObjView, kMachinePlace, 1000)->Owner();
  // The rays are made last and would cover the machine; as the first child they are drawn behind
  // it.
  popup->ObjLucySlotMachine->SetAsFirstSibling();
}

void BuildSaintPatrick(Object* root) {
  auto* popup = BuildMachine<PopupSaintPatrick>(root, {"Saint Patrick's Day",
                                                       Hue::Green,
                                                       "slot_machine_saint",
                                                       "reel_strip_saint",
                                                       {16, 9, 8, 11, 15, 13, 14, 12, 10}});
  // One highlight for each line, in the order of listPayTables, so the same index fits both lists.
  // The text's holder is the line's card, and as its first child the highlight shines from behind
  // the symbols. All start hidden.
  for (const SlotMachine::PayTableItem& line : popup->listPayTables) {
    Object* highlight = kit::Rays(kit::Holder(line.txt), {}, 170)->Owner();
    highlight->SetAsFirstSibling();
    highlight->SetActive(false);
    popup->_endTableEffect.emplace_back(highlight);
  }
}

}  // namespace

void RegisterSlotTemplates() {
  kit::RegisterPopup(PopupType::PopupSlotGame, BuildHalloween);
  kit::RegisterPopup(PopupType::PopupSaintPatrick, BuildSaintPatrick);
}

}  // namespace trellway
