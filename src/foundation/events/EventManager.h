#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "foundation/events/Events.h"
#include "services/Engine.h"

// Runs `purge` after every scene unload.
void PurgeAfterSceneUnloads(Action purge);

// How a bus hands over its parameter: a component by reference, any other value as a constant.
template <class Param>
using EventArgument = std::conditional_t<std::is_base_of_v<Component, Param>, Param&, const Param&>;

// A synchronous bus, one for each enumeration and parameter type. Listeners are called in the order in which
// they were added; a failure in one ends the post and passes on to the poster.
template <class Etype, class... Param>
class EventManager {
 public:
  using Callback = std::function<void(Component* sender, EventArgument<Param>...)>;

  struct ListenerInfo {
    Handle<Component> owner;
    Callback action;
  };

  // The callback may leave out the sender, or all its arguments.
  template <class Listener>
  static void AddListener(Etype event, Component* owner, Listener action) {
    Listeners()[event].push_back(
        {owner, [action](Component* sender, EventArgument<Param>... param) {
           if constexpr (std::is_invocable_v<Listener>) {
             action();
           } else if constexpr (std::is_invocable_v<Listener, EventArgument<Param>...>) {
             action(param...);
           } else {
             action(sender, param...);
           }
         }});
  }

  // A listener that is added during the post is not called by it, nor is one that is removed.
  static void PostNotification(Etype event, Component* sender, EventArgument<Param>... param) {
    const auto found = Listeners().find(event);
    if (found == Listeners().end()) return;
    const Posting posting;
    const std::deque<ListenerInfo>& list = found->second;
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
      if (list[index].owner) list[index].action(sender, param...);
    }
  }

  // A list that this empties stays, as do the entries of destroyed owners, until the next purge.
  static void RemoveListener(Component* owner) {
    const auto isOwners = [owner](const ListenerInfo& listener) { return listener.owner.Get() == owner; };
    for (auto& [event, list] : Listeners()) {
      if (postsUnderWay == 0) {
        std::erase_if(list, isOwners);
        continue;
      }
      for (ListenerInfo& listener : list) {
        if (isOwners(listener)) listener.owner = nullptr;
      }
    }
  }

  static void RemoveRedundancies() {
    if (postsUnderWay > 0) return;
    for (auto& [event, list] : Listeners()) {
      std::erase_if(list, [](const ListenerInfo& listener) { return !listener.owner; });
    }
    std::erase_if(Listeners(), [](const auto& entry) { return entry.second.empty(); });
  }

  static auto& Listeners() {
    static EventManager m_instance;
    return m_instance.listeners;
  }

 private:
  // Entries stay where they are while any post walks them.
  struct Posting {
    Posting() { ++postsUnderWay; }
    ~Posting() { --postsUnderWay; }
  };

  EventManager() { PurgeAfterSceneUnloads(RemoveRedundancies); }

  static inline int postsUnderWay = 0;
  std::unordered_map<Etype, std::deque<ListenerInfo>> listeners;
};
