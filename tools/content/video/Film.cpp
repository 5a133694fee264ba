/*
 * Reads a video's shots into trees of layers and paints the frame for any moment. All sprites and
 * captions are fetched while reading, so Draw works from memory alone. It picks the shot, and
 * Painter walks down its tree, handing each layer's placement and tint on to the layers inside;
 * what comes later is painted over what came before.
 */
#include "content/video/Film.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace content {
namespace {

using namespace engine;
using Curve = AnimatorController::Curve;
using Property = AnimatorController::Property;
using glm::mat3;
using glm::vec4;

// One value, or a list of keys as in an animator's track.
Curve ReadCurve(const std::string& property, const Json& value) {
  // A list of lists is taken as keys. Anything else is a fixed value and becomes one key at time
  // 0: 5 turns into [[0, 5]].
  const bool keyed = value.IsArray() && value[0].IsArray();
  Json key;
  key.Push(0);
  key.Push(value);
  return Curve::Read(
      Json::Object{{"property", property}, {"keys", keyed ? value : Json(Json::Array(1, key))}});
}

// The columns are the two scaled axes and the position, so a point is scaled first, then turned,
// then moved.
mat3 Placed(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  return {Vec3(right * scale.x, 0), Vec3(Vec2(-right.y, right.x) * scale.y, 0), Vec3(position, 1)};
}

// Blends the four nearest pixels. The answer is premultiplied, and its alpha runs to 1.
vec4 Sample(const Picture& picture, Vec2 at) {
  const auto pixel = [&](int x, int y) {
    // Clamping repeats the edge pixels for neighbours that lie outside the picture.
    const std::uint8_t* p = &picture.rgba[4 * (std::clamp(y, 0, picture.height - 1) * picture.width +
                                               std::clamp(x, 0, picture.width - 1))];
    // Weighting by alpha before blending keeps the hidden colour of transparent pixels from
    // showing at the edges.
    return vec4(p[0], p[1], p[2], 1) * (p[3] / 255.0f);
  };
  // Pixel centres lie at halves: 3.5 gives pixel 3 alone, and 4.0 gives equal shares of 3 and 4.
  const Vec2 corner = glm::floor(at - 0.5f), share = at - 0.5f - corner;
  const int x = corner.x, y = corner.y;
  return glm::mix(glm::mix(pixel(x, y), pixel(x + 1, y), share.x),
                  glm::mix(pixel(x, y + 1), pixel(x + 1, y + 1), share.x), share.y);
}

}  // namespace

// Paints one moment of a shot onto black.
class Film::Painter {
 public:
  Painter(Picture& frame, float seconds) : frame_(frame), seconds_(seconds) {
    // Blend leaves alpha alone, so the frame is made opaque once, here.
    for (std::size_t at = 3; at < frame.rgba.size(); at += 4) frame.rgba[at] = 255;
  }

  void Paint(const Layer& layer, mat3 place, vec4 tint) {
    const auto value = [&](Property property, float otherwise) {
      const auto curve = std::ranges::find(layer.curves, property, &Curve::property);
      return curve == layer.curves.end() ? vec4(otherwise) : curve->At(seconds_);
    };
    // Multiplying on the right puts the layer into its parent's space, so moving a layer moves
    // everything inside it.
    place *= Placed(value(Property::Position, 0), value(Property::Rotation, 0).z, value(Property::Scale, 1));
    tint *= value(Property::Color, 1) * vec4(1, 1, 1, value(Property::Alpha, 1).x);
    // This skips the inner layers too. A scale of 0 has to stop here, since such a matrix has no
    // inverse for the painting below.
    if (tint.a <= 0 || glm::determinant(place) == 0) return;

    if (!layer.frames.empty()) {
      // The frames repeat, counted from the start of the shot: at 8 a second, 3 frames show index
      // 8 % 3 = 2 after one second.
      const auto index = static_cast<std::size_t>(seconds_ * layer.framesPerSecond);
      // Only the tint for painting is clamped. Inner layers inherit the full value, so a tint of 2
      // can still be halved to 1 further down.
      Paint(layer.frames[index % layer.frames.size()], place, glm::clamp(tint, 0.0f, 1.0f));
    }
    for (const Layer& inner : layer.layers) Paint(inner, place, tint);
  }

 private:
  void Paint(const Cutout& cutout, mat3 place, vec4 tint) {
    const Vec2 size(cutout.picture.width, cutout.picture.height);
    // Maps the picture's pixels, which count down from the top left, onto an area with y up; hence
    // the corner (min.x, max.y) and the flipped scale.
    place *= Placed({cutout.area.min.x, cutout.area.max.y}, 0, cutout.area.Size() / size * Vec2(1, -1));
    const Rect box = Covered(place, size);
    // Going back from each frame pixel to the picture leaves no gaps, however far the picture is
    // enlarged.
    const mat3 back = glm::inverse(place);
    for (int y = box.min.y; y < box.max.y; ++y) {
      for (int x = box.min.x; x < box.max.x; ++x) {
        const Vec2 at = back * Vec3(x + 0.5f, y + 0.5f, 1);
        // The box around a turned picture also holds pixels outside it, which would otherwise be
        // filled with its repeated edge. As the sample is premultiplied, the tint's alpha scales
        // all four channels.
        if (Rect{Vec2(0), size}.Contains(at))
          Blend(x, y, Sample(cutout.picture, at) * vec4(Vec3(tint), 1) * tint.a);
      }
    }
  }

  Rect Covered(const mat3& place, Vec2 size) const {
    const Vec2 whole(frame_.width, frame_.height);
    // The box starts inside out, so the first corner sets both ends. Corners are clamped to the
    // frame, and a picture wholly beyond one side leaves an empty box.
    Rect box{whole, Vec2(0)};
    for (const Vec2 corner : {Vec2(0), Vec2(size.x, 0), Vec2(0, size.y), size}) {
      const Vec2 at = glm::clamp(Vec2(place * Vec3(corner, 1)), Vec2(0), whole);
      box = {glm::min(box.min, at), glm::max(box.max, at)};
    }
    return box;
  }

  void Blend(int x, int y, vec4 color) {
    std::uint8_t* pixel = &frame_.rgba[4 * (y * frame_.width + x)];
    // The source is already weighted, so only the old pixel is scaled: 100 at alpha 0.5 over 50
    // gives 100 + 25 = 125. The added 0.5 rounds, since the conversion cuts off.
    for (int channel = 0; channel < 3; ++channel)
      pixel[channel] = color[channel] + pixel[channel] * (1 - color.a) + 0.5f;
  }

  Picture& frame_;
  float seconds_;
};

Film::Film(const Json& shots, Cutouts& cutouts) {
  if (shots.Items().empty()) shots.Fail("a video needs a shot");
  for (const Json& shot : shots.Items()) {
    shot.AllowOnly({"seconds", "position", "rotation", "scale", "color", "alpha", "layers"});
    if (shot["seconds"].Float() <= 0) shot["seconds"].Fail("a shot must last some time");
    // A shot starts where the earlier ones end: lengths of 2 and 3 seconds give starts of 0 and 2,
    // and a film of 5.
    shots_.push_back({seconds_, ReadLayer(shot, cutouts)});
    seconds_ += shot["seconds"].Float();
  }
}

// The callers check the keys, because a shot allows other ones than a layer inside it.
Film::Layer Film::ReadLayer(const Json& json, Cutouts& cutouts) {
  Layer layer;
  for (const char* property : {"position", "rotation", "scale", "color", "alpha"}) {
    if (const Json* value = json.Find(property)) layer.curves.push_back(ReadCurve(property, *value));
  }
  // Sprite, caption and frames all join one list, so a layer that has several of them shows them
  // in turn, not together.
  if (const Json* sprite = json.Find("sprite")) layer.frames.push_back(cutouts.Sprite(*sprite));
  if (const Json* caption = json.Find("caption")) layer.frames.push_back(cutouts.Caption(caption->String()));
  if (const Json* frames = json.Find("frames")) {
    for (const Json& name : frames->Items()) layer.frames.push_back(cutouts.Sprite(name));
  }
  // At 0 the first frame stays; a negative rate is treated the same, as it would give no usable
  // index.
  if (const Json* fps = json.Find("fps")) layer.framesPerSecond = std::max(fps->Float(), 0.0f);
  if (const Json* layers = json.Find("layers")) {
    for (const Json& inner : layers->Items()) {
      inner.AllowOnly({"sprite", "caption", "frames", "fps", "position", "rotation", "scale", "color",
                       "alpha", "layers"});
      layer.layers.push_back(ReadLayer(inner, cutouts));
    }
  }
  return layer;
}

Picture Film::Draw(float seconds, int width, int height) const {
  // The first shot starts at 0 and the time is raised to at least 0, so there is always a shot
  // before the bound. A time past the end gets the last shot.
  const Shot& shot = std::ranges::upper_bound(shots_, std::max(seconds, 0.0f), {}, &Shot::start)[-1];
  const Vec2 size(width, height);
  Picture frame(width, height);
  // Puts the design's centre in the middle of the frame and turns y downwards. At 540 by 960 the
  // scale is 0.75, and the design's corner (360, 640) lands on (540, 0).
  Painter(frame, seconds - shot.start)
      .Paint(shot.root, Placed(size / 2.0f, 0, size / kView * Vec2(1, -1)), vec4(1));
  return frame;
}

}  // namespace content
