/*
 * Renders the symbols of one drawing to pictures and encodes them together as a GIF. Planning only
 * claims the sources and adds a job for each; the drawing is read when its job runs.
 */
#include "content/art/Animations.h"

#include "content/art/Svg.h"
#include "encode/Encode.h"
#include "engine/core/Error.h"

namespace content {
namespace {

using namespace engine;

constexpr float kDensity = 1.5f;

void DrawAnimation(Job& job, const Source& source) {
  const Svg svg(job, source.path);
  const Rect view = svg.View();
  const float density = svg.Root().attribute("data-density").as_float(kDensity);
  Gif gif{.loopCount = svg.Root().attribute("data-loops").as_int(0)};
  // The padding with spaces matches whole class names: "frame big" is taken, "frames" is not.
  for (const auto& found :
       svg.Root().select_nodes("//symbol[contains(concat(' ', @class, ' '), ' frame ')]")) {
    const pugi::xml_node symbol = found.node();
    if (!symbol.attribute("data-delay")) {
      throw Error("content/{}: frame \"{}\" has no data-delay", source.path.string(),
                  symbol.attribute("id").value());
    }
    gif.frames.push_back(
        {svg.Render(Svg::MarkupOf(symbol), view, density), symbol.attribute("data-delay").as_float()});
  }
  if (gif.frames.empty()) throw Error("content/{}: it has no frames", source.path.string());
  // The first frame can stand for all, since each is drawn with the same view and density.
  gif.width = gif.frames.front().picture.width;
  gif.height = gif.frames.front().picture.height;
  job.Write(source.Output(".gif"), encode::EncodeGif(gif));
}

}  // namespace

void PlanAnimations(Plan& plan) {
  for (const Source& source : plan.Claim(".gif.svg"))
    plan.Add({source.path, [source](Job& job) { DrawAnimation(job, source); }});
}

}  // namespace content
