/*
 * Runs objects with probes through the frames of a test world and checks which steps they take and
 * in what order. Each probe writes its object's name and the step into a shared trace, which the
 * tests compare or count. Hooks let a test destroy, move or fail in the middle of a step. After a
 * Destroy a frame is run before its effects are checked.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "engine/core/Error.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using test::Probe;
using testing::HasSubstr;

struct Objects : testing::Test {
  std::string Take() { return std::exchange(trace, {}); }
  int Count(std::string_view text) const {
    int count = 0;
    for (auto at = trace.find(text); at != trace.npos; at = trace.find(text, at + 1)) ++count;
    return count;
  }

  // Declared before the world so that it outlives it: the probes write into this string for as
  // long as they exist.
  std::string trace;
  test::TestWorld game;
};

// Waits before its first note, so starting it writes nothing. It has no end of its own and stops
// only when it is no longer resumed.
Routine NoteEachFrame(Probe* probe) {
  for (;;) {
    co_await NextFrame();
    probe->Note("Routine");
    co_await EndOfFrame();
    probe->Note("End");
  }
}

TEST_F(Objects, TakeTheirStepsInOrder) {
  Object& object = Object::Create("A");
  object.SetActive(false);
  Probe& probe = object.Add<Probe>(trace);
  game.Frame();
  EXPECT_EQ(Take(), "");
  object.SetActive(true);
  EXPECT_EQ(Take(), "A.Awake A.Enable ");
  probe.StartRoutine(NoteEachFrame(&probe));
  game.Frame();
  EXPECT_EQ(Take(), "A.Start A.Update A.Routine A.Late A.End ");
  // Long enough for two fixed steps, which both come before the one update.
  game.Frame(0.04);
  EXPECT_EQ(Take(), "A.Fixed A.Fixed A.Update A.Routine A.Late A.End ");
  // Disabling the probe ends its updates but not its routine, which goes on noting.
  probe.SetEnabled(false);
  game.Frame();
  EXPECT_EQ(Take(), "A.Disable A.Routine A.End ");
  probe.SetEnabled(true);
  // Enabled and destroyed between two frames, so it gets no update, yet each Enable is still
  // paired with a Disable before the Destroy.
  object.Destroy();
  game.Frame();
  EXPECT_EQ(Take(), "A.Enable A.Disable A.Destroy ");
}

TEST_F(Objects, MayEndThemselvesOrTheirParentFromAnyStep) {
  for (const char* step :
       {"Awake", "Enable", "Start", "Fixed", "Update", "Routine", "Late", "End", "Disable", "Destroy"}) {
    for (const bool destroy : {false, true}) {
      for (const char* path : {".", ".."}) {
        SCOPED_TRACE(fmt::format("{} {} {}", step, destroy, path));
        trace.clear();
        // Handles, since the hook may have destroyed either object by the time they are checked
        // below.
        Handle<Object> parent = Object::Create("P");
        const auto end = [&](Probe& probe) {
          Object& target = probe.Owner().Child(path);
          destroy ? target.Destroy() : target.SetActive(false);
          // Marks the moment in the trace. After it, A may only take its Disable and Destroy
          // steps.
          trace += "|";
        };
        parent->Add<Probe>(trace);
        Handle<Probe> probe = Object::Create("A", parent.Get()).Add<Probe>(trace, Probe::Hooks{{step, end}});
        probe->StartRoutine(NoteEachFrame(probe.Get()));
        game.Run(0.05);
        // Where the hook only deactivated, or waits for the Disable or Destroy step itself, the
        // probe is still here. Ending it now brings each round to exactly one Destroy.
        if (probe) probe->Owner().Destroy();
        game.Frame();
        if (parent) parent->Destroy();
        game.Frame();

        ASSERT_EQ(Count("|"), 1);
        EXPECT_THAT(trace.substr(trace.find('|')),
                    Not(testing::ContainsRegex("A.(Enable|Start|Fixed|Update|Routine|Late|End)")));
        EXPECT_EQ(Count("A.Enable"), Count("A.Disable"));
        EXPECT_EQ(Count("A.Destroy"), 1);
        EXPECT_EQ(Count("P.Destroy"), 1);
        EXPECT_TRUE(game.world.Roots().empty());
      }
    }
  }
  EXPECT_EQ(game.world.Failures(), 0);
}

TEST_F(Objects, MovedIntoADyingBranchTakeTheirLastStep) {
  Object& dying = Object::Create("P");
  Object& other = Object::Create("A");
  other.Add<Probe>(trace);
  // By this step the branch is already being destroyed, so the newcomer must still be noticed.
  dying.Add<Probe>(trace, Probe::Hooks{{"Destroy", [&](Probe&) { other.SetParent(&dying); }}});
  dying.Destroy();
  game.Frame();
  EXPECT_EQ(Count("A.Destroy"), 1);
}

TEST_F(Objects, TakenOutOfADyingBranchStillStart) {
  Object& dying = Object::Create("P");
  Object& child = Object::Create("A", &dying);
  child.Add<Probe>(trace);
  dying.Destroy();
  // Destroy has been called on the parent but is not yet carried out when B updates, so the child
  // can still leave and live on.
  Object::Create("B").Add<Probe>(trace, Probe::Hooks{{"Update", [&](Probe&) { child.SetParent(nullptr); }}});
  game.Run(0.02);
  EXPECT_EQ(Count("A.Start"), 1);
  EXPECT_EQ(Count("A.Destroy"), 0);
}

TEST_F(Objects, AFailureIsLoggedWithThePathAndTheFrameGoesOn) {
  test::LogCapture log;
  Object::Create("A", &Object::Create("P")).Add<Probe>(trace, Probe::Hooks{{"Update", [](Probe& probe) {
                                                                              probe.Owner().Child("Nobody");
                                                                            }}});
  game.Frame();
  EXPECT_THAT(log.Text(), HasSubstr("P/A"));
  EXPECT_EQ(game.world.Failures(), 1);
  EXPECT_EQ(Count("A.Late"), 1);
}

struct Role {
  virtual ~Role() = default;
  int value = 7;
};
// The role is no component itself, so handles and lookups by role have to cross from one base
// class to the other.
struct Player : Role, Component {};

TEST_F(Objects, HandlesOutliveTheirTargets) {
  Object& object = Object::Create("A");
  const Handle<Role> converted = Handle<Player>(object.Add<Player>());
  const Handle<Role> role = object.Get<Role>();
  EXPECT_EQ(role, converted);
  EXPECT_EQ(role->value, 7);
  object.Destroy();
  game.Frame();
  // A new object may take over the place of the old one, and the old handle must not take it for
  // its target.
  Object::Create("ReusesTheSlots").Add<Player>();
  EXPECT_FALSE(role);
  EXPECT_THROW(*role, Error);
  EXPECT_THROW(*Handle<Object>(), Error);
}

TEST_F(Objects, AreFoundByPathAndRole) {
  Object& root = Object::Create("R");
  Object& first = Object::Create("A", &root);
  Object& second = Object::Create("B", &root);
  Role* role = &second.Add<Player>();
  EXPECT_EQ(Object::FindActive("R/B"), &second);
  second.SetActive(false);
  // Only active objects are found this way, while the paths and searches below still reach the
  // inactive one.
  EXPECT_EQ(Object::FindActive("B"), nullptr);
  EXPECT_EQ(first.FindChild("../B"), &second);
  EXPECT_EQ(root.FindInChildren<Role>(), role);
  EXPECT_THROW(first.GetInParents<Role>(), Error);
  second.MakeFirstSibling();
  EXPECT_EQ(&root.Child(1), &first);
  // The root would become its own ancestor.
  EXPECT_THROW(root.SetParent(&first), Error);
}

TEST_F(Objects, FollowTheirParentsOrKeepTheirPlace) {
  Object& parent = Object::Create("P");
  Object& child = Object::Create("A", &parent);
  child.SetLocalPosition({1, 0, 0});
  EXPECT_EQ(child.Position(), Vec3(1, 0, 0));
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation({0, 0, 90});
  parent.SetLocalScale(Vec3(2));
  // The parent doubles (1, 0, 0), turns it by 90 degrees to (0, 2, 0) and moves it to (10, 2, 0).
  // Keeping the same parent, leaving it and coming back must not change that place, nor the
  // rotation and scale.
  for (Object* above : {&parent, static_cast<Object*>(nullptr), &parent}) {
    child.SetParent(above, Object::Keep::World);
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, 0)), 1e-4);
    EXPECT_NEAR(child.Rotation().z, 90, 1e-3);
    EXPECT_EQ(child.Scale(), Vec3(2));
  }
}

}  // namespace
