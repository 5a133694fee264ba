/*
 * Supplies pictures together with the area they cover around their pivot. Sprite gets a sheet
 * through SheetNamed, which loads each one once, and cuts the entry out of it; Caption draws its
 * text through an SVG template instead.
 */
#include "content/video/Cutouts.h"

#include <algorithm>

#include "content/art/Svg.h"
#include "engine/core/Error.h"
#include "engine/scene/Field.h"

namespace content {
namespace {

using namespace engine;

Picture Crop(const Picture& sheet, const Json& rect) {
  const int left = rect[0].Int(), top = rect[1].Int();
  Picture part(rect[2].Int(), rect[3].Int());
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(&sheet.rgba[4 * ((top + y) * sheet.width + left)], 4 * part.width,
                &part.rgba[4 * y * part.width]);
  }
  return part;
}

Cutout Cut(const Picture& sheet, const Json& entry, float density) {
  const auto pair = [&](const char* key, Vec2 otherwise) {
    return entry.Find(key) ? Vec2(ReadVec3(entry[key])) : otherwise;
  };
  Picture picture = entry.Find("rect") ? Crop(sheet, entry["rect"]) : sheet;
  // Density is picture pixels per design pixel: 200 pixels at density 2 cover 100.
  const Vec2 kept = Vec2(picture.width, picture.height) / density;
  // `size` only decides where the pivot falls; the area is always as large as the kept picture.
  // With no keys given, 100 by 60 runs from (-50, -30) to (50, 30).
  const Vec2 corner = pair("offset", Vec2(0)) - pair("pivot", Vec2(0.5f)) * pair("size", kept);
  return {std::move(picture), {corner, corner + kept}};
}

}  // namespace

Cutout Cutouts::Sprite(const Json& name) {
  const std::string& text = name.String();
  // Without a mark, substr takes the whole text as the sheet's name, and the loop below returns
  // the first sprite.
  const std::size_t mark = text.find('#');
  const Sheet& sheet = SheetNamed(text.substr(0, mark), name);
  for (const Json& entry : sheet.list["sprites"].Items()) {
    if (mark == text.npos || entry["name"].String() == text.substr(mark + 1)) {
      return Cut(sheet.picture, entry, sheet.list["density"].Float());
    }
  }
  name.Fail("the sheet has no such sprite");
}

Cutout Cutouts::Caption(const std::string& text) {
  const Svg svg(job_, "art/Caption.svg");
  for (const pugi::xpath_node& line : svg.Root().select_nodes("//text")) line.node().text() = text.c_str();
  const Vec2 half = svg.View().Size() / 2.0f;
  return {svg.Render(svg.View(), 1), {-half, half}};
}

// The reference stays valid while further sheets are loaded, because a std::map does not move its
// elements.
const Cutouts::Sheet& Cutouts::SheetNamed(const std::string& name, const Json& place) {
  if (const auto known = sheets_.find(name); known != sheets_.end()) return known->second;
  for (const std::string stem : {folder_ / name, InResources(name)}) {
    if (!job_.WasBuilt(stem + ".sheet.json")) continue;
    return sheets_[name] = {DecodePicture(job_.ReadBuilt(stem + ".png")),
                            Json::Parse(job_.ReadBuilt(stem + ".sheet.json"), stem)};
  }
  place.Fail(fmt::format("there is no drawing \"{}\"", name));
}

}  // namespace content
