// The two bases of the game's managers: MonoSingleton for components and Singleton for plain objects.
#pragma once

#include "engine/per_run.h"
#include "engine/scene/object.h"

namespace trellway {

template <class T>
class MonoSingleton : public Component {
 public:
  // The live instance; failing that an active one in any scene; failing that a new one on a holder of its own.
  static T* Instance() {
    if (!_instance) _instance = FindComponent<T>();
    if (!_instance) _instance = Object::Create("Singleton")->Add<T>();
    return _instance;
  }

  // The live instance or null; it never makes one.
  static T* Existing() { return _instance; }

  void Awake() override { _instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> _instance;
};

template <class T>
class Singleton {
 public:
  static T* Instance() {
    static PerRun<T> s_Instance;
    return &*s_Instance;
  }
};

}  // namespace trellway
