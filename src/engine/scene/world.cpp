/*
 * Owns the root of the tree and drives each frame in a fixed order: clocks, input, pending starts,
 * updates, tweens, routines, late updates, end-of-frame routines, and last the freeing of what
 * died. One world exists at a time, reached through Current(). A component that begins to run
 * passes through NoteRunning, which queues it for Start first and enters it in the update lists
 * afterwards.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/diagnostics/failure.h"
#include "engine/draw/scene_painter.h"
#include "engine/input.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/scene/frame_phases.h"
#include "engine/scene/update_list.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"

namespace trellway {
namespace {

World* currentWorld = nullptr;

}  // namespace

Time::State Time::state;

struct World::Parts {
  std::vector<Ref<Component>> pendingStarts;
  UpdateList updates{&Component::Update};
  UpdateList lateUpdates{&Component::LateUpdate};
  std::vector<std::unique_ptr<Entity>> dead;
  ScenePainter painter;
};

World::World(std::uint64_t seed) : root(Object::Make("Root")), parts(std::make_unique<Parts>()) {
  if (currentWorld) throw std::logic_error("there is a world already");
  currentWorld = this;
  Time::state = {};
  Random::Seed(seed);
  ResetFailureCount();
}

World::~World() {
  // The locals of routines go first, while what they point at is still there.
  detail::StopEveryRoutine();
  // Everything is marked dead before anything is freed, so handles used in destructors read as
  // null whatever the order of destruction.
  root->MarkTreeDead();
  parts->dead.clear();
  root->children.clear();
  ResetPerRunData();
  // Cleared last, so Current() still works while objects are being freed.
  currentWorld = nullptr;
}

World& World::Current() {
  if (!currentWorld) throw std::logic_error("there is no world");
  return *currentWorld;
}

void World::Step(double seconds, const std::function<void()>& deliverReplies) {
  Time::State& time = Time::state;
  ++time.frame;
  time.unscaledDelta = seconds;
  time.unscaledNow += seconds;
  // With a scale of 0.5, a step of 0.02 moves now by 0.01 and unscaledNow by 0.02.
  time.delta = seconds * time.scale;
  time.now += time.delta;

  Input::BeginFrame();
  EventSystem::OfThisRun().Dispatch();
  if (deliverReplies) Guarded("platform reply", deliverReplies);
  // Before the updates, so that a component started here gets its first Update in the same frame.
  RunPendingStarts();
  parts->updates.Run();
  detail::StepTweens();
  detail::StepRoutines();
  parts->lateUpdates.Run();
  detail::StepEndOfFrameRoutines();
  while (!parts->dead.empty()) std::exchange(parts->dead, {}).clear();
}

void World::Draw(DrawList& list) {
  list.releaseRequests = releaseRequests;
  parts->painter.Paint(*root, list);
}

void World::SetPaused(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::Quit() { Broadcast(&Component::OnApplicationQuit); }

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : root->GetAllInChildren<Component>()) {
    // An earlier call may have destroyed a component further along the list.
    if (component->IsAlive()) Guarded(component->Owner()->Name(), [&] { call(*component); });
  }
}

void World::NoteRunning(Component& component) {
  // RunPendingStarts sets the flag and calls back here, and the second pass reaches the update
  // lists.
  if (!component.started) {
    parts->pendingStarts.emplace_back(&component);
    return;
  }
  if (component.hasUpdate) parts->updates.Add(component);
  if (component.hasLateUpdate) parts->lateUpdates.Add(component);
}

// Step swaps this list out before clearing it and repeats until it is empty, so a destructor may
// hand in more.
void World::FreeAtEndOfFrame(std::unique_ptr<Entity> dead) { parts->dead.push_back(std::move(dead)); }

void World::RunPendingStarts() {
  while (!parts->pendingStarts.empty()) {
    // A Start may set further components running; they go into the emptied queue and are started
    // in the next round, within this frame.
    auto batch = std::exchange(parts->pendingStarts, {});
    // The sort below dereferences its elements, so dead ones must go first.
    std::erase(batch, nullptr);
    std::ranges::stable_sort(batch, {}, [](const Component* each) { return each->ExecutionOrder(); });
    for (Component* component : batch) {
      // A component switched off and on before its Start is queued twice; the exchange lets only
      // the first through. One that is not running keeps its flag unset and is queued again when
      // it next runs.
      if (!component || !component->running || std::exchange(component->started, true)) continue;
      // Listed before Start is called, so a Start that throws does not cost the component its
      // updates.
      NoteRunning(*component);
      Guarded(component->Owner()->Name(), [component] { component->Start(); });
    }
  }
}

}  // namespace trellway
