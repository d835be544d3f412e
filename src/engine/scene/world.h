// World: one run of the engine. It owns the scene tree and steps everything in it, a frame at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace trellway {

struct DrawList;

// There is one at a time. Its end frees every object without calling it, and resets all PerRun data.
class World {
 public:
  explicit World(std::uint64_t seed = 0);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  // Runs one frame of that many unscaled seconds; `deliverReplies` is the platform's turn, right after input.
  void Step(double seconds, const std::function<void()>& deliverReplies = {});
  // Fills the list with the frame as it stands. Changes nothing in the world.
  void Draw(DrawList& list);

  void SetPaused(bool paused);
  void Quit();

  // The game asks to end the run; the main loop then calls Quit.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

 private:
  friend class Component;
  friend class Object;
  friend Object* TreeRoot();
  friend void Destroy(Object* object);
  friend void Destroy(Component* component);
  friend void ReleaseUnusedAssets();

  struct Parts;

  void NoteRunning(Component& component);
  void FreeAtEndOfFrame(std::unique_ptr<Entity> dead);
  void RunPendingStarts();
  void Broadcast(const std::function<void(Component&)>& call);

  std::unique_ptr<Object> root;
  std::unique_ptr<Parts> parts;
  std::uint64_t nextSerial = 0;
  int releaseRequests = 0;
  bool quitRequested = false;
};

}  // namespace trellway
