#pragma once

#include <pugixml.hpp>

#include "content/Job.h"
#include "engine/core/Math.h"
#include "engine/media/Picture.h"

namespace content {

// A drawing from the sources, styled by the harbour's palette and then by the one that its root names in
// data-palette. An element <include href="art/Moon.svg"/> stands for the children of that file's root.
class Svg {
 public:
  // Throws, with the file and the line, when it is malformed.
  Svg(Job& job, const Path& source);

  pugi::xml_node Root() const { return document_.document_element(); }
  // What the root's viewBox, or else its width and height, takes in. As everywhere in SVG, y runs down.
  engine::Rect View() const { return ViewOf(Root()); }
  engine::Rect ViewOf(pugi::xml_node element) const;
  // The numbers of an attribute, which must be `count`; none when it is missing.
  std::vector<float> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;

  // Lays further style rules on top.
  void AddStyle(std::string_view css) { style_.append("\n").append(css); }

  // These draw the part `view`, with `density` pixels to a unit: the whole drawing, or other markup that may
  // use all that it defines.
  engine::Picture Render(const engine::Rect& view, float density) const;
  engine::Picture Render(std::string_view markup, const engine::Rect& view, float density) const;

  // The children of an element as text.
  static std::string MarkupOf(pugi::xml_node element);

 private:
  engine::Picture Draw(const std::string& body, const engine::Rect& view, float density) const;

  std::string name_;
  pugi::xml_document document_;
  std::string style_;
};

}  // namespace content
