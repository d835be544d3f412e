// Templates: named recipes for objects. A scene is a template that is made at the top of the tree.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace trellway {

// Fills an empty root. No Awake runs until it returns, so it can add components and wire their fields in any order.
using TemplateBuilder = std::function<void(Object* root)>;

// What a designer-set field holds: the name of a registered template, or a recipe of its own.
class Template {
 public:
  Template() = default;
  Template(std::string name) : name(std::move(name)) {}
  Template(std::string_view name) : name(name) {}
  Template(const char* name) : name(name) {}
  Template(std::string name, TemplateBuilder builder) : name(std::move(name)), builder(std::move(builder)) {}

  explicit operator bool() const { return !name.empty(); }
  const std::string& Name() const { return name; }
  // Throws when the name is not registered.
  const TemplateBuilder& Builder() const;

 private:
  std::string name;
  TemplateBuilder builder;
};

// The registry lasts for the process. Throws when the name is taken.
void RegisterTemplate(std::string name, TemplateBuilder builder);
bool HasTemplate(std::string_view name);
std::vector<std::string> TemplateNames();

// A new object named after the template, as the parent's last child, in the local pose that the template gives it.
Object* Instantiate(const Template& recipe, Object* parent = nullptr);

// The same, returning the root's component of that type.
template <class T>
T* Instantiate(const Template& recipe, Object* parent = nullptr) {
  return Instantiate(recipe, parent)->Get<T>();
}

// Adds a scene beside those already there, on the next frame.
Routine LoadSceneAdditively(Template scene);

// Asks the renderer to let go of the pictures that are no longer drawn.
void ReleaseUnusedAssets();

}  // namespace trellway
