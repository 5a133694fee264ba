/*
 * Wraps the preference store with a memory of the keys that pass, and builds and merges cloud
 * copies from it. Reads and writes both go through Remember, so even a default that was returned
 * for a missing key enters the copy. LoadBackup first saves the state in memory, merges into the
 * cache alone, and then applies the cache to the store and reloads.
 */
#include "foundation/data/PlayerPrefsProxy.h"

#include <map>

#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "foundation/data/CloudMerge.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/SaveData.h"

namespace {

// Being transparent, it lets find take a string_view without building a string.
struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

std::unordered_map<std::string, Preferences::Value, KeyHash, std::equal_to<>> cache;
// Stays true once a key has passed, even if that key is deleted; only ForgetPassedKeys clears it.
bool dirty = false;

Preferences& Store() { return Service<Preferences>(); }

template <class T>
const T& Remember(std::string_view key, const T& value) {
  auto known = cache.find(key);
  // The 0 is a placeholder that the next line replaces, type included.
  if (known == cache.end()) known = cache.emplace(key, 0).first;
  known->second = value;
  dirty = true;
  return value;
}

template <class T>
void Write(std::string_view key, const T& value) {
  Store().Set(key, Remember(key, value));
  Store().Save();
}

}  // namespace

int PlayerPrefsProxy::GetInt(std::string_view key, int defaultValue) {
  return Remember(key, Store().GetInt(key, defaultValue));
}

float PlayerPrefsProxy::GetFloat(std::string_view key, float defaultValue) {
  return Remember(key, Store().GetFloat(key, defaultValue));
}

std::string PlayerPrefsProxy::GetString(std::string_view key, std::string_view defaultValue) {
  return Remember(key, Store().GetString(key, defaultValue));
}

void PlayerPrefsProxy::SetInt(std::string_view key, int value) { Write(key, value); }

void PlayerPrefsProxy::SetFloat(std::string_view key, float value) { Write(key, value); }

void PlayerPrefsProxy::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

void PlayerPrefsProxy::DeleteKey(std::string_view key) {
  cache.erase(std::string(key));
  Store().DeleteKey(key);
  // The returned text is not used here; the call still writes GPLogin_Time when something has
  // passed, and that write ends in a Save.
  FlushBackup();
}

bool PlayerPrefsProxy::IsEmpty() { return !dirty; }

void PlayerPrefsProxy::ForgetPassedKeys() {
  cache.clear();
  dirty = false;
}

std::string PlayerPrefsProxy::FlushBackup() {
  if (!dirty) return {};
  // Done before the cache is copied, so the fresh value is part of the result.
  SetFloat("GPLogin_Time", SaveData::Instance().GPLogin_Time);

  // An ordered map, so the copy lists its keys in the same order whatever the hash table does.
  std::map<std::string, Preferences::Value> pairs(cache.begin(), cache.end());
  // Only the chapter list reads these, and it may not have been opened in this run.
  for (const char* prefix : {"StroyMode_", "StroyGround_"}) {
    for (const std::string& key : Store().Keys(prefix)) pairs[key] = *Store().Find(key);
  }
  Json::Object copy;
  for (const auto& [key, value] : pairs) {
    copy.emplace_back(key, std::visit([](const auto& plain) { return Json(plain); }, value));
  }
  return Json(std::move(copy)).Dump(2);
}

void PlayerPrefsProxy::LoadBackup(std::string_view json) {
  const Json copy = Json::Parse(json, "the cloud copy");
  // Parsing and this check come before the transaction and the first save, so a bad text fails
  // with nothing changed.
  const Json::Object& pairs = copy.Members();

  const Preferences::Transaction whole(Store());
  // What is only in memory takes part in the merge too.
  DataManager::SaveGameDataToJson();
  // The store holds this side's values until the merge is applied, however the cache changes meanwhile.
  const CloudSides sides{copy, [](std::string_view key) { return Store().Find(key); }};
  for (const auto& [key, value] : pairs) {
    // Remember changes the cache and not the store. If story_map_3_isallclear is merged first,
    // story_map_3_ison is still judged by the old local flag.
    if (const auto merged = MergeCloudValue(key, value, sides)) Remember(key, *merged);
  }
  ApplyBackupToPlayerPrefs();
  // The copy's lists of keys have replaced ours; this writes the union of both.
  DataManager::SaveGameDataToJson();
  // Set on the store directly, so the key is not remembered.
  Store().SetString("Frist_CloudLoad", "");
}

void PlayerPrefsProxy::ApplyBackupToPlayerPrefs() {
  const Preferences::Transaction whole(Store());
  // Goes past Write, which would save after each key. The reload waits for the loop's end, since
  // reads through the proxy can add keys to the cache being walked.
  for (const auto& [key, value] : cache) Store().Set(key, value);
  DataManager::LoadGameDataFromJson();
}
