/*
 * Turns drawings into a PNG and a JSON list of sprites. A plain drawing is rendered whole and its
 * list is written here, while a sheet's symbols are rendered one by one and handed to SheetPacker,
 * which trims, places and lists them. Both routes read the data- attributes through the same
 * helpers.
 */
#include "content/art/Drawings.h"

#include "content/art/SheetPacker.h"
#include "content/art/Svg.h"
#include "engine/core/Error.h"

namespace content {
namespace {

using namespace engine;

float DensityOf(const Svg& svg) { return svg.Root().attribute("data-density").as_float(1.5f); }

Json SheetSettings(const Svg& svg) {
  return Json::Object{{"filter", svg.Root().attribute("data-filter").as_string("smooth")},
                      {"repeat", svg.Root().attribute("data-repeat").as_bool()}};
}

Json SpriteSettings(const Svg& svg, pugi::xml_node element) {
  Json settings = Json::Object{};
  // A missing attribute gives no numbers and so no member; a wrong count makes Numbers throw.
  // data-pivot="0.5 0" becomes "pivot": [0.5, 0].
  for (const auto& [name, count] : {std::pair{"border", 4}, {"pivot", 2}}) {
    const std::vector<float> numbers = svg.Numbers(element, fmt::format("data-{}", name).c_str(), count);
    if (!numbers.empty()) settings.Set(name, Json::Array(numbers.begin(), numbers.end()));
  }
  return settings;
}

void DrawSprite(Job& job, const Source& source) {
  const Svg svg(job, source.path);
  Json sprite = SpriteSettings(svg, svg.Root());
  sprite.Set("name", source.Name());
  Json list = SheetSettings(svg);
  list.Set("density", DensityOf(svg));
  list.Set("sprites", Json::Array{sprite});
  job.Write(source.Output(".png"), EncodePng(svg.Render(svg.View(), DensityOf(svg))));
  job.WriteJson(source.Output(".sheet.json"), list);
}

void DrawSheet(Job& job, const Source& source) {
  const Svg svg(job, source.path);
  SheetPacker sheet(DensityOf(svg), SheetSettings(svg));
  for (const auto& found :
       svg.Root().select_nodes("//symbol[contains(concat(' ', @class, ' '), ' sprite ')]")) {
    const pugi::xml_node symbol = found.node();
    // MarkupOf gives only the children, so a group carries the symbol's classes and the style
    // rules for them still apply.
    const std::string markup =
        fmt::format(R"(<g class="{}">{}</g>)", symbol.attribute("class").value(), Svg::MarkupOf(symbol));
    sheet.Add(symbol.attribute("id").value(), svg.Render(markup, svg.ViewOf(symbol), DensityOf(svg)),
              SpriteSettings(svg, symbol));
  }
  sheet.Write(job, source.stem);
}

}  // namespace

void PlanDrawings(Plan& plan) {
  // Sheets are claimed first, because their names end in ".svg" too and would otherwise be drawn
  // as single sprites.
  for (const Source& source : plan.Claim(".sheet.svg"))
    plan.Add({source.path, [source](Job& job) { DrawSheet(job, source); }});
  for (const Source& source : plan.Claim(".svg"))
    plan.Add({source.path, [source](Job& job) { DrawSprite(job, source); }});
}

}  // namespace content
