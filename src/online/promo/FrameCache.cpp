/*
 * Keeps a decoded GIF on disk as a folder of numbered PNG files and one XML file with each frame's
 * delay. Write builds the folder under a draft name and renames it at the end, so that a folder
 * gets its final name only with the whole set in it. Load still compares the number of frames with
 * that of the delays, and throws on a mismatch instead of returning a part of the animation.
 */
#include "online/promo/FrameCache.h"

#include <charconv>
#include <iterator>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>

#include "BrelvanTools/promo/PromoFiles.h"
#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace frame_cache {
namespace {

namespace fs = std::filesystem;
using BrelvanTools::PromoFiles;
using engine::Error;

std::string DelayFileOf(const std::string& name) { return name + ".xml"; }

// The names have no leading zeros, so a sorted listing would put 10 before 2; Load therefore goes
// by index and not by the order of the folder.
std::string FrameFileOf(std::size_t index) { return std::to_string(index) + ".png"; }

float NumberOf(std::string_view text, std::string_view what) {
  float number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be one number: 0.1 passes, while 0.1s and an empty text throw.
  if (failure != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw Error("the frame cache's {} is no number: \"{}\"", what, text);
  }
  return number;
}

std::string DelayFile(const engine::Gif& gif) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  declaration.append_attribute("standalone") = "yes";
  pugi::xml_node root = document.append_child("gif");
  // The GIF's own size and loop count, which the frames alone do not tell.
  root.append_attribute("width") = gif.width;
  root.append_attribute("height") = gif.height;
  root.append_attribute("loopCount") = gif.loopCount;
  pugi::xml_node delays = root.append_child("delay");
  for (std::size_t index = 0; index < gif.frames.size(); ++index) {
    // Load finds each delay by this name, image0 being the first. The plain format writes the
    // shortest text that reads back as the same number, whatever the locale.
    delays.append_child(("image" + std::to_string(index)).c_str())
        .text()
        .set(fmt::format("{}", gif.frames[index].seconds).c_str());
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

}  // namespace

fs::path FolderOf(const fs::path& parent, const std::string& name) {
  return parent / (name + PromoFiles::kFrames);
}

void Write(const fs::path& parent, const std::string& name, const engine::Gif& gif) {
  // Views that decoded the same GIF at once share the draft folder, so they write one after the other.
  static std::mutex writing;
  const std::lock_guard lock(writing);
  const fs::path folder = FolderOf(parent, name);
  const fs::path part = parent / (name + PromoFiles::kFramesDraft);
  fs::remove_all(part);  // What an interrupted write left.
  for (std::size_t index = 0; index < gif.frames.size(); ++index) {
    engine::ReplaceFile(part / FrameFileOf(index), engine::EncodePng(gif.frames[index].picture));
  }
  engine::ReplaceFile(part / DelayFileOf(name), DelayFile(gif));
  // Another view that decoded the same GIF meanwhile has written the same frames.
  if (exists(folder)) {
    fs::remove_all(part);
    return;
  }
  // The draft lies in the same parent, so this only changes a name and copies no files. A write
  // that stops before this line leaves just a draft, which the next write of that name removes.
  fs::rename(part, folder);
}

Read Load(const fs::path& parent, const std::string& name) {
  const fs::path folder = FolderOf(parent, name);
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Whatever is not XML counts as a frame, so a stray file in the folder also makes the
    // comparison with the delays fail.
    if (entry.path().filename().string().find(".xml") == std::string::npos) ++count;
  }
  if (count == 0) throw Error("the frame cache {} holds no frames", name);

  const std::string text = engine::ReadFile(folder / DelayFileOf(name));
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) throw Error("the frame cache {} has a damaged delay file: {}", name, parsed.description());
  const pugi::xml_node root = document.child("gif");
  const pugi::xml_node delays = root.child("delay");
  if (!delays) throw Error("the frame cache {} has no delays", name);

  // A frame file that is gone leaves a delay without its frame.
  const auto delayCount = static_cast<std::size_t>(std::distance(delays.begin(), delays.end()));
  if (delayCount != count)
    throw Error("the frame cache {} has {} frames for {} delays", name, count, delayCount);

  Read read;
  read.gif.frames.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    const std::string element = "image" + std::to_string(index);
    const pugi::xml_node delay = delays.child(element.c_str());
    if (!delay) throw Error("the frame cache {} has no delay for frame {}", name, index);
    read.gif.frames.push_back({engine::DecodePicture(engine::ReadFile(folder / FrameFileOf(index))),
                               NumberOf(delay.child_value(), element)});
  }
  // The three attributes count only together. Without one of them the frames still load, but
  // hasSize is not set here, which tells the caller that the width, height and loop count were not
  // read.
  if (root.attribute("width") && root.attribute("height") && root.attribute("loopCount")) {
    read.hasSize = true;
    read.gif.width = root.attribute("width").as_int();
    read.gif.height = root.attribute("height").as_int();
    read.gif.loopCount = root.attribute("loopCount").as_int();
  }
  return read;
}

}  // namespace frame_cache
