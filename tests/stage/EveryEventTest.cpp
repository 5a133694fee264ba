// Runs every chart event on a stage that has all that the shows ask for, and checks what each does. A show's
// file under fixtures/shows/events/ lists the children and components its events need, the controllers they
// swap in and the animator states they play, the children that start hidden, where the stage object starts
// ("stage": {"position": [0, 4, 0], "scale": 2}), the children whose pose machines run ("running"), and a row
// for each event and branch ("special" gives the stage object's own components under "@stage"):
//
//   {"values": ["flashPink", ""], "song": "1002", "free": false, "before": [["Triple Kill Events",
//   "holaGrey", ""]],
//    "at": {"0": {"pinkbg": {"active": false}}, "0.15": {"Canvas/pink": {"group": {"between": [0, 1]}}}},
//    "posts": ["HudFade 0"]}
//
// "chapter": true plays the row as a story chapter from the chapter list. "before" runs first, so that what
// the row changes differs from what was there; "at" says what the stage holds so many seconds after the event
// (see StageExpectations.h), and "posts" is everything posted on the game scene's buses by the end, in order.
#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/motion/animator/Animator.h"
#include "engine/motion/animator/AnimatorController.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"
#include "foundation/records/SaveData.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SongEvents.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "play/poses/PoseRequests.h"
#include "stage/BGcameraMove.h"
#include "stage/StageExpectations.h"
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
      Json& child = path == "@stage" ? stage : ChildAt(stage, path, base["usual"]);
      for (const auto& [type, fields] : components.Members()) child.Find("components")->Set(type, fields);
    }
    if (const Json* hidden = needs->Find("hidden")) {
      for (const Json& path : hidden->Items())
        ChildAt(stage, path.String(), base["usual"]).Set("active", false);
    }
  }
  // Where the stage object itself starts, for the events that move or scale it.
  if (const Json* start = show.Find("stage")) {
    for (const auto& [field, value] : start->Members()) stage.Set(field, value);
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

constexpr std::string_view kSceneEvents[] = {"LoginNote",
                                             "GameStart",
                                             "SoundStart",
                                             "GamePause",
                                             "GameResume",
                                             "NoteCreate",
                                             "NoteTrigger",
                                             "NoteOtherTrigger",
                                             "NoteMiss",
                                             "NoteShit",
                                             "NotePerfect",
                                             "NoteCool",
                                             "NoteCanTrigger",
                                             "Note_Btn_Up",
                                             "Note_Belong_Self",
                                             "Note_Belong_Other",
                                             "Note_Belong_O",
                                             "Note_Belong_Focusother",
                                             "Camera_Return",
                                             "Short_Note_Btn_Up",
                                             "Short_Note_Left_Btn",
                                             "Short_Note_Right_Btn",
                                             "Short_Note_Up_Btn",
                                             "Short_Note_Down_Btn",
                                             "Short_Note_Left_Btn_Up",
                                             "Short_Note_Right_Btn_Up",
                                             "Short_Note_Up_Btn_Up",
                                             "Short_Note_Down_Btn_Up",
                                             "SpecialSceneFar",
                                             "SpecialSceneNear",
                                             "OverGame",
                                             "Revive",
                                             "ReviveSuccess",
                                             "Shake",
                                             "ReactorBeep",
                                             "PlayVideo",
                                             "PlayTalk",
                                             "HudFade",
                                             "HudFadeNote",
                                             "RedToBlack",
                                             "Camera_Add",
                                             "Camera_Extra",
                                             "Camera_Add_null",
                                             "Camera_Add_null_cat",
                                             "Camera_MoveToIn",
                                             "Camera_MOVEX",
                                             "Camera_Deep",
                                             "Camera_Rotate",
                                             "RandomTimeBG",
                                             "SceneUIMaskStart",
                                             "SceneUIMaskCloss",
                                             "FinaleOtherHead",
                                             "CameraThing",
                                             "CanvansUIChange",
                                             "BgFade",
                                             "BgShake",
                                             "GameWarning",
                                             "AgainGame",
                                             "TutorialError",
                                             "PausePanelQuit"};
static_assert(std::size(kSceneEvents) == static_cast<std::size_t>(GameSceneEvent::PausePanelQuit) + 1);

// What was posted on the three buses of the game scene, as "HudFade 0" (the float bus), "PlayVideo
// Video/undertow-end" (the clip bus) or "Shake" (the plain one), in order.
class Posts {
 public:
  explicit Posts(Component& owner) : owner_(owner) {
    for (std::size_t index = 0; index < std::size(kSceneEvents); ++index) {
      const auto event = static_cast<GameSceneEvent>(index);
      const std::string name(kSceneEvents[index]);
      SceneBus::AddListener(event, &owner, [this, name] { heard_.push_back(name); });
      FloatBus::AddListener(
          event, &owner, [this, name](float value) { heard_.push_back(fmt::format("{} {}", name, value)); });
      VideoBus::AddListener(event, &owner, [this, name](const Ref<VideoClip>& clip) {
        heard_.push_back(fmt::format("{} {}", name, clip ? clip->Name() : "none"));
      });
    }
  }
  ~Posts() {
    SceneBus::RemoveListener(&owner_);
    FloatBus::RemoveListener(&owner_);
    VideoBus::RemoveListener(&owner_);
  }

  Json Heard() const { return Json::Array(heard_.begin(), heard_.end()); }

 private:
  Component& owner_;
  std::vector<std::string> heard_;
};

// An animator controller for the table: one layer with every state that the show's events play, each a
// second long, so that a change of state or of controller shows.
std::string Controller(const Json& states) {
  Json members = Json::Object{{"Idle", Json::Object{{"length", 1}}}};
  for (const Json& state : states.Items()) members.Set(state.String(), Json::Object{{"length", 1}});
  return Json(Json::Object{{"layers", Json::Array{Json::Object{{"default", "Idle"}, {"states", members}}}}})
      .Dump();
}

// A row of the table: the event's two values, where it runs, and what the stage holds at moments after it.
struct Row {
  explicit Row(const Json& json) : json(json) {}

  std::string Value(int index) const { return json["values"][index].String(); }
  std::string Song() const { return json.Find("song") ? json["song"].String() : "1002"; }
  bool Free() const { return json.Find("free") && json["free"].Bool(); }
  // A story chapter from the chapter list is being played.
  bool Chapter() const { return json.Find("chapter") && json["chapter"].Bool(); }
  // In time order.
  std::vector<std::pair<double, const Json*>> Moments() const {
    std::vector<std::pair<double, const Json*>> moments;
    if (const Json* at = json.Find("at")) {
      for (const auto& [seconds, expected] : at->Members())
        moments.emplace_back(std::stod(seconds), &expected);
    }
    std::ranges::sort(moments, {}, &std::pair<double, const Json*>::first);
    return moments;
  }
  Json Posted() const { return json.Find("posts") ? json["posts"] : Json::Array{}; }
  // Events that run first, each as [name, value 1, value 2], so that the row's own changes show.
  const Json::Array& Before() const {
    static const Json::Array none;
    return json.Find("before") ? json["before"].Items() : none;
  }

  const Json& json;
};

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
    listener = game.Make(R"({"components": {"CanvasGroup": {}}})").Get<CanvasGroup>();
    for (const Json& name : needs["controllers"].Items()) {
      looks.Write(name.String() + ".anim.json", Controller(needs["states"]));
      controllers[name.String()] = lookSource->Load<AnimatorController>(name.String());
    }
    looks.Write("stage.anim.json", Controller(needs["states"]));
    stageLook = lookSource->Load<AnimatorController>("stage");
  }

  BGManager& Begin(const Row& row) {
    if (scene) scene->Destroy();
    game.Frame();
    // What earlier events and songs leave behind, back to where a song starts.
    BF_Anmition::Self_AnmiType = Dad_Anmition::Other_AnmiType = Dad_Anmition1::Other_AnmiType1 = 0;
    BGcameraMove::IsLeftRightMove = true;
    BGcameraMove::belongselfX = 1;
    BGcameraMove::belongotherX = 1;
    SaveData::Instance().IsFreeMode = row.Free();
    SaveData::Instance().IsOtherStoryMode = row.Chapter();
    GameDataUI::OtherImg->SetSprite(Service<Resources>().LoadAll<Sprite>("GameBgUI/icon/icon-bf").at(0));
    GameDataUI::OtherImg->SetColor(kClear);
    scene = &game.Make(R"({"children": [{"name": "Manager", "components": {"BGManager": {}}},
        {"name": "BGCamera", "components": {"Camera": {"fieldOfView": 60}, "BGcameraMove": {}}}]})");
    const SongData song{.SongID = row.Song(), .Player2 = "eel", .SongScene = "scene5"};
    WriteBundle(data / song.StageName(), {{song.StageName() + ".json", stage}});
    WriteBundle(data / song.MusicBundleName(),
                {{"soundTuesday.ogg", Service<Resources>().Read("Sounds/bfD.ogg")}});
    DataManager::ABUnload();
    DataManager::ABLoadAssets(song);
    SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, song);

    auto& manager = scene->GetInChildren<BGManager>();
    manager.PlayerFSM->SetEnabled(false);  // These follow the lanes, and there are none.
    manager.dadfsm->SetEnabled(false);
    game.Run(kStartSeconds);
    for (const auto& [name, look] : controllers) {
      manager.dadfsm->OtherEnemysController[name] = look;
      manager.dadfsm->OtherGFController[name] = look;
      manager.PlayerFSM->SelfController[name] = look;
    }
    manager.ParentObj->ForEach([&](Object& child) {
      if (auto* animator = child.Find<Animator>(); animator && !animator->Controller())
        animator->SetController(stageLook);
    });
    Rest(manager);
    return manager;
  }

  void Run(BGManager& manager, const std::string& name, const std::string& value1,
           const std::string& value2) const {
    manager.StoryEvents(name, value1, value2);
  }

  // The pose machines need the rest of the game scene, so the stage starts with them still, but for those of
  // the children that the show file says are "running". What events then enable or disable runs or stands
  // as it would in a song.
  void Rest(const BGManager& manager) const {
    for (const Object* child : manager.ParentObj->Children()) {
      const Json* runners = needs.Find("running");
      const bool running = runners && std::ranges::count(runners->Items(), Json(child->Name())) > 0;
      for (const auto& component : child->Components()) {
        if (auto* machine = dynamic_cast<PoseMachine*>(component.get())) machine->SetEnabled(running);
      }
    }
  }

  // Runs the event, and checks the stage at each of the row's moments and what was posted by its end.
  void Check(const std::string& name, const Row& row) {
    BGManager& manager = Begin(row);
    const test::LogCapture log;
    const int failures = game.world.Failures();
    for (const Json& first : row.Before()) {
      Run(manager, first[0].String(), first[1].String(), first[2].String());
      game.Run(kBeforeSeconds);
    }
    const test::StagePlaces places{*manager.ParentObj, scene->Child("BGCamera"),
                                   GameDataUI::OtherImg->Owner()};
    const Posts posts(*listener);
    manager.StoryEvents(name, row.Value(0), row.Value(1));
    double now = 0;
    const auto runTo = [&](double until, double frame) {
      while (now < until - 1e-9) {
        const double step = std::min(frame, until - now);
        game.Frame(step);
        now += step;
      }
    };
    for (const auto& [seconds, expected] : row.Moments()) {
      runTo(seconds, kFrame);
      for (const std::string& mismatch : test::Mismatches(*expected, places))
        ADD_FAILURE() << name << " " << row.json["values"].Dump() << " after " << seconds
                      << " s: " << mismatch;
    }
    runTo(kRunSeconds, kLongFrame);
    EXPECT_EQ(posts.Heard().Dump(), row.Posted().Dump())
        << name << " " << row.json["values"].Dump() << " posted";
    EXPECT_EQ(game.world.Failures(), failures) << name << " " << row.json.Dump() << " " << log.Text();
  }

  // What a song's start does in its first frames is done.
  static constexpr double kStartSeconds = 0.5;
  static constexpr double kBeforeSeconds = 2;
  static constexpr double kFrame = 0.02;
  static constexpr double kLongFrame = 0.2;
  // Long enough for the longest event to run to its last step.
  static constexpr double kRunSeconds = 20;

  const Json needs = ShowFile(GetParam());
  const std::string stage = StageTemplate(needs);
  test::TempDir data;
  test::TempDir looks;
  const Ref<Resources> lookSource = std::make_shared<Resources>(looks.Path());
  std::map<std::string, Ref<AnimatorController>> controllers;
  Ref<AnimatorController> stageLook;
  test::TestWorld game;
  Handle<Object> scene;
  Handle<CanvasGroup> listener;
};

// Each row names the moments at which it checks the stage, or what it posts; a row that checks nothing
// proves nothing.
TEST_P(EveryEventTest, DoesWhatItsStepsSay) {
  for (const auto& [name, rows] : needs["events"].Members()) {
    EXPECT_TRUE(Show::All().contains(name)) << name;
    for (const Json& json : rows.Items()) {
      const Row row(json);
      EXPECT_TRUE(!row.Moments().empty() || !row.Posted().Items().empty())
          << name << " " << json.Dump() << " checks nothing";
      Check(name, row);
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
