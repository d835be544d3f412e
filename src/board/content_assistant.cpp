/*
 * Makes objects from templates through Instantiate: without a given parent they hang under this
 * component's owner, and a requested position and rotation are set after creation.
 */
#include "board/content_assistant.h"

#include "engine/scene/template.h"

namespace trellway {

Object* ContentAssistant::GetItem(std::string_view name) const { return GetItem(name, Owner()); }

Object* ContentAssistant::GetItem(std::string_view name, Object* parent) const { return Instantiate(name, parent); }

Object* ContentAssistant::GetItem(std::string_view name, const Vec3& position, double degrees) const {
  Object* item = GetItem(name);
  item->SetPosition(position);
  item->SetRotation(degrees);
  return item;
}

}  // namespace trellway
