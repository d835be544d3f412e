// The sheets of the stand-in services.
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "platform/standins/sheet.h"
#include "templates/kit/kit.h"
#include "templates/templates.h"

namespace trellway {
namespace {

// The banner sits over the scenes and popups, as an ad view does, but the game's full-screen overlays (the loading
// veil, a scene change, the age gate) cover it.
constexpr double kBannerDepth = 15;
// Above every camera of the game, as another app would be.
constexpr double kSheetDepth = 101;
// One above the sheets, so a toast shows even while a sheet is open.
constexpr double kToastDepth = 102;

constexpr Color kSlate = Color::Hex(0x262b3d);
constexpr theme::TextLook kOnSlate{30, kWhite};
constexpr theme::TextLook kFaintOnSlate{22, Color::Hex(0xaab1cc)};

// The store, ad and console sheets give their buttons these same names, so a button can be found
// by name whichever of them is open.
constexpr char kConfirm[] = "SheetConfirm";
constexpr char kCancel[] = "SheetCancel";

// Each sheet gets a canvas with a camera of its own, and the depth decides what it covers.
Object* Page(Object* root, double depth) { return Canvas::AddWithCamera(root, "Page", depth)->Owner(); }

// Title and body start empty, and the buttons get empty actions. Whoever opens the sheet reaches
// all four through the Sheet component on the root.
void BuildStoreSheet(Object* root) {
  auto* sheet = root->Add<Sheet>();
  Object* page = Page(root, kSheetDepth);
  kit::Veil(page);
  Object* panel = kit::Panel(page, {theme::kPanelWidth, 500});
  kit::Title(panel, "Test store", kit::Hue::Blue);
  sheet->title = kit::Heading(panel, "", {0, 125}, 520);
  sheet->body = kit::Label(panel, "", {0, 45}, theme::kGoldNumber);
  kit::Label(panel, "No money is charged.", {0, -40}, theme::kBody, 520);
  sheet->cancel = kit::SecondaryButton(panel, kCancel, "Cancel", {-135, -150}, {}, {240, 92});
  sheet->confirm = kit::PrimaryButton(panel, kConfirm, "Buy", {135, -150}, {}, {240, 92});
}

void BuildAdSheet(Object* root) {
  auto* sheet = root->Add<Sheet>();
  Object* page = Page(root, kSheetDepth);
  kit::Veil(page, kSlate);
  kit::Picture(page, Sprite("logo"), {0, 220}, 460);
  sheet->title = kit::Label(page, "", {0, -30}, kOnSlate.Sized(48), 640);
  sheet->body = kit::Label(page, "", {0, -100}, kFaintOnSlate.Sized(30), 640);
  sheet->confirm = kit::PrimaryButton(page, kConfirm, "Collect", {0, -240}, {});
  sheet->cancel = kit::SecondaryButton(page, kCancel, "Close", {-115, -60}, {}, theme::kSmallButtonSize);
  // From here on the button's position counts from the top right corner, so it stays 115 in and 60
  // down on a screen of any size.
  sheet->cancel->Owner()->SetAnchor(anchor::kTopRight);
}

// A line of text on a dark strip, that far above the bottom of the screen.
void BuildStrip(Object* root, double depth, const Vec2& size, double height, const theme::TextLook& look) {
  // The position is the strip's centre, hence the half height: a toast 68 high at 170 is centred
  // at 204, and its lower edge is at 170.
  Object* strip = Page(root, depth)->AddChild("Strip", {0, height + size.y / 2}, size)->SetAnchor(anchor::kBottom);
  strip->Add<Image>(Sprite(), kSlate.WithAlpha(0.92));
  // A strip sets only the title. Code that handles sheets in general must not count on a body or
  // buttons here.
  root->Add<Sheet>()->title = kit::Label(strip, "", {}, look, size.x - 30);
}

void BuildConsoleSheet(Object* root) {
  auto* sheet = root->Add<Sheet>();
  Object* page = Page(root, kSheetDepth);
  kit::Veil(page, kSlate.WithAlpha(0.96));
  sheet->title = kit::Label(page, "", {0, -50}, kOnSlate.Sized(40));
  sheet->title->Owner()->SetAnchor(anchor::kTop);
  sheet->body = kit::Paragraph(page, "", {}, {}, kFaintOnSlate);
  // The text fills the page except for 120 at the bottom, where the buttons are, 100 at the top
  // for the title, and 24 at each side.
  sheet->body->Owner()->Stretch()->SetOffsets({24, 120}, {-24, -100});
  sheet->body->style.align = Align::Left;
  sheet->body->style.verticalAlign = VerticalAlign::Top;

  Object* buttons = kit::Row(page, {0, 60}, 12)->SetAnchor(anchor::kBottom);
  // Captures the row's pointer by value, because a copy of this lambda lives on in `addButton`
  // after the function has returned. A reference to the local would dangle.
  const auto add = [buttons](const std::string& name, const std::string& label, Action action) {
    return kit::SecondaryButton(buttons, name, label, {}, std::move(action), theme::kSmallButtonSize);
  };
  sheet->cancel = add(kCancel, "Close", {});
  sheet->confirm = add(kConfirm, "Bug report", {});
  // The label doubles as the object's name, so two buttons with the same label can't be told apart
  // by name.
  sheet->addButton = [add](const std::string& label, Action action) { add(label, label, std::move(action)); };
}

}  // namespace

void RegisterStandinTemplates() {
  RegisterTemplate(kStoreSheet, BuildStoreSheet);
  RegisterTemplate(kAdSheet, BuildAdSheet);
  // The two strips need more than a root, so lambdas supply their depth, size, height and look.
  RegisterTemplate(kAdBanner, [](Object* root) { BuildStrip(root, kBannerDepth, {320, 50}, 0, kFaintOnSlate); });
  RegisterTemplate(kToast, [](Object* root) { BuildStrip(root, kToastDepth, {420, 68}, 170, kOnSlate); });
  RegisterTemplate(kConsoleSheet, BuildConsoleSheet);
}

}  // namespace trellway
