/*
 * Finds each pool by name on first use and remembers it. Objects are returned through the pool
 * that has them out, so callers need not know which one that is.
 */
#include "chips/pools/pool_manager.h"

#include <stdexcept>

namespace trellway {
namespace {

SpawnPool* Require(Ref<SpawnPool>& known, const char* name) {
  // The name is looked up again whenever the remembered reference is empty, so a failed first call
  // does not spoil a later one.
  if (!known) known = SpawnPool::Find(name);
  if (!known) throw std::logic_error(std::string("The pool is not loaded: ") + name);
  return known;
}

}  // namespace

SpawnPool* PoolManager::PoolGameBlocks() {
  static Ref<SpawnPool> pool;
  return Require(pool, "Blocks");
}

SpawnPool* PoolManager::PoolGameEffect() {
  static Ref<SpawnPool> pool;
  return Require(pool, "GameEffect");
}

SpawnPool* PoolManager::PoolGamePlaying() {
  static Ref<SpawnPool> pool;
  return Require(pool, "GamePlaying");
}

void ReturnToPool(Object* object) {
  // Null is caught before the pool is asked for, and an object without a pool is left alone.
  if (SpawnPool* pool = object ? SpawnPool::Of(object) : nullptr) pool->Despawn(object);
}

void ReturnToPool(Object* object, double delay) {
  if (SpawnPool* pool = object ? SpawnPool::Of(object) : nullptr) pool->Despawn(object, delay);
}

}  // namespace trellway
