// Catalogue: turns the kinds of one enumeration into template names and takes those objects from their pool.
#pragma once

#include <string>

#include "chips/pools/pool_manager.h"

namespace trellway {

// The member for colour `id` of a family of six kinds.
template <class Kind>
constexpr Kind OfColor(Kind red, int id) {
  return static_cast<Kind>(static_cast<int>(red) + id);
}

template <class Kind>
class Catalogue {
 public:
  // The name in the kind's row; empty when it has none.
  static const std::string& Get(Kind kind);
  // What the kind's template is registered as: its row or, failing that, the name of its enumerator.
  static const std::string& TemplateName(Kind kind);

  // The caller gives the object back.
  static Object* Spawn(Kind kind);
  static Object* SpawnAt(Kind kind, const Vec3& position);
  static Object* SpawnUnder(Kind kind, Object* parent, const Vec3& localPosition = {});
  // The pool takes the object back by itself after `seconds`.
  static Object* Play(Kind kind, const Vec3& position, double seconds);
};

}  // namespace trellway
