#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class PreferenceFile;

// The player's stored values: read and written in memory, and brought to disk by Save.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  class Transaction;

  // A damaged store is set aside, and the copy left by the last good start takes its place, without the
  // keys of `marksOfTheStore`: marks of what happened to the store since that copy was left, which the copy
  // cannot vouch for. Throws Error for one that may be sound but cannot be read, since saving over it would
  // lose progress.
  explicit Preferences(std::filesystem::path folder, const std::vector<std::string>& marksOfTheStore = {});
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  // Saves what is still unsaved.
  ~Preferences();

  // A missing value, or one of another type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // Null for a missing key. Valid until that key next changes.
  const Value* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  // The keys that start with `prefix`, sorted.
  std::vector<std::string> Keys(std::string_view prefix = {}) const;

  void Set(std::string_view key, Value value);
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits the changed keys, all or none, and tells whether everything is now on disk. A failure
  // is logged, once until it changes, and tried again by the next save. Inside a Transaction, the
  // commit is left to it.
  bool Save();
  // Whether the last commit failed, so that changes wait for a save that succeeds.
  bool SaveFailed() const { return !lastFailure_.empty(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  struct Undo {
    std::string key;
    std::optional<Value> value;
  };

  void NoteChange(std::string_view key, const Value* old);
  void MarkAllChanged();
  void RollBackTo(std::size_t undoCount);

  std::unique_ptr<PreferenceFile> file_;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  std::set<std::string> changed_;
  std::vector<Undo> undo_;
  int openTransactions_ = 0;
  std::string lastFailure_;
};

// Gathers the changes and saves in its scope into one commit, made when the outermost transaction
// ends. When an exception ends it, its changes are undone and it commits nothing.
class Preferences::Transaction {
 public:
  explicit Transaction(Preferences& preferences);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // Ends the transaction now, and tells whether everything is on disk. A nested transaction's
  // changes are not there yet.
  bool Commit();

 private:
  void End();

  Preferences& preferences_;
  std::size_t undoCount_;
  int exceptionsAtStart_;
  bool open_ = true;
};

}  // namespace engine
