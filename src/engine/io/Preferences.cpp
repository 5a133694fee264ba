/*
 * Holds all values in a map and records in changed_ the keys that differ from the last successful
 * commit or may do so. Save looks each of these up and hands the batch to PreferenceFile, where a
 * key no longer in the map becomes a deletion. While a Transaction is open, Save holds back and
 * NoteChange also logs old values in undo_, from which a rollback restores the map.
 */
#include "engine/io/Preferences.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/io/PreferenceFile.h"

namespace engine {
namespace {

// Floats are compared by their bits, or a NaN would count as changed at every save.
bool Same(const Preferences::Value& a, const Preferences::Value& b) {
  // Values of different types never match, so changing int 1 to 1.0f counts as a change.
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  return x && y ? std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y) : a == b;
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder, const std::vector<std::string>& marksOfTheStore)
    : file_(std::make_unique<PreferenceFile>(std::move(folder))) {
  auto contents = file_->Load();
  for (auto& [key, value] : contents.rows) values_.emplace(std::move(key), std::move(value));
  if (contents.fromCopy) {
    // The store holds none of these rows, so all must be written. On a first start there are none,
    // and the Save below has nothing to do.
    MarkAllChanged();
    // In the commit that brings the copy in, so that no later start takes the copy's marks for the store's.
    for (const std::string& mark : marksOfTheStore) DeleteKey(mark);
    Save();
  }
}

Preferences::~Preferences() { Save(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  // std::get_if returns null for a null pointer as well as for another type, so both cases end in
  // the fallback. Nothing is converted: an int 5 does not read as a float.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

std::vector<std::string> Preferences::Keys(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  std::ranges::sort(keys);
  return keys;
}

void Preferences::Set(std::string_view key, Value value) {
  const Value* old = Find(key);
  if (old && Same(*old, value)) return;
  // Must precede the assignment, which overwrites the value that `old` points to.
  NoteChange(key, old);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  const std::string* old = std::get_if<std::string>(Find(key));
  if (!old || *old != value) Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  NoteChange(key, &found->second);
  values_.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) NoteChange(key, &value);
  values_.clear();
}

bool Preferences::Save() {
  if (changed_.empty()) return true;
  if (openTransactions_ > 0) return false;

  std::vector<PreferenceFile::Change> changes;
  // The changes only refer to keys in changed_ and values in values_, so neither may be modified
  // until Commit returns.
  for (const std::string& key : changed_) changes.push_back({key, Find(key)});
  try {
    file_->Commit(changes);
  } catch (const Error& error) {
    // A full disk fails every save the same way, so one line tells it.
    if (lastFailure_ != error.what()) {
      log::Error("The preferences were not saved; the next save tries again. {}", error.what());
    }
    lastFailure_ = error.what();
    // The file may have been lost or damaged, so the next save relies on nothing in it.
    MarkAllChanged();
    return false;
  }
  changed_.clear();
  if (!lastFailure_.empty()) log::Info("The preferences are saved again");
  lastFailure_.clear();
  return true;
}

void Preferences::NoteChange(std::string_view key, const Value* old) {
  changed_.emplace(key);
  if (openTransactions_ == 0) return;
  Undo& undo = undo_.emplace_back();
  undo.key = key;
  // An empty undo.value records that the key did not exist, so undoing the change erases it.
  if (old) undo.value = *old;
}

void Preferences::MarkAllChanged() {
  for (const auto& [key, value] : values_) changed_.insert(key);
}

// Goes from newest to oldest, so a key set from 1 to 2 to 3 returns to 2 and then to 1. The keys
// stay in changed_, and the next save writes the restored values again.
void Preferences::RollBackTo(std::size_t undoCount) {
  for (; undo_.size() > undoCount; undo_.pop_back()) {
    Undo& undo = undo_.back();
    if (undo.value) {
      values_.insert_or_assign(std::move(undo.key), std::move(*undo.value));
    } else {
      values_.erase(undo.key);
    }
  }
}

Preferences::Transaction::Transaction(Preferences& preferences)
    : preferences_(preferences),
      undoCount_(preferences.undo_.size()),
      exceptionsAtStart_(std::uncaught_exceptions()) {
  ++preferences_.openTransactions_;
}

Preferences::Transaction::~Transaction() {
  if (!open_) return;
  // Compared with the count at the start, because a transaction may begin during unwinding: if it
  // starts at 1, only a count of 2 means that its own scope failed.
  if (std::uncaught_exceptions() > exceptionsAtStart_) {
    preferences_.RollBackTo(undoCount_);
    End();
  } else {
    Commit();
  }
}

bool Preferences::Transaction::Commit() {
  // Comes first because Save refuses while a transaction is open. In a nested one the count stays
  // above zero, so pending changes make Save return false.
  End();
  return preferences_.Save();
}

void Preferences::Transaction::End() {
  if (!std::exchange(open_, false)) return;
  // A nested transaction leaves its entries in place, since an outer rollback must undo its
  // changes too.
  if (--preferences_.openTransactions_ == 0) preferences_.undo_.clear();
}

}  // namespace engine
