/*
 * Reads a character and its ancestors recursively and merges them from the oldest down, so that
 * the nearer description wins. Each file is checked for unknown members before it is merged.
 */
#include "content/characters/Character.h"

namespace content {
namespace {

using engine::Json;

constexpr int kLongestLineage = 8;

// Tables are merged entry by entry; anything else is replaced.
void Overlay(Json& base, const Json& changes) {
  for (const auto& [key, value] : changes.Members()) {
    Json* table = base.Find(key);
    if (table && table->IsObject()) {
      // Merging goes one level deep: an entry of a table is replaced as a whole.
      for (const auto& [name, entry] : value.Members()) table->Set(name, entry);
    } else {
      base.Set(key, value);
    }
  }
}

Json ReadLineage(Job& job, const Path& source, int depth) {
  Json own = job.ReadJson(source);
  own.AllowOnly({"like", "parts", "colors", "proportions", "size", "density", "filter", "mirror", "pictures",
                 "poses", "default", "states", "alternates", "portrait", "skin", "controller"});
  const Json* like = own.Find("like");
  if (!like) return own;
  // The depth is what stops files that are like each other in a circle.
  if (depth == kLongestLineage) like->Fail("it is like itself");
  if (!job.Exists(like->String())) like->Fail("there is no such file under content/");
  Json character = ReadLineage(job, like->String(), depth + 1);
  Overlay(character, own);
  return character;
}

}  // namespace

Json ReadCharacter(Job& job, const Path& source) { return ReadLineage(job, source, 0); }

}  // namespace content
