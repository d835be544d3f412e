/*
 * Keeps one map of resources for each type, keyed by name alone. CreateTemplateResource looks
 * there first and builds a resource only on a miss, and the path matters only for that first
 * build.
 */
#include "data/resources/resources_manager.h"

namespace trellway {

void AbstractResource::InitLoad(std::string name, std::string path) {
  Name = std::move(name);
  Assetpath = std::move(path);
}

TemplateResource* ResourcesManager::CreateTemplateResource(const std::string& name, const std::string& path) {
  if (!FindResource(eResourceType::Template, name)) CreateResource(eResourceType::Template, name, path);
  // Looked up again because the map owns what is returned; for an empty name nothing was stored,
  // and the cast of null gives null.
  return dynamic_cast<TemplateResource*>(FindResource(eResourceType::Template, name));
}

AbstractResource* ResourcesManager::FindResource(eResourceType eType, const std::string& name) const {
  // Max is a count and not a type: passing it makes at() throw.
  const Resources& resources = _dicResource.at(static_cast<std::size_t>(eType));
  const auto resource = resources.find(name);
  return resource == resources.end() ? nullptr : resource->second.get();
}

std::shared_ptr<AbstractResource> ResourcesManager::CreateResource(eResourceType resourceType,
                                                                   const std::string& resourceName,
                                                                   const std::string& resourcePath) {
  const std::string fullName = resourcePath + "/" + resourceName;
  // A template that is not registered still yields a resource, with empty data, and that one is
  // kept under the name as well.
  return CreateResource(resourceType, resourceName, resourcePath,
                        HasTemplate(fullName) ? Template(fullName) : Template());
}

std::shared_ptr<AbstractResource> ResourcesManager::CreateResource(eResourceType resourceType,
                                                                   const std::string& resourceName,
                                                                   const std::string& assetpath, Template objresource) {
  if (resourceName.empty()) return nullptr;
  auto resource = std::make_shared<TemplateResource>(std::move(objresource));
  resource->InitLoad(resourceName, assetpath);
  // If the name is taken, the stored resource stays and the new one belongs to the caller alone,
  // so FindResource returns a different object.
  _dicResource.at(static_cast<std::size_t>(resourceType)).try_emplace(resourceName, resource);
  return resource;
}

}  // namespace trellway
