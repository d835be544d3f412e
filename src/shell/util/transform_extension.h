// Moves an object sideways, keeping its height and depth.
#pragma once

namespace trellway {

class Object;

struct TransformExtension {
  static void SetPositionX(Object* object, double x);
  static void SetLocalPositionX(Object* object, double x);
};

}  // namespace trellway
