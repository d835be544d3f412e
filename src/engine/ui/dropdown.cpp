/*
 * Shows the chosen option in the caption and, on a click, builds a list of row buttons on a canvas
 * of its own. The list exists only while open: choosing a row, clicking beside the rows, setting
 * new options or disabling the dropdown destroys it. A click opens a list only when openList is
 * null, so there are never two.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace trellway {
namespace {

constexpr int kAboveOtherCanvases = 1000;
constexpr double kListPadding = 6;
constexpr double kThumbWidth = 5;

// Shows that a list goes on, and which part of it is in view.
class ScrollThumb : public Component {
 public:
  explicit ScrollThumb(ScrollView* scroll) : scroll(scroll) {}

  // With 12 of 24 equal rows in view, share is 0.5, and position 1 puts the thumb over the upper
  // half. The clamp keeps it inside the view when scrolling overshoots.
  void LateUpdate() override {
    const double share = scroll->Owner()->Size().y / scroll->content->Size().y;
    const double bottom = std::clamp(scroll->VerticalPosition(), 0.0, 1.0) * (1 - share);
    Owner()->SetAnchors({1, bottom}, {1, bottom + share});
  }

 private:
  Ref<ScrollView> scroll;
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  // Index 5 with three new options becomes 2. An empty list gives -1, which is raised to 0, so
  // code that reads options[value] must check for empty first.
  value = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
  Destroy(openList);
  ShowValue();
}

void Dropdown::SetValue(int index) {
  index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
  if (std::exchange(value, index) == index) return;
  ShowValue();
  onValueChanged.Invoke(index);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Destroy(openList);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event) && !openList && !options.empty()) OpenList();
}

void Dropdown::ShowValue() {
  if (caption) caption->SetText(options.empty() ? "" : options[static_cast<std::size_t>(value)]);
}

void Dropdown::OpenList() {
  const Rect field = EventSystem::VisibleRect(Owner()).value_or(Rect{});
  Camera* camera = Owner()->GetInParents<Canvas>()->camera;
  openList = Owner()->AddChild("Dropdown List");
  openList->Add<Canvas>(camera, kAboveOtherCanvases);
  // The canvas covers the screen, so this button catches clicks outside the rows and keeps them
  // from the widgets beneath. Showing its pressed state would shrink and darken the whole list.
  openList->Add<Button>([this] { Destroy(openList); })->showsState = false;

  const int rows = static_cast<int>(options.size());
  const Vec2 size{field.Size().x, std::min(rows, maxVisibleRows) * rowHeight + 2 * kListPadding};
  // The list hangs below the field if it fits there, else it stands on top. Five rows of 36 make
  // 192 with padding: a field bottom at 200 puts the list at 8, one at 150 sends it above.
  const double bottom = field.min.y >= size.y ? field.min.y - size.y : field.max.y;
  Object* frame = openList->AddChild("Frame", {field.min.x, bottom}, size);
  frame->SetAnchor(anchor::kBottomLeft)->SetPivot(anchor::kBottomLeft)->Add<Image>(listSprite, listColor);

  Object* view = frame->AddChild("View")->Stretch(kListPadding);
  view->Add<ClipRect>();
  auto* scroll = view->Add<ScrollView>();
  scroll->content = view->AddChild("Rows", {}, {view->Size().x, rows * rowHeight});
  scroll->content->SetAnchor(anchor::kTop)->SetPivot(anchor::kTop);
  for (int index = 0; index < rows; ++index) AddRow(scroll->content, index);
  scroll->Reveal(scroll->content->Child(value));
  if (rows <= maxVisibleRows) return;
  Object* thumb = view->AddChild("Thumb", {-kThumbWidth, 0}, {kThumbWidth, 0});
  // The thumb lies over the rows, so it must let the pointer through to them.
  thumb->Add<Image>(Sprite(), caption->color.WithAlpha(0.45))->takesPointer = false;
  thumb->Add<ScrollThumb>(scroll);
}

void Dropdown::AddRow(Object* content, int index) {
  const std::string& option = options[static_cast<std::size_t>(index)];
  Object* row = content->AddChild("Option " + option, {0, -(index + 0.5) * rowHeight}, {content->Size().x, rowHeight});
  row->SetAnchor(anchor::kTop);
  // The other rows need no picture, since a Button takes the pointer by itself.
  if (index == value) row->Add<Image>(Sprite(), chosenRowColor);
  row->Add<Button>([this, index] {
    // The list is closed before the value changes, so a handler of onValueChanged does not run
    // with it still open.
    Destroy(openList);
    SetValue(index);
  });
  Object* label = row->AddChild("Label")->Stretch()->SetOffsets({kListPadding, 0}, {-kListPadding, 0});
  label->Add<Text>(option, caption->style, caption->color);
}

}  // namespace trellway
