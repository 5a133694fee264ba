#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

// One line of a dialogue. A classic script sets only the first three fields.
struct TalkLine {
  std::string TalkName;
  std::string TalkAnimation;  // The portrait's state; in a story, its key.
  std::string TalkAbout;
  // Six hexadecimal digits each.
  std::string TalkbgColor;
  std::string TalknameColor;
  std::string TalkaboutColor;
  float TalkAboutspeed = 0;     // The seconds that it takes to type.
  int TalkAnimation_Which = 0;  // The portrait's side: left, middle, right.
};

// What is said before a song.
struct TalkScript {
  std::vector<TalkLine> narration;
  std::vector<TalkLine> lines;
};

// An entry to a line, "speaker:animation:text". One with too few parts is logged and left out.
TalkScript ReadClassicScript(std::string_view text);
// The story that the JSON dialogue file has for a song, if any. Throws when it is malformed.
TalkScript ReadStory(const engine::Json& file, int songId);
