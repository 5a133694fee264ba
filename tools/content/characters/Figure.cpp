/*
 * Assembles a character from rig drawings and renders it in a given pose. The constructor does
 * what all poses share: it sets up the styles, fills the slots with the character's parts and only
 * then expands the shaded shapes, since parts may bring some. PoseOf builds a pose from the
 * character's tables, and Draw applies it to a copy of the assembled drawing, dropping what the
 * looks hide and bending the joints.
 */
#include "content/characters/Figure.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace content {
namespace {

using namespace engine;
using pugi::xml_node;

constexpr int kMostSlots = 100;

// Shadows lean towards the night's violet, which is livelier than black.
std::string StyleOf(const Json& colors) {
  std::string css;
  for (const auto& [name, text] : colors.Members()) {
    const std::optional<Color> color = Color::FromHex(text.String());
    if (!color) text.Fail("expected a colour such as \"#f08a3c\"");
    // "#f08a3c" is 240, 138, 60, and its shade, scaled by 216, 186 and 208 over 255, is 203, 101,
    // 49.
    const auto rgb = [&](float r, float g, float b) {
      return fmt::format("rgb({:.0f},{:.0f},{:.0f})", color->r * r, color->g * g, color->b * b);
    };
    css += fmt::format(".{0} {{ fill: {1} }} .{0}-shade {{ fill: {2} }} .{0}-stroke {{ stroke: {1} }}\n",
                       name, rgb(255, 255, 255), rgb(216, 186, 208));
  }
  return css;
}

xml_node AddPath(xml_node parent, const char* outline, const std::string& classes) {
  xml_node path = parent.append_child("path");
  path.append_attribute("d") = outline;
  path.append_attribute("class") = classes.c_str();
  return path;
}

// Turns <shaded> into its second tone, the first one shifted towards the light, its markings and its outline.
void Shade(xml_node shape, const std::string& id) {
  const char* outline = shape.attribute("d").value();
  const std::string color = shape.attribute("color").value();
  // This group goes first, so the loop below can move all that follows it, the markings, inside.
  // The outline and the clip path are added after that loop, or they would be moved too.
  xml_node inside = shape.prepend_child("g");
  inside.append_attribute("clip-path") = fmt::format("url(#{})", id).c_str();
  AddPath(inside, outline, color + "-shade");
  // The shift is to the right and up, as y runs down, which leaves the shade visible at the lower
  // left.
  AddPath(inside, outline, color).append_attribute("transform") = "translate(7 -9)";
  while (const xml_node marking = inside.next_sibling()) inside.append_move(marking);
  // Outside the clipped group, which would cut off the outer half of the line.
  AddPath(shape, outline, "line open");

  xml_node clip = shape.append_child("clipPath");
  clip.append_attribute("id") = id.c_str();
  AddPath(clip, outline, "");
  shape.remove_attribute("color");
  shape.set_name("g");
}

bool Shows(xml_node element, const Pose& pose) {
  return std::ranges::all_of(pose.looks, [&](const auto& look) {
    // With the look mouth = open, data-mouth="open wide" is kept and data-mouth="shut" dropped; an
    // element without the attribute is kept.
    const pugi::xml_attribute choices = element.attribute(("data-" + look.first).c_str());
    return !choices || std::ranges::count(Split(choices.value(), ' '), look.second) > 0;
  });
}

void BendJoint(xml_node joint, const Bend& full, Vec2 at) {
  Bend bend;
  bend.Add(full, joint.attribute("data-gain").as_float(1));
  // SVG applies these from right to left: the pivot goes to the origin, scale and turn happen
  // there, and then it goes back with the shift added. With `at` (10, 20) and a shift of (0, 5),
  // the pivot ends at (10, 25) before the element's own transform.
  const std::string transform = fmt::format(
      "{} translate({} {}) rotate({}) scale({} {}) translate({} {})", joint.attribute("transform").value(),
      at.x + bend.shift.x, at.y + bend.shift.y, bend.turn, bend.scale.x, bend.scale.y, -at.x, -at.y);
  // Removed first, as appending would leave two attributes of that name.
  joint.remove_attribute("transform");
  joint.append_attribute("transform") = transform.c_str();
}

void ApplyPose(xml_node parent, const Pose& pose, const Svg& picture) {
  for (xml_node child = parent.first_child(), next; child; child = next) {
    // Fetched now, since the child may be removed below.
    next = child.next_sibling();
    if (!Shows(child, pose)) {
      parent.remove_child(child);
      continue;
    }
    if (const auto bend = pose.joints.find(child.attribute("data-joint").value());
        bend != pose.joints.end()) {
      const std::vector<float> at = picture.Numbers(child, "data-at", 2);
      BendJoint(child, bend->second, at.empty() ? Vec2(0) : Vec2(at[0], at[1]));
    }
    ApplyPose(child, pose, picture);
  }
}

}  // namespace

Figure::Figure(Job& job, const Json& character, std::string_view picture)
    : character_(character), picture_(job, fmt::format("rigs/pictures/{}.svg", picture)) {
  picture_.AddStyle(job.Read("rigs/style.css"));
  // Added last, so that the character's colours win over equally specific rules.
  picture_.AddStyle(StyleOf(character["colors"]));
  assembled_.append_copy(picture_.Root());
  FillSlots(job);
  for (int count = 0; const pugi::xpath_node& shape : assembled_.select_nodes("//shaded")) {
    Shade(shape.node(), fmt::format("shaded{}", count++));
  }
}

void Figure::FillSlots(Job& job) {
  const Json& parts = character_["parts"];
  // A slot becomes a group once handled, so the search moves on to the next, which may lie in the
  // part just added. The count stops parts that hold each other.
  for (int count = 0; xml_node slot = assembled_.select_node("//slot").node(); ++count) {
    const std::string kind = slot.attribute("name").value();
    if (count == kMostSlots) parts.Fail(fmt::format("the {} holds itself", kind));
    // Only the name changes: the slot's attributes, such as data-joint, then act on the part.
    slot.set_name("g");
    const Json& choice = parts[kind];
    // No choice leaves the group empty.
    if (choice.IsNull()) continue;
    const Path file = fmt::format("rigs/{}/{}.svg", kind, choice.String());
    if (!job.Exists(file)) choice.Fail(fmt::format("there is no content/{}", file.string()));
    const Svg part(job, file);
    for (const xml_node child : part.Root()) slot.append_copy(child);
  }
}

Pose Figure::PoseOf(const Json& frame) const {
  Pose pose;
  pose.Add(character_["poses"]["rest"]);
  pose.Add(character_["proportions"]);
  pose.AddFrame(frame, character_["poses"]);
  // Set last, so it replaces the x scale that the steps above gave this joint.
  if (character_["mirror"].Bool()) pose.joints["facing"].scale.x = -1;
  return pose;
}

Picture Figure::Draw(const Pose& pose, float density) const {
  pugi::xml_document posed;
  // A copy is bent, so each pose starts from the same drawing. The view is the picture's own,
  // whatever the pose, so frames of one density have one size.
  posed.reset(assembled_);
  ApplyPose(posed.document_element(), pose, picture_);
  return picture_.Render(Svg::MarkupOf(posed.document_element()), picture_.View(), density);
}

}  // namespace content
