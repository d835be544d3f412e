/*
 * Shows or hides a panel's object, at once or through a clip that `Update` samples to its end.
 * `BeginClip` and `EndClip` keep the shared `uiAnimation` count balanced.
 */
#include "session/hud/c_panel.h"

#include "engine/motion/animator.h"
#include "engine/time.h"

namespace trellway {

void CPanel::SetActive(bool a) {
  if (Owner()->IsActiveSelf() == a) return;
  // A clip cut short gives up its count before the next one takes its own.
  EndClip();
  const std::string& clip = a ? show : hide;
  if (a || clip.empty()) Owner()->SetActive(a);
  if (!clip.empty()) BeginClip(clip);
}

// The clip is stepped by hand, so that it also plays while game time stands still.
void CPanel::Update() {
  if (currentClip.empty()) return;
  auto* animator = Owner()->Get<Animator>();
  clipTime += Time::UnscaledDeltaTime();
  animator->Sample(currentClip, clipTime);
  if (clipTime < animator->Length(currentClip)) return;

  // Read before `EndClip`, which clears the name.
  const bool wasHiding = currentClip == hide;
  EndClip();
  if (wasHiding) Owner()->SetActive(false);
}

void CPanel::BeginClip(const std::string& clip) {
  currentClip = clip;
  clipTime = 0;
  ++*uiAnimation;
  Owner()->Get<Animator>()->Sample(clip, 0);
}

void CPanel::EndClip() {
  // Ending twice must not lower the count twice: `OnDisable` also lands here.
  if (currentClip.empty()) return;
  currentClip.clear();
  --*uiAnimation;
}

}  // namespace trellway
