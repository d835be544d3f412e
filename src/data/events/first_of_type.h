// Finds a record by its class in a list of owned records.
#pragma once

namespace trellway {

template <class T, class List>
T* FirstOfType(const List& records) {
  for (const auto& record : records) {
    if (auto* found = dynamic_cast<T*>(record.get())) return found;
  }
  return nullptr;
}

}  // namespace trellway
