/*
 * Reads an animation file into layers, states and curves, and evaluates the curves. Decode hands
 * each layer to a Reader, which reads its states first and then turns the names of default and
 * following states into indices. What the reader checks is what playback builds on: every curve
 * has at least one key, keys are in time order, and every state's length is above zero.
 */
#include "engine/motion/animator/AnimatorController.h"

#include <algorithm>

#include "engine/scene/Field.h"

namespace engine {
namespace {

using Controller = AnimatorController;
using Property = Controller::Property;

// The index of a name is cast to Property, so the order here must match the enum.
constexpr std::string_view kProperties[] = {"position", "x",     "y",      "rotation",        "scale",
                                            "color",    "alpha", "active", "anchoredPosition"};
// An index into this list is cast to Ease in the same way, so a name put in the wrong place would
// choose another curve without any error.
constexpr std::string_view kEases[] = {
    "Linear",  "InQuad",    "OutQuad", "InOutQuad", "InCubic",   "OutCubic",  "InOutCubic", "InSine",
    "OutSine", "InOutSine", "InBack",  "OutBack",   "InOutBack", "InElastic", "OutElastic", "InOutElastic"};

glm::vec4 ReadValue(const Json& json, Property property) {
  switch (property) {
    case Property::Position:
    case Property::AnchoredPosition: return {ReadVec3(json), 0};
    // A plain number is a turn about the z axis.
    case Property::Rotation: return {json.IsNumber() ? Vec3(0, 0, json.Float()) : ReadVec3(json), 0};
    // A plain number scales all three axes alike.
    case Property::Scale: return {json.IsNumber() ? Vec3(json.Float()) : ReadVec3(json, 1), 0};
    case Property::Active: return glm::vec4(json.Bool());
    case Property::Color: {
      const Color color = ReadColor(json);
      return {color.r, color.g, color.b, color.a};
    }
    // The number fills all four components; the animator reads the first.
    default: return glm::vec4(json.Float());
  }
}

class Reader {
 public:
  Reader(AssetSource& source, const Json* sheet) : sources_(SourcesFor(&source)) {
    if (sheet) sheet_ = AssetNamed<SpriteSheet>(*sheet, sources_);
  }

  Controller::Layer ReadLayer(const Json& json) const {
    json.AllowOnly({"default", "states"});
    Controller::Layer layer;
    for (const auto& [name, state] : json["states"].Members()) layer.states.push_back(ReadState(name, state));

    // A missing entry gives -1, meaning none, while a name that matches no state is an error.
    const auto named = [&](const Json* name) {
      const int index = name ? layer.Find(name->String()) : -1;
      if (name && index < 0) name->Fail("the layer has no such state");
      return index;
    };
    layer.defaultState = named(json.Find("default"));
    // Done after all states are read, because a state may name one that comes later in the file.
    for (Controller::State& state : layer.states) state.next = named(json["states"][state.name].Find("next"));
    return layer;
  }

 private:
  Controller::State ReadState(const std::string& name, const Json& json) const {
    json.AllowOnly({"frames", "fps", "length", "loop", "next", "tracks"});
    Controller::State state{name};
    if (const Json* loop = json.Find("loop")) state.loop = loop->Bool();
    // The lower limit keeps the division for the length below from dividing by zero.
    if (const Json* fps = json.Find("fps")) state.framesPerSecond = std::max(fps->Float(), 0.01f);
    if (const Json* frames = json.Find("frames")) {
      for (const Json& frame : frames->Items()) state.frames.push_back(ReadFrame(frame));
    }
    state.length = static_cast<float>(state.frames.size()) / state.framesPerSecond;
    if (const Json* tracks = json.Find("tracks")) {
      for (const Json& track : tracks->Items()) {
        // The longest of frames and tracks decides: 12 frames at 24 a second give 0.5, and a track
        // with its last key at 0.8 raises that to 0.8. Taking the last key is possible because
        // Curve::Read rejects a track without keys.
        state.length = std::max(
            state.length, state.curves.emplace_back(Controller::Curve::Read(track)).keys.back().seconds);
      }
    }
    // A given length replaces the derived one, even if it is shorter.
    if (const Json* length = json.Find("length")) state.length = length->Float();
    // Written as a negation so that NaN is caught as well. The animator divides by the length,
    // which would fail for a state with neither frames nor timed keys.
    if (!(state.length > 0)) state.length = 1;
    return state;
  }

  Ref<Sprite> ReadFrame(const Json& name) const {
    // A null entry is a frame without a sprite, not an error.
    if (name.IsNull()) return nullptr;
    // The file's own sheet is searched first; only names it lacks are looked up as separate
    // sprites.
    if (Ref<Sprite> own = sheet_ ? sheet_->Find(name.String()) : nullptr) return own;
    return AssetNamed<Sprite>(name, sources_);
  }

  std::vector<AssetSource*> sources_;
  Ref<SpriteSheet> sheet_;
};

}  // namespace

AnimatorController::Curve AnimatorController::Curve::Read(const Json& json) {
  json.AllowOnly({"path", "property", "keys"});
  Curve curve{json.Find("path") ? json["path"].String() : "",
              static_cast<Property>(ReadChoice(json["property"], kProperties))};
  for (const Json& key : json["keys"].Items()) {
    // Equal times are allowed and make a jump in the value; At needs the order for its binary
    // search.
    if (!curve.keys.empty() && key[0].Float() < curve.keys.back().seconds) key.Fail("keys go in time order");
    curve.keys.push_back(
        {key[0].Float(), ReadValue(key[1], curve.property),
         key.Items().size() > 2 ? static_cast<Ease>(ReadChoice(key[2], kEases)) : Ease::Linear});
  }
  if (curve.keys.empty()) json.Fail("a track needs a key");
  return curve;
}

glm::vec4 AnimatorController::Curve::At(float seconds) const {
  // Finds the first key later than the given time. With keys of 10 at 0 seconds and 20 at 2
  // seconds, a linear curve at 0.5 has a share of 0.25 and yields 12.5. Before the first key its
  // value holds, and after the last key that one's. Since `to` is strictly later than `from`, the
  // division below is never by zero, even where two keys have the same time.
  const auto to = std::ranges::upper_bound(keys, seconds, {}, &Keyframe::seconds);
  if (to == keys.begin()) return to->value;
  const Keyframe& from = to[-1];
  // On and off have nothing in between, so the earlier value holds until the next key is reached.
  if (to == keys.end() || property == Property::Active) return from.value;
  const float share = Evaluate(to->ease, (seconds - from.seconds) / (to->seconds - from.seconds));
  return from.value + (to->value - from.value) * share;
}

int AnimatorController::Layer::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

Ref<AnimatorController> AnimatorController::Decode(AssetSource& source, const std::string& path) {
  const Json json = Json::Parse(source.Read(path), source.Describe(path));
  json.AllowOnly({"sheet", "layers"});
  const Reader reader(source, json.Find("sheet"));
  auto controller = std::make_shared<AnimatorController>();
  for (const Json& layer : json["layers"].Items()) controller->layers_.push_back(reader.ReadLayer(layer));
  return controller;
}

void AnimatorController::OnUnload() {
  for (Layer& layer : layers_) {
    for (State& state : layer.states) {
      state.frames.clear();
      state.curves.clear();
    }
  }
}

}  // namespace engine
