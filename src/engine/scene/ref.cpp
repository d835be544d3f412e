/*
 * Hands each entity a record whose generation tells a Ref whether its target still lives. Death
 * moves the generation on, so older handles stop matching even after the record has gone to
 * another entity.
 */
#include "engine/scene/ref.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

#include "engine/immortal.h"

namespace trellway {
namespace {

struct RecordTable {
  // A deque, since growing at the end leaves earlier records where they are, and entities and
  // handles keep plain pointers to them.
  std::deque<detail::EntityRecord> records;
  std::vector<detail::EntityRecord*> unused;
};

RecordTable& Table() {
  static Immortal<RecordTable> table;
  return table.value;
}

detail::EntityRecord* TakeRecord() {
  RecordTable& table = Table();
  if (table.unused.empty()) return &table.records.emplace_back();
  detail::EntityRecord* record = table.unused.back();
  table.unused.pop_back();
  return record;
}

}  // namespace

Entity::Entity() : record(TakeRecord()), generation(record->generation) {}

Entity::~Entity() {
  MarkDead();
  Table().unused.push_back(record);
}

void Entity::MarkDead() {
  // The destructor calls this again for an entity already marked dead; the check keeps the
  // generation from moving twice.
  if (IsAlive()) ++record->generation;
}

void detail::ThrowNullRef(const std::type_info& refType) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("used a null ") + (readable ? readable.get() : refType.name()));
}

}  // namespace trellway
