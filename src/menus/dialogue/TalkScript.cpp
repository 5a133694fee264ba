#include "menus/dialogue/TalkScript.h"

#include <algorithm>
#include <map>

#include "engine/core/Text.h"
#include "engine/io/Json.h"
#include "services/Engine.h"

namespace {

const std::map<std::string, std::string> kShortNames{{"gc", "green"}, {"y", "yellow"}, {"wi", "white"}};
const std::map<int, std::string_view> kStoryKeys{
    {1238, "satisfracture story"}, {1239, "spectral story"}, {1240, "apocalyptro story"}};
// By side. The first that a line has counts.
constexpr std::string_view kPortraitKeys[] = {"portraitLeft", "portraitMid", "portraitRight"};
constexpr int kRight = 2;

// Takes the text up to the next colon, and all the colons after it.
std::string TakePart(std::string_view& entry) {
  const std::string_view part = entry.substr(0, entry.find(':'));
  entry.remove_prefix(std::min(entry.find_first_not_of(':', part.size()), entry.size()));
  return std::string(part);
}

const Json* Given(const Json& object, std::string_view key) {
  const Json* value = object.Find(key);
  return value && !value->IsNull() ? value : nullptr;
}

std::string TextOf(const Json& line, std::string_view key, const char* otherwise = "") {
  const Json* value = Given(line, key);
  return value ? value->String() : otherwise;
}

TalkLine ReadStoryLine(const Json& line) {
  const Json* speed = Given(line, "speed");
  int side = 0;
  while (side < kRight && !Given(line, kPortraitKeys[side])) ++side;
  return {.TalkName = TextOf(line, "name", "(ÎÞÃû)"),
          .TalkAnimation = TextOf(line, kPortraitKeys[side]),
          .TalkAbout = TextOf(line, "text"),
          .TalkbgColor = TextOf(line, "boxFill", "000000"),
          .TalknameColor = TextOf(line, "nameColor", "FFFFFF"),
          .TalkaboutColor = TextOf(line, "textColor", "000000"),
          .TalkAboutspeed = speed ? std::max(speed->Float(), 0.f) : 3,
          .TalkAnimation_Which = side};
}

void PrintLines(const Json& lines, TalkScript& script) {
  for (const Json& line : lines.Items()) {
    if (TextOf(line, "text").empty()) continue;
    (TextOf(line, "sound").empty() ? script.narration : script.lines).push_back(ReadStoryLine(line));
  }
}

}  // namespace

TalkScript ReadClassicScript(std::string_view text) {
  TalkScript script;
  for (const std::string& entry : Split(Replace(text, "\r", "\n"), '\n')) {
    if (entry.empty()) continue;
    std::string_view rest = entry;
    if (rest.starts_with(':')) TakePart(rest);
    TalkLine line{
        .TalkName = TakePart(rest), .TalkAnimation = TakePart(rest), .TalkAbout = std::string(rest)};
    if (line.TalkAbout.empty()) {
      Log::Warning("A dialogue entry needs a speaker, an animation and a text: {}", entry);
      continue;
    }
    if (const auto full = kShortNames.find(line.TalkName); full != kShortNames.end())
      line.TalkName = full->second;
    script.lines.push_back(std::move(line));
  }
  return script;
}

TalkScript ReadStory(const Json& file, int songId) {
  TalkScript script;
  const auto key = kStoryKeys.find(songId);
  const Json* story = key == kStoryKeys.end() ? nullptr : file.Find(key->second);
  if (!story) return script;
  Log::Info("{}", key->second);
  for (const char* list : {"lines_pre", "lines_post"}) {
    if (const Json* lines = Given(*story, list)) PrintLines(*lines, script);
  }
  return script;
}
