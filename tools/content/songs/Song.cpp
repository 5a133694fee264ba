/*
 * Builds a song from its score.json and tells where its files go. The constructor works in a fixed
 * order: the folder gives the name for the entry, the entry is read into the row, and the row is
 * what the difficulty check and Output go by.
 */
#include "content/songs/Song.h"

#include "play/catalogue/Lists.h"

namespace content {
namespace {

using namespace engine;

constexpr float kUsualSpeed = 2;
// The error message below spells this number out, so the two must change together.
constexpr float kTopSpeed = 4;

Json Entry(const Json& song, const std::string& name) {
  Json entry = Json::Object{{"id", song["id"]},
                            {"scene", song["scene"]},
                            {"player2", song["player2"]},
                            {"player1", "bf"},
                            {"song", name},
                            {"bfSkin", 1},
                            {"gfSkin", 1},
                            {"difficulty", "hard"},
                            {"tag", song["tag"]},
                            {"unlockType", ""},
                            {"coin", 0}};
  // Only keys that the entry already has are taken over, so speed and events stay out of the
  // catalogue.
  for (auto& [key, value] : entry.Members()) {
    if (const Json* given = song.Find(key)) value = *given;
  }
  return entry;
}

}  // namespace

Song::Song(Path path, const Json& score) : folder(std::move(path)) {
  const Json& song = score["song"];
  song.AllowOnly({"id", "scene", "player2", "player1", "song", "bfSkin", "gfSkin", "difficulty", "tag",
                  "unlockType", "coin", "speed", "events"});
  entry = Entry(song, folder.filename());
  row = ReadCatalogue(Json::Array{entry}).front();
  // At any other difficulty nothing heals, and the opponent's notes drain the player dry.
  if (!row.IsTutorial() && row.Difficulty != "hard" && row.Difficulty != "-hard") {
    song["difficulty"].Fail("the difficulty must be \"hard\" or \"-hard\"");
  }

  speed = song.Find("speed") ? song["speed"].Float() : kUsualSpeed;
  // The usual speed lies within the range, so this fails only for a speed that the score gives.
  if (speed <= 0 || speed > kTopSpeed) song["speed"].Fail("the speed must be above 0 and at most 4");

  if (const Json* layout = song.Find("events")) {
    // Without the key both flags stay false; with it, exactly one is true.
    eventsInChart = layout->String() == "chart";
    eventsInSections = layout->String() == "sections";
    if (!eventsInChart && !eventsInSections) layout->Fail("expected \"chart\" or \"sections\"");
  }
}

Path Song::Output(const Path& file) const {
  if (row.IsBuiltIn()) return InResources(Path("Songs") / row.SongName / file);
  // relative_path drops a leading slash, which keeps the folder a relative one.
  return InBundle(Path(row.ServerFolder()).relative_path() / row.MusicBundleName(), file);
}

}  // namespace content
