/*
 * Stores each layer name once, in a set whose elements never move, so layers can compare pointers.
 */
#include "engine/scene/layer.h"

#include <set>

#include "engine/immortal.h"

namespace trellway {

Layer::Layer(std::string_view name) {
  static Immortal<std::set<std::string, std::less<>>> names;
  auto found = names.value.find(name);
  if (found == names.value.end()) found = names.value.emplace(name).first;
  this->name = &*found;
}

}  // namespace trellway
