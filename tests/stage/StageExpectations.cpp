/*
 * Compares a JSON description of the stage with the live objects and returns one text for each
 * difference, so an empty list means that everything matched. Mismatches finds the object behind
 * each path, CheckObject looks up each word in the table of readings, the reading turns live state
 * into Json, and Matches compares that with the wanted value. Statics take the same route through
 * a table of their own. Unknown names, absent children and absent components are reported as
 * differences too, so one bad entry does not hide the others.
 */
#include "stage/StageExpectations.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/media/video/VideoPlayer.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Roles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "play/flow/SoundManager.h"
#include "play/poses/PoseRequests.h"
#include "stage/BGcameraMove.h"
#include "stage/SpriteGlitchController.h"
#include "stage/props/objmove.h"

namespace test {
namespace {

using engine::Json;
using engine::Object;

// An absolute tolerance, applied to plain numbers and, through the recursion in Matches, to each
// element of a vector or colour. A wanted 0.25 accepts 0.255 but not 0.27.
constexpr float kWithin = 0.01f;

Json Vector(engine::Vec3 value) { return Json::Array{value.x, value.y, value.z}; }
Json Colour(engine::Color value) { return Json::Array{value.r, value.g, value.b, value.a}; }

// Whether `actual` is what `expected` asks for; see the header for the forms.
bool Matches(const Json& expected, const Json& actual) {
  // Tested first, since a range is an object and would otherwise reach the plain equality at the
  // end. Both bounds are excluded and get no tolerance: {"between": [0, 1]} rejects exactly 0 and
  // exactly 1, so it proves that a fade is still under way.
  if (const Json* range = expected.IsObject() ? expected.Find("between") : nullptr) {
    return actual.IsNumber() && actual.Number() > (*range)[0].Number() &&
           actual.Number() < (*range)[1].Number();
  }
  // Null or text read from the object fails here instead of being converted to a number.
  if (expected.IsNumber())
    return actual.IsNumber() && std::abs(actual.Number() - expected.Number()) <= kWithin;
  // The lengths must agree, but a null element is not compared: [null, 4, null] checks only y.
  // Elements go through Matches again, so one of them may also be a range, as in [{"between": [0,
  // 1]}, null, null].
  if (expected.IsArray()) {
    if (!actual.IsArray() || actual.Items().size() != expected.Items().size()) return false;
    for (std::size_t item = 0; item < expected.Items().size(); ++item) {
      if (!expected[item].IsNull() && !Matches(expected[item], actual[item])) return false;
    }
    return true;
  }
  // Strings, booleans, null and objects without "between" must be equal as they stand. Numbers
  // nested in such an object, like "forw" under "objmove", therefore do not get the tolerance
  // above.
  return expected == actual;
}

// An absent component ends this one reading, not the whole check: CheckObject catches the
// exception and reports its text after the path and the word, for example "pinkbg: state: it has
// no animator".
template <class T>
const T& Require(const Object& object, std::string_view what) {
  const T* found = object.Find<T>();
  if (!found) throw std::runtime_error(fmt::format("it has no {}", what));
  return *found;
}

const engine::Animator& AnimatorOf(const Object& object) {
  return Require<engine::Animator>(object, "animator");
}

// What one word of an expectation reads from an object.
using Reading = std::function<Json(const Object& object, const Json& expected)>;

// The table is built once, on the first call, and its keys are the words that a show's file may
// use. Each reading also receives the expected value, because "scale", "icon", "enabled" and
// "objmove" shape their answer by it; the others ignore it. A new word needs only an entry here.
const std::map<std::string, Reading, std::less<>>& Readings() {
  static const std::map<std::string, Reading, std::less<>> readings{
      {"active", [](const Object& object, const Json&) { return Json(object.IsActiveSelf()); }},
      {"shown", [](const Object& object, const Json&) { return Json(object.IsActive()); }},
      {"sprite",
       [](const Object& object, const Json&) {
         // An empty holder reads as null, so a row can demand that no sprite is set by expecting
         // null.
         const auto& sprite = Require<engine::SpriteHolder>(object, "sprite").GetSprite();
         return sprite ? Json(sprite->Name()) : Json();
       }},
      {"color", [](const Object& object,
                   const Json&) { return Colour(Require<engine::Tintable>(object, "colour").GetColor()); }},
      {"alpha", [](const Object& object,
                   const Json&) { return Json(Require<engine::Tintable>(object, "colour").GetColor().a); }},
      {"group",
       [](const Object& object, const Json&) {
         return Json(Require<engine::CanvasGroup>(object, "canvas group").Alpha());
       }},
      {"position", [](const Object& object, const Json&) { return Vector(object.Position()); }},
      {"x", [](const Object& object, const Json&) { return Json(object.Position().x); }},
      {"y", [](const Object& object, const Json&) { return Json(object.Position().y); }},
      {"local", [](const Object& object, const Json&) { return Vector(object.LocalPosition()); }},
      {"localX", [](const Object& object, const Json&) { return Json(object.LocalPosition().x); }},
      {"localY", [](const Object& object, const Json&) { return Json(object.LocalPosition().y); }},
      {"scale",
       [](const Object& object, const Json& expected) {
         const engine::Vec3 scale = object.LocalScale();
         // Three values compare every axis. Anything else is compared with x alone, so {"scale":
         // 2} says nothing about y and z.
         return expected.IsArray() ? Vector(scale) : Json(scale.x);
       }},
      {"rotation", [](const Object& object, const Json&) { return Vector(object.LocalRotation()); }},
      {"state", [](const Object& object,
                   const Json&) { return Json(std::string(AnimatorOf(object).Current(0).name)); }},
      {"state1", [](const Object& object,
                    const Json&) { return Json(std::string(AnimatorOf(object).Current(1).name)); }},
      {"controller",
       [](const Object& object, const Json&) {
         const auto& controller = AnimatorOf(object).Controller();
         return controller ? Json(controller->Name()) : Json();
       }},
      {"speed", [](const Object& object, const Json&) { return Json(AnimatorOf(object).speed); }},
      {"text", [](const Object& object,
                  const Json&) { return Json(Require<engine::TextHolder>(object, "text").Text()); }},
      {"material",
       [](const Object& object, const Json&) {
         const auto& material = Require<engine::SpriteRenderer>(object, "sprite renderer").material;
         // Having no material reads as an empty string here, unlike "sprite" and "controller",
         // which give null; a row must expect "" for it.
         return material ? Json(material->Name()) : Json("");
       }},
      {"order", [](const Object& object,
                   const Json&) { return Json(Require<engine::Drawable>(object, "drawing").sortingOrder); }},
      {"fov", [](const Object& object,
                 const Json&) { return Json(Require<engine::Camera>(object, "camera").fieldOfView); }},
      {"size", [](const Object& object,
                  const Json&) { return Json(Require<engine::Camera>(object, "camera").orthographicSize); }},
      // The health bar's icon of that name, by the rule of its files, shown: without such a file, none.
      {"icon",
       [](const Object& object, const Json& expected) {
         const auto& sprite = Require<engine::SpriteHolder>(object, "sprite").GetSprite();
         const auto named = engine::Service<engine::Resources>().LoadAll<engine::Sprite>(
             fmt::format("GameBgUI/icon/icon-{}", expected.String()));
         // The colour must be exactly white, so an icon that holds the right sprite but is still
         // clear or tinted fails.
         const bool shown = Require<engine::Tintable>(object, "colour").GetColor() == engine::kWhite;
         // If the name has no file, the only right outcome is that the icon holds no sprite;
         // otherwise it must hold the first sprite of that file.
         const bool same = named.empty() ? !sprite : sprite == named.front();
         // Success hands back the expected name itself, so that Matches finds the two equal.
         // Failure gives the name of the sprite actually held, which then appears in the message.
         return shown && same ? expected : Json(sprite ? sprite->Name() : "none");
       }},
      // By class name: {"BgMove": true}.
      {"enabled",
       [](const Object& object, const Json& expected) {
         // Only the names asked for are collected, so other components on the object cannot cause
         // a mismatch. A class that the object lacks stays out of the result, which then differs
         // from the expected object.
         Json found = Json::Object{};
         for (const auto& [name, wanted] : expected.Members()) {
           // With several components of one class, the first one found answers for them.
           const auto component = std::ranges::find_if(
               object.Components(), [&](const auto& component) { return component->ClassName() == name; });
           if (component != object.Components().end()) found.Set(name, (*component)->IsEnabled());
         }
         return found;
       }},
      {"glitch",
       [](const Object& object, const Json&) {
         return Json(Require<SpriteGlitchController>(object, "glitch").glitchOn);
       }},
      // Of a video player: the clip it holds by name, or null.
      {"video",
       [](const Object& object, const Json&) {
         const auto& clip = Require<engine::VideoPlayer>(object, "video player").Clip();
         return clip ? Json(clip->Name()) : Json();
       }},
      // Whether its video player plays, or else its audio source.
      {"playing",
       [](const Object& object, const Json&) {
         // A video player takes precedence: on an object that has both, the audio source is not
         // consulted.
         if (const auto* video = object.Find<engine::VideoPlayer>()) return Json(video->IsPlaying());
         return Json(Require<engine::AudioSource>(object, "audio source").IsPlaying());
       }},
      // Of a UI image or label, where the child also has a sprite renderer.
      {"uiColor",
       [](const Object& object, const Json&) {
         return Colour(Require<engine::Graphic>(object, "UI graphic").GetColor());
       }},
      {"uiAlpha",
       [](const Object& object, const Json&) {
         return Json(Require<engine::Graphic>(object, "UI graphic").GetColor().a);
       }},
      // A prop's motion switches and its direction of travel: {"PosXanim": true, "forw": [1, 0, 0]}.
      {"objmove",
       [](const Object& object, const Json& expected) {
         const auto& prop = Require<objmove>(object, "objmove");
         // Everything that can be asked is gathered first, then cut down to the names in the
         // expectation. A name that is not listed here is left out of the result and so shows as a
         // mismatch.
         const Json all = Json::Object{
             {"PosXanim", prop.PosXanim}, {"PosYanim", prop.PosYanim}, {"forw", Vector(prop.forw)}};
         Json found = Json::Object{};
         for (const auto& [name, wanted] : expected.Members()) {
           if (const Json* value = all.Find(name)) found.Set(name, *value);
         }
         return found;
       }},
      // The clip that its video player holds, and whether it plays: {"clip": "undertow-end", "playing":
      // true}.
      {"videoPlayer",
       [](const Object& object, const Json&) {
         const auto& player = Require<engine::VideoPlayer>(object, "video player");
         // Both keys are always present and the objects are compared whole, so a row must give
         // both; {"clip": "undertow-end"} alone would not match.
         return Json(Json::Object{{"clip", player.Clip() ? Json(player.Clip()->Name()) : Json()},
                                  {"playing", player.IsPlaying()}});
       }},
  };
  return readings;
}

// Holds functions, not values, so that a static is read at the moment of each check and not when
// the table is first built.
const std::map<std::string, std::function<Json()>, std::less<>>& Statics() {
  static const std::map<std::string, std::function<Json()>, std::less<>> statics{
      {"Self_AnmiType", [] { return Json(BF_Anmition::Self_AnmiType); }},
      {"Self2_AnmiType", [] { return Json(BF2_Anmition::Self2_AnmiType); }},
      {"Other_AnmiType", [] { return Json(Dad_Anmition::Other_AnmiType); }},
      {"Other_AnmiType1", [] { return Json(Dad_Anmition1::Other_AnmiType1); }},
      {"IsLeftRightMove", [] { return Json(BGcameraMove::IsLeftRightMove); }},
      {"belongselfX", [] { return Json(BGcameraMove::belongselfX); }},
      {"belongotherX", [] { return Json(BGcameraMove::belongotherX); }},
      // The vocal track's source: the clip it holds by name, or null, whether it plays, and how loud.
      {"GameAudio clip",
       [] {
         // The three GameAudio entries follow SoundManager::instance directly, so a scene whose
         // rows use them must have set up a SoundManager with its audio source beforehand.
         const auto& clip = SoundManager::instance->GameAudio->Clip();
         return clip ? Json(clip->Name()) : Json();
       }},
      {"GameAudio playing", [] { return Json(SoundManager::instance->GameAudio->IsPlaying()); }},
      {"GameAudio volume", [] { return Json(SoundManager::instance->GameAudio->Volume()); }},
  };
  return statics;
}

// Appends to the caller's list and goes on after a failed word, so one pass reports everything
// that is wrong with the object.
void CheckObject(const std::string& path, const Object& object, const Json& expected,
                 std::vector<std::string>& mismatches) {
  for (const auto& [word, value] : expected.Members()) {
    const auto reading = Readings().find(word);
    // A misspelt word is reported, since skipping it would let a row pass without checking what it
    // meant to.
    if (reading == Readings().end()) {
      mismatches.push_back(fmt::format("{}: there is no check \"{}\"", path, word));
      continue;
    }
    try {
      // The reading gets the wanted value as well as the object, and its result is kept for the
      // message, so the text shows exactly what was compared.
      if (const Json actual = reading->second(object, value); !Matches(value, actual))
        mismatches.push_back(fmt::format("{}: {} is {}, not {}", path, word, actual.Dump(), value.Dump()));
    } catch (const std::exception& failure) {
      // Mostly the text thrown by Require; the loop then carries on with the next word.
      mismatches.push_back(fmt::format("{}: {}: {}", path, word, failure.what()));
    }
  }
}

}  // namespace

// Reads the stage as it is at the time of the call and does not advance it, so the caller must
// first run the game to the moment that the expectation describes.
std::vector<std::string> Mismatches(const Json& expected, const StagePlaces& places) {
  std::vector<std::string> mismatches;
  for (const auto& [path, wanted] : expected.Members()) {
    // Static fields belong to no object, so this key is dealt with before a child is looked up.
    if (path == "@statics") {
      for (const auto& [name, value] : wanted.Members()) {
        const auto found = Statics().find(name);
        if (found == Statics().end()) {
          mismatches.push_back(fmt::format("there is no static \"{}\"", name));
        } else if (const Json actual = found->second(); !Matches(value, actual)) {
          mismatches.push_back(fmt::format("{} is {}, not {}", name, actual.Dump(), value.Dump()));
        }
      }
      continue;
    }
    // The names with @ reach the stage object itself, the camera and the icon, which are handed in
    // through places. Any other key is a path below the stage, such as "Canvas/pink".
    const Object* object = path == "@stage"    ? &places.stage
                           : path == "@camera" ? &places.camera
                           : path == "@icon"   ? &places.icon
                                               : places.stage.FindChild(path);
    // Even a row that expects {"active": false} needs the child to exist: a missing child counts
    // as a mismatch, not as a hidden one.
    if (!object) {
      mismatches.push_back(fmt::format("{}: there is no such child", path));
      continue;
    }
    CheckObject(path, *object, wanted, mismatches);
  }
  return mismatches;
}

}  // namespace test
