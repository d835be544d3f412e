/*
 * Checks coroutines: when their waits end, what stops them, and what happens to their locals,
 * children and callers. A routine runs at once up to its first wait, and later frames resume it.
 * It belongs to a component's object or to SecondScheduler, and tests end that host, or the
 * routine itself, at awkward moments. Entries missing from the journal matter as much as those
 * present.
 */
#include <stdexcept>

#include "engine/engine_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RoutineTest = EngineTest;

// The text is taken by value so that it lives in the coroutine's frame: a reference to a temporary
// would dangle after the first wait.
Routine NoteAfter(double seconds, std::string note) {
  co_await Seconds(seconds);
  Note(note);
}

// Does something to itself after a frame, and would go on after another.
Routine ActThenWait(Action act) {
  co_await NextFrame();
  act();
  Note("ran on");
  co_await NextFrame();
  Note("resumed");
}

TEST_F(RoutineTest, ARoutineThatEndsItsOwnHostRunsOnToItsNextWait) {
  const std::vector<std::function<void(Component*)>> endings{
      [this](Component* host) { pool->Despawn(host->Owner()); },
      [](Component* host) { Destroy(host->Owner()); },
      [](Component* host) { host->Owner()->SetActive(false); },
      [](Component* host) { host->StopAllRoutines(); },
      [this](Component* host) {
        // The pool hands the same object out again, alive and active, yet routines of its former
        // life must not go on in the new one.
        pool->Despawn(host->Owner());
        pool->Spawn("Quiet");
      },
  };
  for (const auto& end : endings) {
    Component* host = pool->Spawn("Quiet")->Components().back().get();
    host->StartRoutine(ActThenWait([=] { end(host); }));
    // Due in the same frame as the ending but started second, so it must be stopped before its
    // turn.
    host->StartRoutine(NoteAfter(kFrame, "its sibling"));
    Frames(3);
    EXPECT_THAT(Notes(), ElementsAre("ran on"));
  }
}

// StopAll is called by a routine that it stops itself. That routine runs on to its next wait, and
// only what it starts after the last StopAll survives.
TEST_F(RoutineTest, AStoppedRoutineCanStopAllAgainAndStartWhatOutlivesIt) {
  SecondScheduler().Start(ActThenWait([] {
    SecondScheduler().StopAll();
    SecondScheduler().Start(NoteAfter(0, "stopped by the second call"));
    SecondScheduler().StopAll();
    SecondScheduler().Start(NoteAfter(0, "fresh"));
  }));
  Frames(3);
  EXPECT_THAT(Notes(), ElementsAre("ran on", "fresh"));
}

Routine WaitInEveryWay(Ref<Component> host) {
  const auto note = [](const char* what) { Note(fmt::format("{} {}", what, Time::FrameCount())); };
  note("start");
  // As a float, 0.2 is slightly more than ten frames of 0.02 s; the wait must still end in frame
  // 10, not 11.
  co_await Seconds(0.2f);
  note("seconds");
  // A wait of no or negative time still takes one frame.
  co_await Seconds(-1);
  note("no time");
  co_await EndOfFrame();
  note("end of frame");
  // Asked for at the end of a frame, this means the end of the next one.
  co_await EndOfFrame();
  note("end of next frame");
  const RoutineHandle later = host->StartRoutine(NoteAfter(0.04, "other"));
  co_await later;
  note("handle");
  // The routine has ended already, so waiting for it takes no frame: the count stays at 14.
  co_await later;
  note("ended handle");
  co_await Tween::Scale(host->Owner(), 2, 0.1);
  note("tween");
  co_await NoteAfter(0.02, "child");
  note("after child");
}

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  Component* host = Host();
  host->StartRoutine(WaitInEveryWay(host));
  Frames(30);
  EXPECT_THAT(Notes(), ElementsAre("start 0", "seconds 10", "no time 11", "end of frame 11", "end of next frame 12",
                                   "other", "handle 14", "ended handle 14", "tween 19", "child", "after child 20"));
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("on purpose");
}

// Owns the child through its parameter, so the child's frame lives as long as this one needs it
// and is freed with it.
Routine NoteAfterChild(Routine child) {
  co_await child;
  Note("caller");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsCounted) {
  Component* host = Host();
  host->StartRoutine(NoteAfterChild(Throw()));
  host->StartRoutine(NoteAfter(0.04, "neighbour"));
  Frames(2);
  // The exception ends the child only: the caller goes on as if it had returned, and the neighbour
  // is undisturbed.
  EXPECT_THAT(Notes(), ElementsAre("caller", "neighbour"));
  expectedFailures = 1;
}

class Speaker : public Component {
 public:
  Routine Speak() {
    // The member is read after the wait, so the routine must not resume once its component is
    // gone.
    co_await Seconds(0.04);
    Note(line);
  }

  std::string line = "a line too long to be stored inside the string itself";
};

TEST_F(RoutineTest, AMemberRoutineOnAnotherHostEndsWithItsEntityAndItsCallerGoesOn) {
  auto* speaker = Object::Create("Speaker")->Add<Speaker>();
  SecondScheduler().Start(speaker->Speak());
  SecondScheduler().Start(NoteAfterChild(speaker->Speak()));
  // Both routines run on SecondScheduler, which lives on, so it is the speaker's death that must
  // end them. The waiting caller is released, not left hanging.
  Destroy(speaker->Owner());
  Frames(3);
  EXPECT_THAT(Notes(), ElementsAre("caller"));
}

Routine HoldWhileWaiting(std::shared_ptr<int> /*held*/) { co_await Seconds(1); }

TEST_F(RoutineTest, StoppingFreesTheLocalsAtOnce) {
  const auto held = std::make_shared<int>();
  const RoutineHandle handle = Host()->StartRoutine(NoteAfterChild(HoldWhileWaiting(held)));
  // One reference is the test's and the other is the parameter's copy in the child's frame.
  // Stopping the outer routine must free the nested frame without waiting for a step.
  EXPECT_EQ(held.use_count(), 2);
  handle.Stop();
  EXPECT_EQ(held.use_count(), 1);
  Frames(60);
  EXPECT_THAT(Notes(), IsEmpty());
}

}  // namespace
}  // namespace trellway
