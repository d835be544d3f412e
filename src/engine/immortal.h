// Immortal<T>: static storage that is never destroyed, for tables that other statics use while the process exits.
#pragma once

namespace trellway {

template <class T>
union Immortal {
  Immortal() : value() {}
  ~Immortal() {}

  T value;
};

}  // namespace trellway
