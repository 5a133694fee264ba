/*
 * Turns character descriptions into sprite sheets, animation controllers, icons and song covers.
 * Each kind of picture gets its own Figure, which is posed and drawn, and SheetPacker packs most
 * of the results; a controller's layers hold states whose frames name the sprites of its sheet.
 * The covers are one job over all characters, apart from the job that each character has.
 */
#include "content/characters/Characters.h"

#include <numeric>
#include <set>

#include "content/art/SheetPacker.h"
#include "content/characters/Character.h"
#include "content/characters/Figure.h"
#include "engine/core/Error.h"
#include "play/catalogue/Lists.h"

namespace content {
namespace {

using namespace engine;

// The stage sheet does not use this but the character's own density.
constexpr float kPictureDensity = 1.5f;
constexpr float kSkinIconDensity = 1;
constexpr const char* kSkies[] = {"violet", "sea", "neon", "green"};

// A state that is given as a text plays what the state of that name plays.
Json Layer(const Json& states, const Json& first) {
  Json resolved = Json::Object{};
  for (const auto& [name, state] : states.Members()) {
    // Names are followed one step only: with "hey": "idle", the layer gets a copy of idle under
    // "hey", but a text that leads to another text fails.
    const Json* played = state.IsString() ? states.Find(state.String()) : &state;
    if (!played || !played->IsObject()) state.Fail("expected a state, or the name of one that has frames");
    resolved.Set(name, *played);
  }
  if (!states.Find(first.String())) first.Fail("there is no such state");
  return Json::Object{{"default", first}, {"states", resolved}};
}

Json::Array StageLayers(const Json& character) {
  Json::Array layers{Layer(character["states"], character["default"])};
  if (const Json* alternates = character.Find("alternates")) {
    // The second layer starts from the plain states, so those without an alternate are in it too.
    // Layer resolves the texts after this, so one that names a replaced state plays the alternate.
    Json states = character["states"];
    for (const auto& [name, state] : alternates->Members()) states.Set(name, state);
    layers.push_back(Layer(states, character["default"]));
  }
  return layers;
}

// The name that the game loads an output by: a bundle finds it by its file name.
std::string AssetName(const Path& output) {
  // "resources/a/b" gives "a/b", while "x/y" gives "y".
  return *output.begin() == "resources" ? output.lexically_relative("resources") : output.filename();
}

// Draws each frame that the layers name, once, into the sheet `stem`, and writes the controller `controller`
// beside it.
void WriteAnimated(Job& job, const Figure& figure, const Json::Array& layers, const Path& stem,
                   std::string_view controller, float density, float size = 1,
                   std::string_view filter = "smooth") {
  // The frames are drawn at `density`, but the sheet states density / size: at density 1.5 and
  // size 2, 300 pixels count as 400 design pixels instead of 200, which doubles the figure without
  // more pixels.
  SheetPacker sheet(density / size, Json::Object{{"filter", std::string(filter)}});
  std::set<std::string> drawn;
  for (const Json& layer : layers) {
    for (const auto& [name, state] : layer["states"].Members()) {
      for (const Json& frame : state["frames"].Items()) {
        // States and layers may share frames, and insert tells whether the name is new.
        if (drawn.insert(frame.String()).second)
          sheet.Add(frame.String(), figure.Draw(figure.PoseOf(frame), density));
      }
    }
  }
  sheet.Write(job, stem);
  job.WriteJson(stem.parent_path() / fmt::format("{}.anim.json", controller),
                Json::Object{{"sheet", AssetName(stem)}, {"layers", layers}});
}

void WriteStills(Job& job, const Figure& figure, std::initializer_list<const char*> poses, const Path& name) {
  SheetPacker sheet(kPictureDensity);
  for (const char* pose : poses) sheet.Add(pose, figure.Draw(figure.PoseOf(pose), kPictureDensity));
  sheet.Write(job, InResources(name));
}

// The picture of a skin on the skins screen: the whole figure at rest, in the frame that its kind has,
// untrimmed so that every skin of a kind lines up.
void WriteSkinIcon(Job& job, const Json& character, const Json& kind, const std::string& name) {
  const std::string picture = "skin-" + kind.String();
  // Tested before the Figure is built, so that the error points at the "skin" member.
  if (!job.Exists(fmt::format("rigs/pictures/{}.svg", picture)))
    kind.Fail("expected \"bf\", \"gf\" or \"pet\"");
  const Figure figure(job, character, picture);
  const Path stem = InResources(fmt::format("UIPanel/SkinPanel/skin/{}/{}", kind.String(), name));
  // Written without SheetPacker, which would trim the picture.
  job.Write(stem.string() + ".png", EncodePng(figure.Draw(figure.PoseOf("rest"), kSkinIconDensity)));
  job.WriteJson(
      stem.string() + ".sheet.json",
      Json::Object{{"density", kSkinIconDensity}, {"sprites", Json::Array{Json::Object{{"name", name}}}}});
}

void WriteCharacter(Job& job, const Source& source) {
  const Json character = ReadCharacter(job, source.path);
  // Some stages load a character's looks by names of their own.
  const Json* controller = character.Find("controller");
  WriteAnimated(job, Figure(job, character, "stage"), StageLayers(character), source.stem,
                controller ? controller->String() : source.Name() + "_sprite", character["density"].Float(),
                character["size"].Float(), character["filter"].String());
  if (const Json* kind = character.Find("skin")) WriteSkinIcon(job, character, *kind, source.Name());
  // The skin icon above does not depend on "pictures", so it has to come before this return.
  if (!character["pictures"].Bool()) return;

  const std::string name = source.Name();
  WriteStills(job, Figure(job, character, "icon"), {"rest", "losing"}, "GameBgUI/icon/icon-" + name);
  WriteStills(job, Figure(job, character, "poster"), {"showoff"}, "FreeBg/" + name);
  // The portrait's states must include "talk", or Layer fails.
  WriteAnimated(job, Figure(job, character, "portrait"), {Layer(character["portrait"], "talk")},
                InResources("DialogueBox/TalkAniContro/" + name), name + "_image", kPictureDensity);
}

// The characters that have pictures, by name.
std::map<std::string, Json> ReadCast(Job& job, const std::vector<Source>& sources) {
  std::map<std::string, Json> cast;
  for (const Source& source : sources) {
    Json character = ReadCharacter(job, source.path);
    // Characters without pictures are left out, so WriteCovers does not find them as opponents.
    if (character["pictures"].Bool()) cast.emplace(source.Name(), std::move(character));
  }
  return cast;
}

void WriteCovers(Job& job, const std::vector<Source>& sources) {
  const std::map<std::string, Json> cast = ReadCast(job, sources);
  // This reads a built file, so the list must be written before this job runs; hence AddLater in
  // PlanCharacters.
  const Json list =
      Json::Parse(job.ReadBuilt(InResources("GameData/SongList.json")), "GameData/SongList.json");
  SheetPacker atlas(kPictureDensity);
  std::set<std::string> drawn;
  for (const SongData& song : ReadCatalogue(list)) {
    // Songs may share a stage name; the first in the list decides the opponent and the sky of the
    // cover.
    if (!drawn.insert(song.StageName()).second) continue;
    const auto opponent = cast.find(song.Player2);
    if (opponent == cast.end())
      throw Error("song {}: there is no character \"{}\"", song.SongID, song.Player2);
    const Figure figure(job, opponent->second, "cover");
    Pose pose = figure.PoseOf("showoff");
    // Neighbouring stages get different skies.
    pose.looks["sky"] =
        kSkies[std::accumulate(song.SongScene.begin(), song.SongScene.end(), 0u) % std::size(kSkies)];
    atlas.Add("home_ui_cover_" + song.StageName(), figure.Draw(pose, kPictureDensity));
  }
  atlas.Write(job, InResources("SpriteAtlas/SongAtlas"));
}

}  // namespace

void PlanCharacters(Plan& plan) {
  const std::vector<Source> sources = plan.Claim(".character.json");
  std::string paths;
  for (const Source& source : sources) {
    // Captured by value, since the job may outlive the loop and its reference.
    plan.Add({source.path, [source](Job& job) { WriteCharacter(job, source); }});
    paths += source.path.string() + "\n";
  }
  // Without songs the atlas would be empty, and SheetPacker::Write throws for an empty sheet.
  if (!plan.List("songs").empty()) {
    plan.AddLater({"song covers", [sources](Job& job) { WriteCovers(job, sources); }, paths});
  }
}

}  // namespace content
