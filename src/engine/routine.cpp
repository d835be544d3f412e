/*
 * Runs coroutines as tasks across frames. RoutineHost::Start wraps a routine in a Task and resumes
 * it up to its first wait; SuspendFor stores that wait in the task, and the two step functions
 * resume the tasks whose wait is over. A child routine shares its caller's task: Enter and Leave
 * move the innermost pointer and pass control straight from one frame to the other. A stopped task
 * stays in the list until the end-of-frame step sweeps it out, so that indexes hold while tasks
 * run.
 */
#include "engine/routine.h"

#include <cstdint>

#include "engine/diagnostics/failure.h"
#include "engine/per_run.h"
#include "engine/scene/frame_phases.h"
#include "engine/time.h"

namespace trellway {
namespace detail {

// A started routine together with the chain of child routines it is waiting in.
struct Task {
  Routine routine;
  RoutinePromiseBase* root = nullptr;
  RoutinePromiseBase* innermost = nullptr;
  Wait wait;
  double dueTime = 0;
  std::int64_t waitFrame = 0;
  std::uint64_t waitPhase = 0;
  bool isExecuting = false;
  bool isStopped = false;
};

}  // namespace detail

namespace {

using detail::Task;
using detail::Wait;

struct Scheduler {
  std::vector<std::shared_ptr<Task>> tasks;
  Task* executing = nullptr;
  std::uint64_t phase = 0;
  std::uint64_t endedCount = 0;
};

PerRun<Scheduler> scheduler;

void End(Task& task) {
  task.isStopped = true;
  // A frame cannot be destroyed while its code is running, so the task is only marked here, and
  // Resume calls End again once it has suspended.
  if (task.isExecuting) return;
  ++scheduler->endedCount;
  task.wait = {};
  // The frames die as this local goes out of scope, after the task is marked and its wait cleared,
  // so destructors in them see it as stopped.
  const Routine frames = std::move(task.routine);
}

// The innermost routine of the chain that no dead entity stands above, or null when the outermost one's is dead.
detail::RoutinePromiseBase* InnermostAlive(const Task& task) {
  detail::RoutinePromiseBase* alive = task.innermost;
  for (const auto* each = task.innermost; each; each = each->caller) {
    // Walks outwards, so the outermost dead entity decides. If A awaits B, B awaits C and B's
    // entity is dead, A is resumed and C is not.
    if (each->hasSelf && !each->self) alive = each->caller;
  }
  return alive;
}

// Takes the task by value, since what it runs may make the list of tasks grow.
void Resume(std::shared_ptr<Task> task, detail::RoutinePromiseBase* from) {
  if (from) {
    // A routine may start another one, which nests this call, so the outer task is put back
    // afterwards.
    Task* outer = std::exchange(scheduler->executing, task.get());
    task->innermost = from;
    task->isExecuting = true;
    from->frame.resume();
    task->isExecuting = false;
    scheduler->executing = outer;
  }
  if (!from || task->isStopped || task->root->frame.done()) End(*task);
}

template <class IsDue>
void ResumeWhere(IsDue isDue) {
  auto& tasks = scheduler->tasks;
  // The count is fixed first, so tasks started during this pass wait for a later one. Indexes are
  // used because a new task may reallocate the list.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    const Task& task = *tasks[i];
    if (!task.isStopped && isDue(task)) Resume(tasks[i], InnermostAlive(task));
  }
}

bool IsConditionMet(const Task& task) { return task.wait.kind == Wait::Kind::Condition && task.wait.isOver(); }

// The frame check makes even a wait of 0 seconds last until the next frame: one begun in frame 7
// is due in frame 8.
bool IsTimeUp(const Task& task) {
  return task.wait.kind == Wait::Kind::Seconds && Time::FrameCount() > task.waitFrame &&
         Time::Now() >= task.dueTime - kTimeTolerance;
}

Wait Until(std::function<bool()> isOver) { return {.kind = Wait::Kind::Condition, .isOver = std::move(isOver)}; }

}  // namespace

void detail::RoutinePromiseBase::SuspendFor(Wait wait) {
  // Waiting for what is over already still takes a frame, so that a loop around it cannot hang the game.
  if (wait.kind == Wait::Kind::Condition && wait.isOver()) wait = {};
  task->dueTime = Time::Now() + wait.seconds;
  task->waitFrame = Time::FrameCount();
  task->waitPhase = scheduler->phase;
  task->wait = std::move(wait);
}

std::coroutine_handle<> detail::RoutinePromiseBase::Enter(RoutinePromiseBase& child) {
  child.task = task;
  child.caller = this;
  task->innermost = &child;
  return child.frame;
}

std::coroutine_handle<> detail::RoutinePromiseBase::Leave() {
  // The outermost routine has nobody to go on with, so control returns to Resume, which finds the
  // frame done and ends the task.
  if (!caller) return std::noop_coroutine();
  task->innermost = caller;
  return caller->frame;
}

void detail::StepRoutines() {
  std::uint64_t ended = scheduler->endedCount;
  ResumeWhere([](const Task& task) { return IsTimeUp(task) || IsConditionMet(task); });
  // Whoever waits for a routine that has just ended goes on in this same frame.
  while (std::exchange(ended, scheduler->endedCount) != scheduler->endedCount) ResumeWhere(IsConditionMet);
}

void detail::StepEndOfFrameRoutines() {
  // A wait begun at phase 5 is due once this makes it 6. A routine that waits again during this
  // step records 6 and is held until 7, so it cannot run twice in one step.
  const std::uint64_t phase = ++scheduler->phase;
  ResumeWhere([phase](const Task& task) { return task.wait.kind == Wait::Kind::EndOfFrame && task.waitPhase < phase; });
  std::erase_if(scheduler->tasks, [](const auto& task) { return task->isStopped; });
}

void detail::StopEveryRoutine() {
  while (!scheduler->tasks.empty()) {
    // The list is swapped out first, since destructors in the frames may start routines; the outer
    // loop then ends those too.
    for (const auto& task : std::exchange(scheduler->tasks, {})) End(*task);
  }
}

void Routine::promise_type::unhandled_exception() const {
  const Entity* entity = self;
  ReportCaughtException(entity ? std::string("routine of ") + typeid(*entity).name() : "routine");
}

bool RoutineHandle::IsRunning() const {
  const auto alive = task.lock();
  return alive && !alive->isStopped;
}

void RoutineHandle::Stop() const {
  if (const auto alive = task.lock(); alive && !alive->isStopped) End(*alive);
}

// If the awaiting routine was itself stopped, it must suspend even when the other has ended, so
// that Resume can end it.
bool RoutineHandle::await_ready() const { return !IsRunning() && !scheduler->executing->isStopped; }

Wait RoutineHandle::ToWait() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineHost::Start(Routine routine) {
  if (!routine.promise) return {};
  const auto task = std::make_shared<Task>();
  task->root = routine.promise;
  task->root->task = task.get();
  task->routine = std::move(routine);
  scheduler->tasks.push_back(task);

  std::erase_if(started, [](const RoutineHandle& each) { return !each.IsRunning(); });
  const RoutineHandle handle = started.emplace_back(RoutineHandle(task));
  // Comes after the handle is listed, so that a StopAll made by the routine itself reaches it. The
  // handle is a copy because such a call empties the list.
  Resume(task, task->root);
  return handle;
}

void RoutineHost::StopAll() {
  if (started.empty()) return;
  for (const RoutineHandle& handle : std::exchange(started, {})) handle.Stop();
}

RoutineHost& SecondScheduler() {
  static PerRun<RoutineHost> host;
  return *host;
}

}  // namespace trellway
