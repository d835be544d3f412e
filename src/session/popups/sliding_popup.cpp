/*
 * Places and moves the main view. HideBelowScreen sets the place from which SlideInTo starts, so
 * it has to be called first.
 */
#include "session/popups/sliding_popup.h"

#include "engine/screen.h"

namespace trellway {
namespace {

constexpr double kLandscapeInset = 128;

}  // namespace

bool SlidingPopup::IsLandscape() { return Screen::Width() > Screen::Height(); }

void SlidingPopup::FitBackground(double overhang) const {
  Object* background = BGRectTransform;
  // The sign flips on a wide screen: there the offsets are 128 and -128, inside the edges, while
  // an overhang of 40 on an upright one gives -40 and 40.
  const double beyond = IsLandscape() ? -kLandscapeInset : overhang;
  background->SetOffsets({-beyond, background->OffsetMin().y}, {beyond, background->OffsetMax().y});
}

double SlidingPopup::HideBelowScreen(double depth) const {
  const double y = -std::floor(Screen::Height() / 2) - depth;
  ObjectMainView->SetLocalPosition(Vec3{0, y, 0});
  return y;
}

Tween SlidingPopup::SlideInTo(double y) const {
  return Tween::LocalMoveY(ObjectMainView, y, tweenValueInTime).SetEase(Ease::OutCubic);
}

}  // namespace trellway
