#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace test {

// Writes each of its steps into a trace, as "Object.Step ", and runs the hook set for that step once.
class Probe : public engine::Component {
 public:
  using Hooks = std::map<std::string, std::function<void(Probe&)>>;

  explicit Probe(std::string& trace, Hooks hooks = {}) : trace_(trace), hooks_(std::move(hooks)) {}

  void Note(const std::string& step) {
    trace_ += Owner().Name() + "." + step + " ";
    if (auto hook = hooks_.extract(step)) hook.mapped()(*this);
  }

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

  std::string& trace_;
  Hooks hooks_;
};

}  // namespace test
