/*
 * Adds a scrolling sound paced by the view's speed, and a reset that stops the view and moves its
 * content to the top.
 */
#include "shell/widgets/scroll_helpers.h"

#include <cmath>

#include "shell/sound_sfx.h"

namespace trellway {

void PlayScrollSound::Start() {
  scrollRect = Owner()->Get<ScrollView>();
  scrollRect->onBeginDrag.Add(this, [this] {
    // Without this, each new drag would add another loop of sounds.
    curCoroutine.Stop();
    curCoroutine = StartRoutine(Tick());
  });
}

Routine PlayScrollSound::Tick() {
  while (true) {
    const double velocity = std::abs(scrollRect->velocity.y);
    if (velocity == 0) {
      co_await NextFrame();
    } else {
      SoundSFX::Play(SFXIndex::Scroll);
      // At 400 units a second and a `speed` of 100, the next sound comes after 0.25 seconds.
      co_await Seconds(speed / velocity);
    }
  }
}

void ScrollRectConstraint::Start() {
  CallLater(0, [this] {
    Owner()->Get<ScrollView>()->velocity = {};
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
  });
}

}  // namespace trellway
