// Ref<T>, the handle that reads as null once its target is dead, and Entity, the base of what it can point at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace trellway {

namespace detail {

// Outlives its entity and is then reused under a higher generation.
struct EntityRecord {
  std::uint32_t generation = 0;
  std::uint32_t life = 0;
};

[[noreturn]] void ThrowNullRef(const std::type_info& refType);

}  // namespace detail

// Objects and components are entities. A plain class derives from it to own callbacks or to have routines.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  bool IsAlive() const { return record->generation == generation; }

 protected:
  // Makes every handle read as null while the memory is still there.
  void MarkDead();
  void BeginNextLife() { ++record->life; }

 private:
  template <class T>
  friend class Ref;

  detail::EntityRecord* record;
  std::uint32_t generation;
};

// Converts to and from T*, so it compares, tests and passes like a pointer. T may be incomplete until one is assigned.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* entity) : target(entity) {
    if (!entity) return;
    const Entity* base = entity;
    record = base->record;
    generation = base->generation;
    life = record->life;
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other)
      : target(other.Get()), record(other.record), generation(other.generation), life(other.life) {}

  T* Get() const { return record && record->generation == generation ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* alive = Get();
    if (!alive) detail::ThrowNullRef(typeid(Ref));
    return alive;
  }
  T& operator*() const { return *operator->(); }

  // Whether the target is alive and has neither gone back to its pool nor come out again since this was taken.
  bool SameLife() const { return Get() && record->life == life; }

  // The target as a U, or null when it is dead or something else.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  const detail::EntityRecord* record = nullptr;
  std::uint32_t generation = 0;
  std::uint32_t life = 0;
};

}  // namespace trellway
