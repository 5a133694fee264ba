/*
 * Loads an SVG drawing, makes it self-contained and renders parts of it through librsvg and Cairo.
 * The constructor parses the source, expands its includes, checks its references and moves all
 * style rules into one sheet. Both Render methods build markup for Draw, which wraps it in a fresh
 * root with that sheet and the wanted view, so attributes of the drawing's own root do not reach
 * the picture. Rendering leaves the document unchanged, so one Svg can give many pictures.
 */
#include "content/art/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>

#include "engine/core/Error.h"

namespace content {
namespace {

using namespace engine;

// Counts all includes of a drawing, nested ones too; nothing else ends the expansion when files
// include each other.
constexpr int kMostIncludes = 200;

void Parse(Job& job, const Path& source, pugi::xml_document& document) {
  const std::string text = job.Read(source);
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (result) return;
  // The parser reports only an offset, so the newlines before it are counted.
  const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
  throw Error("content/{}:{}: {}", source.string(), line, result.description());
}

// Cairo keeps premultiplied pixels in the machine's byte order.
Picture ToPicture(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4, ++pixel) {
    const std::uint32_t alpha = *pixel >> 24;
    for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
      // Undoes the premultiplication, rounding to the nearest: 64 at alpha 128 becomes (64 * 255 +
      // 64) / 128 = 128. The loop skips alpha 0, which would divide by zero.
      picture.rgba[at + channel] = ((*pixel >> (16 - 8 * channel) & 0xFF) * 255 + alpha / 2) / alpha;
    }
    picture.rgba[at + 3] = alpha;
  }
  return picture;
}

}  // namespace

Svg::Svg(Job& job, const Path& source) : name_("content" / source), style_(job.Read("palettes/harbour.css")) {
  Parse(job, source, document_);
  // The first include is looked up afresh each time, so those brought in by a part are expanded as
  // well. The part's children take the include's place in their order.
  for (int count = 0; pugi::xml_node include = document_.select_node("//include").node(); ++count) {
    if (count == kMostIncludes) throw Error("{}: it includes itself", name_);
    pugi::xml_document part;
    Parse(job, include.attribute("href").value(), part);
    for (const pugi::xml_node child : part.document_element())
      include.parent().insert_copy_before(child, include);
    include.parent().remove_child(include);
  }
  // Checked after the includes, since a target may come from one of them. Only "#" with an id
  // found in the drawing passes.
  for (const pugi::xpath_node& use : document_.select_nodes("//use")) {
    const std::string_view target = use.node().attribute("href").value();
    const auto isTarget = [&](pugi::xml_node node) {
      return target.substr(1) == node.attribute("id").value();
    };
    if (target.starts_with('#') && !document_.find_node(isTarget))
      throw Error("{}: nothing is \"{}\"", name_, target);
  }
  // Appended after the base palette, as the later of two equally specific CSS rules holds.
  if (const auto palette = Root().attribute("data-palette")) {
    AddStyle(job.Read(fmt::format("palettes/{}.css", palette.value())));
  }
  // A drawing's own rules hold over the palettes, so all go into one sheet.
  for (const pugi::xpath_node& own : document_.select_nodes("//style")) {
    AddStyle(own.node().text().get());
    // Left in place, the rules would be given out again by MarkupOf.
    own.parent().remove_child(own.node());
  }
}

std::vector<float> Svg::Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const {
  if (!element.attribute(attribute)) return {};
  std::istringstream text(element.attribute(attribute).value());
  std::vector<float> numbers{std::istream_iterator<float>(text), {}};
  // Requiring the end of the text refuses leftovers such as "1 2 px". Numbers are parted by
  // spaces; a comma stops the reading and so throws.
  if (numbers.size() == count && text.eof()) return numbers;
  throw Error("{}: {} of <{} id=\"{}\"> must be {} numbers", name_, attribute, element.name(),
              element.attribute("id").value(), count);
}

Rect Svg::ViewOf(pugi::xml_node element) const {
  std::vector<float> box = Numbers(element, "viewBox", 4);
  // Without a viewBox the view starts at (0, 0); a missing width or height reads as 0 and is
  // refused below.
  if (box.empty())
    box = {0, 0, element.attribute("width").as_float(), element.attribute("height").as_float()};
  if (box[2] <= 0 || box[3] <= 0) {
    throw Error("{}: <{} id=\"{}\"> has no size", name_, element.name(), element.attribute("id").value());
  }
  return {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
}

std::string Svg::MarkupOf(pugi::xml_node element) {
  std::ostringstream text;
  for (const pugi::xml_node child : element) child.print(text, "", pugi::format_raw);
  return text.str();
}

Picture Svg::Render(const Rect& view, float density) const { return Draw(MarkupOf(Root()), view, density); }

Picture Svg::Render(std::string_view markup, const Rect& view, float density) const {
  // Inside defs the drawing itself stays invisible, but the markup can refer to its ids.
  return Draw(fmt::format("<defs>{}</defs>{}", MarkupOf(Root()), markup), view, density);
}

Picture Svg::Draw(const std::string& body, const Rect& view, float density) const {
  // Rounded to whole pixels: 33 units at density 1.5 become 50. preserveAspectRatio="none" below
  // stretches the view over the rounded size instead of leaving a margin.
  const int width = std::lround(view.Size().x * density), height = std::lround(view.Size().y * density);
  if (std::min(width, height) < 1 || std::max(width, height) > Picture::kMaxSide) {
    throw Error("{}: cannot draw {} x {} pixels", name_, width, height);
  }
  const std::string text = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
      R"(preserveAspectRatio="none"><style><![CDATA[{}]]></style>{}</svg>)",
      view.min.x, view.min.y, view.Size().x, view.Size().y, style_, body);

  GError* failure = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure),
      &g_object_unref);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), &cairo_destroy);
  const RsvgRectangle all{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // A null handle skips the drawing, so `failure` comes from whichever step failed.
  if (handle && rsvg_handle_render_document(handle.get(), pen.get(), &all, &failure))
    return ToPicture(surface.get());

  const std::unique_ptr<GError, decltype(&g_error_free)> owned(failure, &g_error_free);
  throw Error("{}: {}", name_, owned->message);
}

}  // namespace content

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its settings behind offsets that the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
#endif
