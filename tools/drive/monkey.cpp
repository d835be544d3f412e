/*
 * Plays at random: each action is one roll that picks a widget tap, a blind click, a rated swap, a
 * drag, the Escape key or a wait. The quit popup and a focused input field are dealt with before
 * the roll. An action that finds no target ends in the wait instead. All choices draw on `chance`,
 * so adding, dropping or reordering a draw changes everything that follows for a given seed.
 */
#include "drive/driver.h"
#include "drive/game_view.h"
#include "drive/move_rating.h"
#include "engine/screen.h"
#include "engine/ui/input_field.h"
#include "shell/popups/popup_manager.h"

namespace trellway {
namespace {

// Out of a hundred actions; the rest are waits.
constexpr int kWidgetTaps = 36;
// The five shares add up to 82, which leaves 18 rolls in a hundred for plain waits.
constexpr int kBlindTaps = 14;
constexpr int kGoodSwaps = 16;
constexpr int kDrags = 12;
constexpr int kBackKeys = 4;

constexpr double kLongestDrag = 160;
constexpr double kLongestWait = 1.5;
constexpr int kLargestTypedNumber = 120;

template <class T>
const T& PickOne(RandomSource& chance, const std::vector<T>& choices) {
  // The list must not be empty, as the remainder would then divide by zero.
  return choices[chance.Next() % choices.size()];
}

bool IsAskingToQuit() {
  const PopupType top = PopupManager::Instance()->CurrentPopupType;
  return top == PopupType::PopupAppQuit || top == PopupType::PopupAppQuitCrossPromotion;
}

}  // namespace

void Driver::Monkey(int actions) {
  for (int done = 0; done < actions; ++done) MonkeyAction();
}

void Driver::MonkeyAction() {
  // Returns before the roll, so no random tap can land on the popup's own buttons.
  if (IsAskingToQuit()) return PressKey(Key::Escape);
  if (InputField::Focused() && chance.Range(0, 2) == 0)
    return Type(std::to_string(chance.Range(0, kLargestTypedNumber)));

  const Vec2 anywhere{chance.Between(0, Screen::Width()), chance.Between(0, Screen::Height())};
  int roll = chance.Range(0, 100);
  // Takes each share off the same roll, so the shares must be tried once each and in order. A roll
  // of 40 becomes 4 after the widget taps and -10 after the blind taps, which makes it a blind
  // tap.
  const auto rolled = [&roll](int share) { return (roll -= share) < 0; };
  if (rolled(kWidgetTaps)) {
    std::vector<WidgetView> widgets = VisibleWidgets();
    std::erase_if(widgets, [](const WidgetView& widget) { return !widget.enabled; });
    if (!widgets.empty()) return TapWidget(PickOne(chance, widgets).object);
  } else if (rolled(kBlindTaps)) {
    // The right button comes up in one blind tap out of 14, about one roll in a hundred.
    return Click(anywhere, chance.Range(0, kBlindTaps) == 0 ? PointerButton::Right : PointerButton::Left);
  } else if (rolled(kGoodSwaps)) {
    if (const auto moves = IsBoardReady() ? RateMoves() : std::vector<RatedMove>(); !moves.empty()) {
      const RatedMove& move = PickOne(chance, moves);
      return Swap(move.from, move.to);
    }
  } else if (rolled(kDrags)) {
    const Vec2 direction = Heading(chance.Between(0, 360));
    return Drag(anywhere, anywhere + direction * chance.Between(0, kLongestDrag));
  } else if (rolled(kBackKeys)) {
    return PressKey(Key::Escape);
  }
  Wait(chance.Between(0, kLongestWait));
}

}  // namespace trellway
