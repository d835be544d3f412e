// The fixture of the engine's tests: a world stepped at 50 frames a second, and a journal of what happened in it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/spawn_pool.h"
#include "engine/scene/world.h"

namespace trellway {

using Journal = std::vector<std::string>;

inline PerRun<Journal> journal;

inline void Note(std::string entry) { journal->push_back(std::move(entry)); }
// What has been noted since the last call.
inline Journal Notes() { return std::exchange(*journal, {}); }

// Notes every call that the engine makes to it, after its object's name.
class Probe : public Component {
 public:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnSpawned() override { Record("OnSpawned"); }
  void OnDespawned() override { Record("OnDespawned"); }

 protected:
  void Record(const std::string& call) const { Note(Owner()->Name() + "." + call); }
};

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  static void SetUpTestSuite() {
    if (HasTemplate("Quiet")) return;
    RegisterTemplate("Quiet", [](Object* root) { root->Add<Component>(); });
    RegisterTemplate("Probed", [](Object* root) { root->Add<Probe>(); });
  }
  void TearDown() override { EXPECT_EQ(FailureCount(), expectedFailures); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  static Component* Host() { return Object::Create("Host")->Add<Component>(); }

  World world;
  SpawnPool* pool = Object::Create("Pool")->Add<SpawnPool>("Pool");
  int expectedFailures = 0;
};

}  // namespace trellway
