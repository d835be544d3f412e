// A dictionary keyed by the number of an enumerator, walked in ascending order.
#pragma once

#include <map>

namespace trellway {

// Any enumerator or int converts to it, so two enumerators with one number are one key.
struct EnumKey {
  template <typename Enum>
  constexpr EnumKey(Enum key) : value(static_cast<int>(key)) {}

  int value;
};

struct IntKeyComparer {
  constexpr bool operator()(EnumKey a, EnumKey b) const { return a.value < b.value; }
};

template <typename T>
class DictEnumKeyGenericVal : public std::map<EnumKey, T, IntKeyComparer> {
 public:
  using std::map<EnumKey, T, IntKeyComparer>::map;

  // A key that was never added throws std::out_of_range.
  const T& Get(EnumKey key) const { return this->at(key); }
};

}  // namespace trellway
