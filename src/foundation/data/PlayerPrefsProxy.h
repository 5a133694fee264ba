#pragma once

#include <string>
#include <string_view>

// Reads and writes preferences, and remembers every key that passes: that memory is the cloud copy. Each
// write is saved at once, unless a transaction is open.
class PlayerPrefsProxy {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);

  // The cloud copy; empty while nothing has passed.
  static std::string FlushBackup();
  // Nothing has passed yet, so the cloud copy would be empty. Unlike FlushBackup, this writes nothing.
  static bool IsEmpty();
  // Merges a cloud copy into the store and reloads the player's state, losing no local progress. Throws, and
  // changes nothing, when the text is no JSON object.
  static void LoadBackup(std::string_view json);
  // Writes all that is remembered to the store, and reloads the player's state.
  static void ApplyBackupToPlayerPrefs();
  // Forgets every key that has passed, as a run begins: the memory outlives the store it was read from, so
  // whoever replaces the store starts it again.
  static void ForgetPassedKeys();
};
