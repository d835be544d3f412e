/*
 * Keeps the registry of named builders and turns a template into objects. Instantiate builds the
 * root under an inactive workshop and then moves it to its parent, and that move is what lets its
 * components wake.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/scene/world.h"

namespace trellway {
namespace {

std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
  static std::map<std::string, TemplateBuilder, std::less<>> registry;
  return registry;
}

// Objects are built below this inactive one, so that nothing wakes before it is complete.
Object* Workshop() {
  // A Ref, so that it reads as null once the workshop has died with its world, and the next call
  // makes another.
  static Ref<Object> workshop;
  if (!workshop) {
    workshop = Object::Create("Workshop");
    workshop->SetActive(false);
  }
  return workshop;
}

}  // namespace

const TemplateBuilder& Template::Builder() const {
  // A template's own recipe wins over a registered one of the same name; SpawnPool::Make relies on
  // this to wrap a builder.
  if (builder) return builder;
  const auto found = Registry().find(name);
  if (found == Registry().end()) throw std::out_of_range("there is no template \"" + name + "\"");
  return found->second;
}

void RegisterTemplate(std::string name, TemplateBuilder builder) {
  if (HasTemplate(name)) throw std::logic_error("there are two templates \"" + name + "\"");
  Registry().emplace(std::move(name), std::move(builder));
}

bool HasTemplate(std::string_view name) { return Registry().contains(name); }

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Registry()) names.push_back(name);
  return names;
}

Object* Instantiate(const Template& recipe, Object* parent) {
  const TemplateBuilder& build = recipe.Builder();
  Object* root = Workshop()->AddChild(recipe.Name());
  try {
    build(root);
  } catch (...) {
    // Without this the half-built root would stay in the workshop.
    Destroy(root);
    throw;
  }
  root->SetParent(parent, Keep::LocalPose);
  return root;
}

// The template is taken by value because the routine outlives the call.
Routine LoadSceneAdditively(Template scene) {
  co_await NextFrame();
  Instantiate(scene);
}

void ReleaseUnusedAssets() { ++World::Current().releaseRequests; }

}  // namespace trellway
