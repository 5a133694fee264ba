// Runs every chart event on a stage that has all that the shows ask for.
#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/motion/animator/AnimatorController.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "stage/events/Show.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace {

Json Fixture(const std::string& name) {
  return Json::Parse(engine::ReadFile(test::FixturePath("shows/" + name)), name);
}

// The template's child at a path, made with the usual components if it is not there.
Json& ChildAt(Json& parent, std::string_view path, const Json& usual) {
  const std::size_t slash = path.find('/');
  const Json name = path.substr(0, slash);
  if (!parent.Find("children")) parent.Set("children", Json::Array{});
  Json::Array& items = parent.Find("children")->Items();
  auto child = std::ranges::find(items, name, [](const Json& item) { return item["name"]; });
  if (child == items.end())
    child = items.insert(items.end(), Json::Object{{"name", name}, {"components", usual}});
  return slash == path.npos ? *child : ChildAt(*child, path.substr(slash + 1), usual);
}

// What a show's file asks for is added to the base stage.
std::string StageTemplate(const Json& show) {
  const Json base = Fixture("stage.json");
  Json stage = Json::Object{{"components", base["root"]}};
  for (const Json* needs : {&base, &show}) {
    for (const Json& path : (*needs)["children"].Items()) ChildAt(stage, path.String(), base["usual"]);
    for (const auto& [path, components] : (*needs)["special"].Members()) {
      Json& child = ChildAt(stage, path, base["usual"]);
      for (const auto& [type, fields] : components.Members()) child.Find("components")->Set(type, fields);
    }
  }
  return stage.Dump();
}

std::vector<std::string> ShowFiles() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(test::FixturePath("shows/events")))
    names.push_back(file.path().stem());
  std::ranges::sort(names);
  return names;
}

Json ShowFile(const std::string& name) { return Fixture("events/" + name + ".json"); }

struct EveryEventTest : testing::TestWithParam<std::string> {
  EveryEventTest() {
    app::RegisterComponents(Service<Registry>());
    game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
    game.world.Provide(std::make_shared<Preferences>(data / "prefs"));
    DataManager::abBundlePath = data.Path();
    game.Make(R"({"components": {"PlayController": {}, "GamePlayController": {}}})");
    // The display stays asleep: events only change its icon.
    Object& display = game.Make(R"({"active": false, "components": {"GameDataUI": {}, "Image": {}}})");
    GameDataUI::instance = display.Get<GameDataUI>();
    GameDataUI::OtherImg = display.Get<Image>();
    game.Make(R"({"components": {"AudioSource": [{}, {}], "SoundManager": {}}})");
  }

  BGManager& Begin(const std::string& id) {
    if (scene) scene->Destroy();
    game.Frame();
    scene = &game.Make(R"({"children": [{"name": "Manager", "components": {"BGManager": {}}},
        {"name": "BGCamera", "components": {"Camera": {"fieldOfView": 60}, "BGcameraMove": {}}}]})");
    const SongData song{.SongID = id, .Player2 = "eel", .SongScene = "scene5"};
    WriteBundle(data / song.StageName(), {{song.StageName() + ".json", stage}});
    WriteBundle(data / song.MusicBundleName(),
                {{"soundTuesday.ogg", Service<Resources>().Read("Sounds/bfD.ogg")}});
    DataManager::ABUnload();
    DataManager::ABLoadAssets(song);
    SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, song);

    auto& manager = scene->GetInChildren<BGManager>();
    manager.PlayerFSM->SetEnabled(false);  // These follow the lanes, and there are none.
    manager.dadfsm->SetEnabled(false);
    game.Frame();
    for (const Json& name : needs["controllers"].Items()) {
      const auto& look = manager.dadfsm->OtherEnemys.at(0);
      manager.dadfsm->OtherEnemysController[name.String()] = look;
      manager.dadfsm->OtherGFController[name.String()] = look;
      manager.PlayerFSM->SelfController[name.String()] = look;
    }
    return manager;
  }

  const Json needs = ShowFile(GetParam());
  const std::string stage = StageTemplate(needs);
  test::TempDir data;
  test::TestWorld game;
  Handle<Object> scene;
};

// A row is value 1, value 2 and, where it matters, the song.
TEST_P(EveryEventTest, RunsToItsLastStep) {
  for (const auto& [name, rows] : needs["events"].Members()) {
    EXPECT_TRUE(Show::All().contains(name)) << name;
    for (const Json& row : rows.Items()) {
      BGManager& manager = Begin(row.Items().size() > 2 ? row[2].String() : "1002");
      const test::LogCapture log;
      const int failures = game.world.Failures();
      manager.StoryEvents(name, row[0].String(), row[1].String());
      // The pose machines need the rest of the game scene.
      for (const Object* child : manager.ParentObj->Children()) {
        if (auto* machine = child->Find<PoseMachine>()) machine->SetEnabled(false);
      }
      for (int frame = 0; frame < 100; ++frame) game.Frame(0.2);
      EXPECT_EQ(game.world.Failures(), failures) << row.Dump() << " " << log.Text();
    }
  }
}

TEST(EveryEvent, HasRowsInAShowsFile) {
  std::vector<std::string> listed, known;
  for (const std::string& file : ShowFiles()) {
    const Json show = ShowFile(file);
    for (const auto& [name, rows] : show["events"].Members()) listed.push_back(name);
  }
  for (const auto& [name, run] : Show::All()) {
    if (!name.starts_with("Test ")) known.emplace_back(name);  // The other tests add events of their own.
  }
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(known));
  EXPECT_EQ(known.size(), 184u);
}

INSTANTIATE_TEST_SUITE_P(Shows, EveryEventTest, testing::ValuesIn(ShowFiles()),
                         [](const auto& file) { return file.param; });

}  // namespace
