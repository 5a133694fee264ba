#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

// What a control calls: the handlers that its template names, then the listeners added in code.
class Signal {
 public:
  struct Listener {
    Action call;
    std::string handler;   // "Class::Method"; empty for one added in code.
    std::string argument;  // The handler's argument as text, if it has one.
  };

  void AddListener(Action listener) { listeners_.push_back({std::move(listener)}); }
  void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
  // Those from the template stay.
  void RemoveListeners() {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.handler.empty(); });
  }
  const std::vector<Listener>& Listeners() const { return listeners_; }

  // A failure passes on to the caller.
  void operator()() const {
    const std::size_t count = listeners_.size();
    for (std::size_t index = 0; index < count && index < listeners_.size(); ++index) {
      const Action call = listeners_[index].call;  // It may change the list.
      call();
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
