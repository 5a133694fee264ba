#pragma once

#include <vector>

#include "services/Engine.h"

// Idle copies of one template.
struct Pool {
  static void Describe(Schema<Pool>& schema);

  Ref<Template> NotePrefab;
  int PoolSize = 0;                       // Copies made at each fill; 0 for its owner's default.
  std::vector<Handle<Object>> NoteQueue;  // Oldest first.
};

// Keeps copies of templates ready, so that none is made in the middle of a song.
class PoolSet : public Component {
 public:
  static void Describe(Schema<PoolSet>& schema);

 protected:
  explicit PoolSet(int defaultSize) : defaultSize_(defaultSize) {}

  // The oldest idle copy, still inactive.
  Object& Take(const Template& prefab);
  void Return(Object& copy);

 private:
  void Start() override;

  Pool& Named(std::string_view name);
  void Fill(Pool& pool);

  int defaultSize_;
  std::vector<Pool> NoteProjectPool;
};
