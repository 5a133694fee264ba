#pragma once

#include <vector>

#include "services/Engine.h"

// A short first-in, first-out queue of components. It keeps its memory, so using it in a song allocates
// nothing.
template <class T>
class SerializableQueue {
 public:
  void Enqueue(Handle<T> item) { queue.push_back(item); }

  // These two answer the oldest item, and throw when there is none.
  Handle<T> Peek() const {
    if (queue.empty()) throw Error("the queue is empty");
    return queue.front();
  }
  Handle<T> Dequeue() {
    const Handle<T> oldest = Peek();
    queue.erase(queue.begin());
    return oldest;
  }

  // The newest item, or an empty handle.
  Handle<T> GetQueueTail() const {
    if (!queue.empty()) return queue.back();
    Log::Warning("The queue is empty, so it has no tail element");
    return nullptr;
  }

  void Remove(Handle<T> item) { std::erase(queue, item); }
  int Count() const { return static_cast<int>(queue.size()); }
  void Clear() { queue.clear(); }

 private:
  std::vector<Handle<T>> queue;
};
