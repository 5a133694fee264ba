/*
 * Makes inactive copies of each template at the start, hands out the oldest one and takes copies
 * back when they are done with. Pools are found by template name and the first match wins, so each
 * name should appear once.
 */
#include "play/notes/Pool.h"

#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"

void Pool::Describe(Schema<Pool>& schema) {
  schema.Field("NotePrefab", &Pool::NotePrefab);
  schema.Field("PoolSize", &Pool::PoolSize);
}

void PoolSet::Describe(Schema<PoolSet>& schema) {
  schema.Field("NoteProjectPool", &PoolSet::NoteProjectPool);
}

void PoolSet::Start() {
  for (Pool& pool : NoteProjectPool) Fill(pool);
}

void PoolSet::Fill(Pool& pool) {
  for (int count = pool.PoolSize > 0 ? pool.PoolSize : defaultSize_; count > 0; --count) {
    Object& copy = pool.NotePrefab->Instantiate(&Owner());
    copy.SetActive(false);
    pool.NoteQueue.emplace_back(copy);
  }
}

Pool& PoolSet::Named(std::string_view name) {
  for (Pool& pool : NoteProjectPool) {
    if (pool.NotePrefab->ObjectName() == name) return pool;
  }
  throw Error("there is no pool of \"{}\"", name);
}

Object& PoolSet::Take(const Template& prefab) {
  Pool& pool = Named(prefab.ObjectName());
  // An empty pool grows by a whole batch, not by one copy.
  if (pool.NoteQueue.empty()) Fill(pool);
  Object& copy = *pool.NoteQueue.front();
  pool.NoteQueue.erase(pool.NoteQueue.begin());
  return copy;
}

void PoolSet::Return(Object& copy) {
  constexpr std::string_view kSuffix = "(Clone)";
  copy.SetActive(false);
  // A copy named "Note(Clone)" goes back to the pool of "Note", so a copy must keep the name it
  // was made with.
  Named(std::string_view(copy.Name()).substr(0, copy.Name().size() - kSuffix.size()))
      .NoteQueue.emplace_back(copy);
}
