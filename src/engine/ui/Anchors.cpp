/*
 * Turns the anchors of a template into a rectangle of shares of the parent, where y grows upwards.
 * A string is looked up in a table, and other values are read as a point or as four numbers.
 */
#include "engine/ui/Anchors.h"

#include "engine/scene/Field.h"

namespace engine {
namespace {

struct NamedAnchors {
  std::string_view name;
  float x0, y0, x1, y1;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"fill", 0, 0, 1, 1},
    {"fill-x", 0, 0.5f, 1, 0.5f},       {"fill-x-top", 0, 1, 1, 1},
    {"fill-x-bottom", 0, 0, 1, 0},      {"fill-y", 0.5f, 0, 0.5f, 1},
    {"fill-y-left", 0, 0, 0, 1},        {"fill-y-right", 1, 0, 1, 1},
};

Rect ReadAnchors(const Json& json) {
  if (json.IsString()) {
    for (const auto& [name, x0, y0, x1, y1] : kNamedAnchors) {
      if (name == json.String()) return {{x0, y0}, {x1, y1}};
    }
    json.Fail("there is no anchor \"" + json.String() + "\"");
  }
  // Whatever is not an array of four is read as a point, which serves as both corners: [0.5, 1]
  // gives the same anchors as "top".
  if (!json.IsArray() || json.Items().size() != 4) return {ReadVec2(json), ReadVec2(json)};
  return {{json[0].Float(), json[1].Float()}, {json[2].Float(), json[3].Float()}};
}

}  // namespace

void ReadField(const Json& json, const FieldContext&, AnchorField& value) { value = {ReadAnchors(json)}; }

}  // namespace engine
