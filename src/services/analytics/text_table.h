// Looks up the parameter text of an enumerator or a code in a small table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trellway {

template <class Key>
struct TextRow {
  Key key;
  std::string_view text;
};

template <class Key, std::size_t Count>
std::string TextFor(Key key, const TextRow<Key> (&table)[Count], std::string_view otherwise) {
  for (const TextRow<Key>& row : table) {
    if (row.key == key) return std::string(row.text);
  }
  return std::string(otherwise);
}

}  // namespace trellway
