// Routines: coroutines that run across frames, what they can wait for, and the hosts they run on.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace trellway {

namespace detail {

struct Task;

// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { Seconds, EndOfFrame, Condition };

  Kind kind = Kind::Seconds;
  double seconds = 0;
  std::function<bool()> isOver;
};

struct RoutinePromiseBase {
  Task* task = nullptr;
  std::coroutine_handle<> frame;
  RoutinePromiseBase* caller = nullptr;
  // The entity whose member function this is, if any: the routine is never resumed once that is dead.
  Ref<const Entity> self;
  bool hasSelf = false;

  void SuspendFor(Wait wait);
  std::coroutine_handle<> Enter(RoutinePromiseBase& child);
  std::coroutine_handle<> Leave();
};

// The base of everything but a child routine that can follow co_await; Derived supplies ToWait().
template <class Derived>
struct Awaitable {
  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().SuspendFor(static_cast<const Derived*>(this)->ToWait());
  }
  void await_resume() const {}
};

}  // namespace detail

// The result type of a routine. It does nothing until it is started on a host or awaited by another routine, whose
// host it then shares. Take parameters by value and entities as Ref<T>; never make a lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::RoutinePromiseBase {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
        return ended.promise().Leave();
      }
    };

    promise_type() = default;
    template <std::derived_from<Entity> Self, class... Args>
    explicit promise_type(const Self& entity, const Args&...) {
      self = &entity;
      hasSelf = true;
    }

    Routine get_return_object() {
      frame = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(this);
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(promise, other.promise);
    return *this;
  }
  ~Routine() {
    if (promise) promise->frame.destroy();
  }

  bool await_ready() const { return !promise; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const {
    return caller.promise().Enter(*promise);
  }
  void await_resume() const {}

 private:
  friend class RoutineHost;
  explicit Routine(promise_type* promise) : promise(promise) {}

  promise_type* promise = nullptr;
};

// Waits for scaled seconds; zero or less waits for the next frame.
struct Seconds : detail::Awaitable<Seconds> {
  explicit Seconds(double seconds) : seconds(seconds) {}
  detail::Wait ToWait() const { return {.seconds = seconds}; }
  double seconds;
};

struct NextFrame : detail::Awaitable<NextFrame> {
  static detail::Wait ToWait() { return {}; }
};

// Waits until after this frame's LateUpdate, or the next frame's when that is over.
struct EndOfFrame : detail::Awaitable<EndOfFrame> {
  static detail::Wait ToWait() { return {.kind = detail::Wait::Kind::EndOfFrame}; }
};

// A started routine. Awaiting it waits until it has ended or was stopped, which may be the case already.
class RoutineHandle : public detail::Awaitable<RoutineHandle> {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  void Stop() const;

  bool await_ready() const;
  detail::Wait ToWait() const;

 private:
  friend class RoutineHost;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task(std::move(task)) {}

  std::weak_ptr<detail::Task> task;
};

// Routines that are stopped together. Every component has one.
class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  ~RoutineHost() { StopAll(); }

  // Runs the routine up to its first wait.
  RoutineHandle Start(Routine routine);
  // A routine that is running at this moment goes on to its next wait and stops there.
  void StopAll();

 private:
  std::vector<RoutineHandle> started;
};

// The host that belongs to no object, so that its routines survive pooling and can all be stopped at once.
RoutineHost& SecondScheduler();

}  // namespace trellway
