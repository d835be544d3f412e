// Layer: the name that decides which camera draws an object.
#pragma once

#include <string>
#include <string_view>

namespace trellway {

class Layer {
 public:
  Layer() : Layer("Default") {}
  Layer(std::string_view name);
  Layer(const char* name) : Layer(std::string_view(name)) {}

  const std::string& Name() const { return *name; }
  bool operator==(const Layer&) const = default;

 private:
  const std::string* name;
};

}  // namespace trellway
