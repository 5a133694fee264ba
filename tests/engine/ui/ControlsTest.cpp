/*
 * Drives the controls as a player would, through pointer, wheel and key reports, and checks what
 * they signal and where they come to rest. A test shows its controls inside a fresh canvas,
 * attaches one-letter marks to their signals, acts, and compares the letters heard since the last
 * look. Input is reported first and takes effect in the frame that follows, so the helpers run
 * frames themselves. Game time stands still throughout, which means that presses, glides and
 * scrolling have to run on real time.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/io/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/CircularList.h"
#include "engine/ui/controls/PointerTrigger.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{360, 640};

// Both base classes have a member called Run, so the using declaration is needed to pick the one
// that advances the world.
class ControlsTest : public testing::Test, public test::TestWorld {
 protected:
  using TestWorld::Run;

  ControlsTest() { Time::SetScale(0); }

  // Runs a frame before returning, so that the canvas is ready for the first pointer.
  Object& Show(const std::string& children) {
    Object& canvas = Make(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}");
    Frame();
    return canvas;
  }
  void Listen(Signal& signal, char mark) {
    signal.AddListener([this, mark] { heard += mark; });
  }
  // Empties the record as it returns it, so each expectation covers only what happened since the
  // one before.
  std::string Heard() { return std::exchange(heard, ""); }

  void Down(Vec2 at, int id = 0) {
    Service<Input>().ReportPointerDown(id, at);
    Frame();
  }
  void Up(Vec2 at, int id = 0) {
    Service<Input>().ReportPointerUp(id, at);
    Frame();
  }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }
  // Upwards from the middle in a tenth of a second, then resting before it lets go.
  void Swipe(float distance, double rest) {
    Down(kMiddle);
    // Ten moves with a frame after each give the control a speed to measure; a swipe of 200
    // advances 20 per frame.
    for (int step = 1; step <= 10; ++step) {
      Service<Input>().ReportPointerMove(0, kMiddle + Vec2(0, distance * step / 10));
      Frame();
    }
    // A rest lets that speed die away, so the content stays where it was dragged; with no rest it
    // glides on.
    Run(rest);
    Up(kMiddle + Vec2(0, distance));
  }
  void Turn(float notches) {
    Service<Input>().ReportWheel(kMiddle, notches);
    // Two seconds are enough for the movement started by the wheel to settle.
    Run(2);
  }
  void SetKey(std::string_view name, bool down) {
    Service<Input>().ReportKey(FindKey(name).value(), down);
    Frame();
  }

  std::string heard;
};

TEST_F(ControlsTest, ATapGoesToTheFrontmostControlThatMasksAndGroupsLeave) {
  Object& canvas = Show(R"({"name": "Back", "components": {"Button": {}}},
    {"name": "Window", "components": {"RectTransform": {"size": 200}, "ClipMask": {}, "CanvasGroup": {}}, "children": [
      {"name": "Front", "components": {"RectTransform": {"size": 400}, "Button": {}}, "children": [
        {"name": "Icon", "components": {"Image": {"blocksPointers": true}}}]}]},
    {"name": "Glass", "components": {"Image": {"solid": true}}})");
  Button& front = canvas.Child("Window/Front").Get<Button>();
  CanvasGroup& group = canvas.Child("Window").Get<CanvasGroup>();
  Listen(canvas.Child("Back").Get<Button>().onClick, 'b');
  Listen(front.onClick, 'f');
  Tap(kMiddle);
  // The offset applies to both axes: still inside the front button, which reaches 200 from the
  // middle, but outside the window's mask at 100, so the button behind gets it.
  Tap(kMiddle + 150.0f);
  // The icon blocks pointers but belongs to the front button, which gets the tap; the glass lies
  // over everything and lets it through.
  EXPECT_EQ(Heard(), "fb");

  Down(kMiddle);
  // Letting go where the mask hides the button does not count as a click.
  Up(kMiddle + 150.0f);
  group.interactable = false;
  Tap(kMiddle);
  group.interactable = true;
  front.SetInteractable(false);
  Tap(kMiddle);
  // A control that is not interactable still swallows the tap, so the button behind stays silent
  // as well.
  EXPECT_EQ(Heard(), "");

  // Unlike the switches above, this lets pointers pass through the group to what lies behind.
  group.blocksPointers = false;
  Tap(kMiddle);
  Listen(Make(R"({"components": {"Canvas": {"sortingOrder": 1}, "Button": {}}})").Get<Button>().onClick, 't');
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "bt");
}

TEST_F(ControlsTest, AToggleShowsItsPressWithoutTouchingTheGamesScaleAndSurvivesItsHandlers) {
  Object& object = Show(R"({"name": "Switch", "scale": 2, "children": [{"name": "Mark"}],
    "components": {"Image": {"solid": true}, "Toggle": {"checkMark": "Mark", "keys": ["Space"]}}})")
                       .Child("Switch");
  Toggle& toggle = object.Get<Toggle>();
  Listen(toggle.onClick, 'c');
  EXPECT_FALSE(object.Child("Mark").IsActive());
  Down(kMiddle);
  // The press shrinks only the look of the frame; the scale that the game has set stays at 2.
  EXPECT_LT(toggle.Frame().look.scale, 1);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  Up(kMiddle);
  Run(0.2);
  EXPECT_EQ(toggle.Frame().look.tint, kWhite);
  EXPECT_TRUE(object.Child("Mark").IsActive());

  SetKey("Space", true);
  // Going to the background drops the press without a click, so the key has to go down again
  // later.
  world.SetBackground(true);
  world.SetBackground(false);
  Frame();
  EXPECT_EQ(Heard(), "c");

  // Added after the marking listener, so the click is heard before the toggle is destroyed and the
  // error thrown.
  toggle.onClick.AddListener([&] {
    object.Destroy();
    throw Error("broken");
  });
  SetKey("Space", true);
  SetKey("Space", false);
  EXPECT_EQ(Heard(), "c");
  EXPECT_EQ(world.Failures(), 1);
}

TEST_F(ControlsTest, ATriggerIsHeldUntilTheLastKeyOrFingerLetsGoOrItIsOutOfReach) {
  Object& canvas = Show(R"(
    {"name": "Lane", "components": {"RectTransform": {"size": 100}, "PointerTrigger": {"keys": ["Left", "D"]}}},
    {"name": "Shade", "active": false, "components": {"Image": {"blocksPointers": true}}})");
  PointerTrigger& lane = canvas.Child("Lane").Get<PointerTrigger>();
  Listen(lane.onDown, 'v');
  Listen(lane.onUp, '^');
  SetKey("Left", true);
  SetKey("D", true);
  Down(kMiddle, 3);
  SetKey("Left", false);
  SetKey("D", false);
  // Each key or finger signals its own press, but releasing two of the three signals nothing yet.
  EXPECT_EQ(Heard(), "vvv");
  // The finger lifts far outside the lane and still ends the hold it began.
  Up({0, 0}, 3);
  EXPECT_EQ(Heard(), "^");

  SetKey("D", true);
  Down(kMiddle);
  canvas.Child("Shade").SetActive(true);
  // The shade covers the lane, which ends the hold, and a key pressed meanwhile is not taken.
  SetKey("Left", true);
  EXPECT_EQ(Heard(), "vv^");
  canvas.Child("Shade").SetActive(false);
  Up(kMiddle);

  Down(kMiddle);
  // Disabling signals the release at once, and the finger that lifts afterwards adds no second
  // one.
  lane.SetEnabled(false);
  Up(kMiddle);
  EXPECT_EQ(Heard(), "v^");
}

TEST_F(ControlsTest, AScrollViewTakesDragsFromItsButtonsGlidesAndKeepsToItsEnds) {
  Object& object = Show(R"({"name": "View",
    "components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "Page"}}, "children": [
      {"name": "Page", "components": {
        "RectTransform": {"anchor": "fill-x-top", "pivot": [0.5, 1], "size": [0, 2400]}, "Button": {}}}]})")
                       .Child("View");
  ScrollView& view = object.Get<ScrollView>();
  const auto offset = [&] { return view.content->AnchoredPosition().y; };
  Listen(object.Child("Page").Get<Button>().onClick, 'c');
  Listen(view.onReleased, 'r');
  // A move of 4 is too short to be a drag and stays a click; the longer swipe takes the press away
  // from the button.
  Swipe(4, 0);
  Swipe(200, 0.5);
  Run(1);
  EXPECT_EQ(Heard(), "cr");
  EXPECT_NEAR(offset(), 200, 0.1);
  // The page is 2400 high in a view of 400, leaving 2000 to scroll. The position counts from 1 at
  // the top, so 200 gives 0.9.
  EXPECT_NEAR(view.NormalizedPosition().y, 0.9, 0.001);

  Swipe(200, 0);
  Run(0.2);
  // A tap on gliding content stops it and is not passed on as a click.
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "rr");
  EXPECT_GT(offset(), 550);
  EXPECT_EQ(view.velocity, Vec2(0));

  view.SetNormalizedPosition({0, 1});
  Swipe(-200, 0.5);
  // Dragging past the start is allowed while the finger is down; after release the content returns
  // to exactly 0.
  EXPECT_LT(offset(), -30);
  Run(1);
  EXPECT_EQ(offset(), 0);
  view.movement = ScrollView::Movement::Clamped;
  Swipe(-200, 0);
  EXPECT_EQ(offset(), 0);

  Heard();
  Listen(view.onScrolled, 's');
  // Far more notches than the page is long, so it stops at its end.
  Turn(-100);
  EXPECT_EQ(offset(), 2000);
  EXPECT_EQ(Heard(), "s");
}

// Contents are entry numbers plus 100, so a mix-up of the two would show at once.
struct Bank : Component, ListBank {
  int EntryCount() const override { return count; }
  int ContentOf(int entry) const override { return 100 + entry; }
  int count = 0;
};

struct Row : Component, ListBox {
  void ShowContent(int content) override { shown = content; }
  int shown = 0;
};

TEST_F(ControlsTest, ACircularListRestsOnTheEntryThatItReportsAtAnyLength) {
  Service<Registry>().Add<Row>();
  Object& object =
      Show(R"({"name": "List", "components": {"RectTransform": {"anchor": "fill"}}})").Child("List");
  Bank& bank = object.Add<Bank>();
  CircularList& list = object.Add<CircularList>();
  list.box =
      std::make_shared<Template>(Json::Parse(R"({"components": {"Row": {}}})", "Row"), Service<Resources>());
  // Checks three things that must agree: the entry reported, the entry shown by the box resting at
  // exactly 0, and the number of different contents on show, which is limited by both the entries
  // and the boxes.
  const auto expectCentered = [&](std::optional<int> entry) {
    EXPECT_EQ(list.CenteredEntry(), entry);
    std::optional<int> middle;
    std::set<int> shown;
    for (const Object* box : object.Children()) {
      if (!box->IsActive()) continue;
      shown.insert(box->Get<Row>().shown);
      if (box->LocalPosition().y == 0) middle = box->Get<Row>().shown - 100;
    }
    EXPECT_EQ(middle, entry);
    EXPECT_EQ(std::ssize(shown), std::min(bank.count, list.boxCount));
  };

  // Ten notches go back ten entries and the swipe goes forward two. Of 20 entries, 2 becomes -8,
  // which wraps to 12, then 14; of 7 it wraps to 6, then to 1. Two entries stop at the ends
  // instead: 1, 0, 1.
  struct Case {
    int count;
    std::optional<int> centered, afterWheel, afterDrag;
  };
  for (const Case& one :
       {Case{20, 2, 12, 14}, Case{0, {}, {}, {}}, Case{1, 0, 0, 0}, Case{2, 1, 0, 1}, Case{7, 2, 6, 1}}) {
    SCOPED_TRACE(one.count);
    bank.count = one.count;
    // The count was changed behind the list's back, so it is set up anew before it is used.
    list.Initialize();
    list.Center(2);
    expectCentered(one.centered);
    Turn(10);
    expectCentered(one.afterWheel);
    Swipe(280, 0.5);
    Run(2);
    expectCentered(one.afterDrag);
  }
  EXPECT_EQ(world.Failures(), 0);
}

}  // namespace
}  // namespace engine
