// Finds shipped templates by name and folder, and keeps each for reuse.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "engine/singleton.h"

namespace trellway {

enum class eResourceType { Template = 0, Max = 1 };

class AbstractResource {
 public:
  explicit AbstractResource(Template resourceData) : ResourceData(std::move(resourceData)) {}
  virtual ~AbstractResource() = default;

  virtual eResourceType Type() const = 0;
  void InitLoad(std::string name, std::string path);

  Template ResourceData;  // Empty when there is no such template.
  std::string Name;
  std::string Assetpath;
};

class TemplateResource : public AbstractResource {
 public:
  using AbstractResource::AbstractResource;

  eResourceType Type() const override { return eResourceType::Template; }
  const Template& ResourceTemplate() const { return ResourceData; }
};

// A resource is the template that is registered as "<path>/<name>". An empty name gives null everywhere.
class ResourcesManager : public MonoSingleton<ResourcesManager> {
 public:
  // The name alone identifies a resource once it is loaded.
  TemplateResource* CreateTemplateResource(const std::string& name, const std::string& path);
  AbstractResource* FindResource(eResourceType eType, const std::string& name) const;
  // These keep the new resource only when its name is still free.
  std::shared_ptr<AbstractResource> CreateResource(eResourceType resourceType, const std::string& resourceName,
                                                   const std::string& resourcePath);
  std::shared_ptr<AbstractResource> CreateResource(eResourceType resourceType, const std::string& resourceName,
                                                   const std::string& assetpath, Template objresource);

 private:
  using Resources = std::map<std::string, std::shared_ptr<AbstractResource>>;

  std::array<Resources, static_cast<std::size_t>(eResourceType::Max)> _dicResource;
};

}  // namespace trellway
