// ContentAssistant: hands out fresh, unpooled objects by template name. The caller parents and destroys them.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace trellway {

class ContentAssistant : public Component {
 public:
  static inline Ref<ContentAssistant> main;

  // A name that is not registered throws. Until it is given a parent, the object goes when the scene does.
  Object* GetItem(std::string_view name) const;
  Object* GetItem(std::string_view name, const Vec3& position, double degrees = 0) const;
  // Under `parent`, in the local pose of its template.
  Object* GetItem(std::string_view name, Object* parent) const;

  template <class T, class... Placement>
  T* GetItem(std::string_view name, const Placement&... placement) const {
    return GetItem(name, placement...)->template Get<T>();
  }

  void Awake() override { main = this; }
};

}  // namespace trellway
