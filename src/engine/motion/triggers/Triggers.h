#pragma once

#include <vector>

#include "engine/motion/triggers/BoxTrigger.h"
#include "engine/scene/System.h"

namespace engine {

// Finds the boxes that enter and leave zones, and reports them in the order in which it happened.
class Triggers : public System {
 public:
  void Add(BoxTrigger& box);
  // A box that goes while it is inside a zone leaves it at once.
  void Remove(BoxTrigger& box);

  void Run(Phase phase) override;

 private:
  struct Contact {
    BoxTrigger* zone;
    BoxTrigger* box;

    bool operator==(const Contact&) const = default;
  };

  struct Crossing {
    float when;  // As a share of the frame.
    std::size_t order;
    bool enters;
    Contact contact;
  };

  void Test(Contact contact, const Rect& zone, const Rect& box);
  void Report(Contact contact, bool enters);

  std::vector<BoxTrigger*> zones_;
  std::vector<BoxTrigger*> boxes_;
  std::vector<Contact> inside_;
  std::vector<Crossing> crossings_;
};

}  // namespace engine
