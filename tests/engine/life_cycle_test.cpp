/*
 * Pins down the order in which the engine runs things: creation steps, first frames, every-frame
 * steps, then removal of destroyed objects, scene loads and the commit of the store. The cases
 * build small worlds from Script and Diarist components, run frames and compare the whole log, so
 * a surplus step fails as surely as a missing one. Reading the log also empties it, which is why
 * some cases take it once before the part they are about.
 */
#include <thread>

#include "engine_fixture.h"

namespace tenon {
namespace {

using LifeCycleTest = EngineTest;

TEST_F(LifeCycleTest, EachKindOfStepRunsForAllBeforeTheNextAndByStepOrderThenAge) {
  world.create("a").add<Diarist>();
  world.create("early").add<Diarist>(-1);
  world.create("b").add<Diarist>();
  step();
  // The order of -1 puts "early" ahead in the first and every-frame steps, but creation goes by
  // age alone.
  EXPECT_EQ(takeLog(), (Lines{"a created", "early created", "b created", "early first", "a first", "b first",
                              "early every", "a every", "b every"}));
  step();
  EXPECT_EQ(takeLog(), (Lines{"early every", "a every", "b every"}));
}

TEST_F(LifeCycleTest, AHiddenObjectIsCreatedButGetsItsOneFirstFrameWhenFirstShown) {
  Object& parent = world.create("parent");
  parent.addChild("child").add<Diarist>();
  parent.setActive(false);
  step(2);
  EXPECT_EQ(takeLog(), Lines{"child created"});

  parent.setActive(true);
  step();
  EXPECT_EQ(takeLog(), (Lines{"child first", "child every"}));

  parent.setActive(false);
  step();
  parent.setActive(true);
  step();
  // Being shown again does not bring a second first frame.
  EXPECT_EQ(takeLog(), Lines{"child every"});
}

TEST_F(LifeCycleTest, AnObjectShownInMidFrameTakesItsFirstStepInThatFrameAndNoOtherBeforeIt) {
  auto& script = world.create("shower").add<Script>();
  Object& late = world.create("late");
  late.add<Diarist>();
  late.setActive(false);
  // This runs when the first frames of the others are over, so the late object gets its own first
  // frame now and its every-frame step only from the next frame on.
  script.every = [&] { late.setActive(true); };
  step();
  EXPECT_EQ(takeLog(), (Lines{"late created", "late first"}));
  step();
  EXPECT_EQ(takeLog(), Lines{"late every"});
}

TEST_F(LifeCycleTest, AMissingObjectEndsOnlyThatStep) {
  world.create("faulty").add<Script>().every = [&] {
    world.require("Nobody");
    events.message("not reached");
  };
  world.create("next").add<Script>().every = [&] { events.message("next"); };
  step(2);
  // The fault ends that one call. The component is still called in the next frame, so the error
  // comes twice.
  EXPECT_EQ(takeLog(), (Lines{"! Missing object \"Nobody\"", "next", "! Missing object \"Nobody\"", "next"}));
}

TEST_F(LifeCycleTest, AFailedFirstFrameIsNeitherRepeatedNorFollowed) {
  auto& script = world.create("faulty").add<Script>();
  script.first = [&] { script.object().get<Diarist>(); };
  script.every = [&] { events.message("not reached"); };
  step(3);
  // Unlike a fault in an every-frame step, this one silences the component for good: three frames,
  // one error.
  EXPECT_EQ(takeLog(), Lines{"! Missing component Diarist on \"faulty\""});
}

TEST_F(LifeCycleTest, ADestroyedObjectTakesNoMoreStepsAndGoesWithItsChildrenAtTheEndOfTheFrame) {
  auto& killer = world.create("killer").add<Script>();
  Object& parent = world.create("parent");
  const Ref<Object> victim = parent.addChild("victim");
  const Ref<Diarist> below = victim->addChild("below").add<Diarist>();
  const Ref<Object> adopted = world.create("adopted");
  step();
  takeLog();

  killer.every = [&] {
    world.destroy(*victim);
    // Joining a parent that is already destroyed is allowed until the frame ends, and the newcomer
    // then goes with it.
    adopted->setParent(victim.get());
    // Destroying only marks the object, so references hold until the end of the frame.
    EXPECT_TRUE(victim && below);
  };
  step();
  EXPECT_EQ(takeLog(), Lines{});
  EXPECT_FALSE(victim || below || adopted);
  // Using an empty reference throws an error that a step can end with.
  EXPECT_THROW(victim->name(), StepError);
  EXPECT_EQ(parent.childCount(), 0);
  EXPECT_TRUE(world.all<Diarist>().empty());
}

TEST_F(LifeCycleTest, AComponentMayDestroyAnotherObjectAsItGoes) {
  class Owner : public Component {
   public:
    explicit Owner(Object& owned) : owned_(owned) {}
    ~Owner() override {
      // The owned object may have gone first, in which case the reference is empty and there is
      // nothing to destroy.
      if (owned_) world().destroy(*owned_);
    }

   private:
    Ref<Object> owned_;
  };
  Object& owner = world.create("owner");
  world.create("bystander");
  const Ref<Object> owned = world.create("owned");
  owned->add<Script>();
  owner.add<Owner>(*owned);

  world.destroy(owner);
  step();
  // Whether the owned object goes in this frame or the next is left open, but the list of
  // components and the reference must agree.
  EXPECT_EQ(world.all<Script>().size(), owned ? 1U : 0U);
  step();
  EXPECT_FALSE(owned);
  EXPECT_EQ(world.objectCount(), 1);
}

TEST_F(LifeCycleTest, ACopyIsADeepTopLevelOneWithALifeOfItsOwn) {
  Object& original = world.create("holder").addChild("original");
  original.tag = "tagged";
  original.layer = 5;
  Object& child = createAt("child", {1, 0, 0}, &original);
  child.add<Diarist>();
  step();
  takeLog();

  const Ref<Object> copy = world.instantiate(original, {0, 5, 0}, fromEuler({0, 0, 90}));
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->tag, "tagged");
  EXPECT_EQ(copy->layer, 5);
  // The turn of 90 degrees takes the child's 1,0,0 to 0,1,0, and the new position adds 5 to the
  // height.
  EXPECT_THAT(copy->below("child").position(), near(0, 6, 0));

  const Ref<Diarist> copied = copy->below("child").get<Diarist>();
  // With the original gone, the steps logged below can only be the copy's, which starts again from
  // its creation although the original had long been through it.
  world.destroy(original);
  step();
  EXPECT_EQ(takeLog(), (Lines{"child created", "child first", "child every"}));
  EXPECT_TRUE(copied);
}

using SceneTest = EngineTest;

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndTheStoreCommitsAfterItsCreationSteps) {
  scenes["Next"] = [](World& into) { into.create("new").add<Diarist>(); };
  world.create("loader").add<Script>().every = [&] {
    world.loadScene("Next");
    // Written after the load was asked for but in the same frame, so it is committed together with
    // whatever the new scene's creation steps write.
    store.setInt("key", 1);
  };
  const Ref<Object> old = world.create("old");
  old->add<Diarist>();
  step();
  EXPECT_EQ(takeLog(), (Lines{"old created", "old first", "old every", "new created", "commit"}));
  EXPECT_EQ(world.sceneName(), "Next");
  EXPECT_FALSE(old);
}

TEST_F(SceneTest, AnUnknownSceneChangesNothing) {
  engine.open("Empty");
  const Ref<Object> object = world.create("object");
  // Opening directly reports an unknown scene by its result and logs nothing, whereas a load asked
  // for from within the world logs an error at the end of the frame.
  EXPECT_FALSE(engine.open("Nowhere"));
  EXPECT_EQ(takeLog(), Lines{});

  world.loadScene("Nowhere");
  step();
  EXPECT_EQ(takeLog(), Lines{"! Unknown scene \"Nowhere\""});
  EXPECT_EQ(world.sceneName(), "Empty");
  EXPECT_TRUE(object);
}

TEST_F(SceneTest, NoSceneIsDrawnBeforeItsFirstFrame) {
  scenes["Last"] = [](World& into) { into.create("last").add<Diarist>(); };
  scenes["Passage"] = [](World& into) { into.create("door").add<Script>().first = [&] { into.loadScene("Last"); }; };
  world.loadScene("Passage");
  step();
  // Taking a picture runs frames until the scene has had its first one. The passage leads on in
  // its own first frame, so the last scene needs one as well.
  engine.picture();
  EXPECT_EQ(takeLog(), (Lines{"last created", "last first", "last every"}));
  engine.picture();
  EXPECT_EQ(takeLog(), Lines{});
}

TEST_F(SceneTest, AKeptRootWinsOverItsCopyWhichGetsNoLaterStep) {
  scenes["Home"] = [](World& into) {
    Object& root = into.create("root");
    // The first root finds itself and is kept. On a later visit the search finds the kept one, so
    // the new copy destroys itself, and its child gets no creation step.
    root.add<Script>().created = [&] { into.find("root") == &root ? into.keep(root) : into.destroy(root); };
    root.addChild("child").add<Diarist>();
  };
  engine.open("Home");
  const Ref<Object> kept = world.require("root/child");
  engine.open("Empty");
  takeLog();

  engine.open("Home");
  // Opening a scene runs a frame, in which the kept child takes its usual step.
  EXPECT_EQ(takeLog(), Lines{"child every"});
  EXPECT_EQ(world.find("root/child"), kept.get());
  EXPECT_EQ(world.objectCount(), 2);
}

TEST_F(SceneTest, StaticFieldsOutliveScenesButNotTheRun) {
  struct Counter {
    int count = 7;
  };
  ++world.statics<Counter>().count;
  engine.open("Empty");
  EXPECT_EQ(world.statics<Counter>().count, 8);

  Engine second{services(), {}};
  // The second engine shares the services but not the statics, so it starts from 7 again.
  EXPECT_EQ(second.world().statics<Counter>().count, 7);
}

using TaskTest = EngineTest;

TEST_F(TaskTest, AWaitEndsAfterItsFramesAndBeforeThatFramesSteps) {
  auto& script = world.create("waiter").add<Script>();
  script.wait(0.5f, [&] { events.message("resumed"); });
  // Half a second is 30 frames. After 29 nothing has happened, and the next one resumes the wait
  // before its every-frame steps.
  step(29);
  EXPECT_EQ(takeLog(), Lines{});
  script.every = [&] { events.message("every"); };
  step(2);
  EXPECT_EQ(takeLog(), (Lines{"resumed", "every", "every"}));
}

TEST_F(TaskTest, AWaitGoesWithItsComponent) {
  Object& kept = world.create("kept");
  world.keep(kept);
  kept.add<Script>().wait(1.f, [&] { events.message("kept"); });
  world.create("passing").add<Script>().wait(1.f, [&] { events.message("passing"); });
  // Only the component of the kept object survives this, and its wait goes on counting across the
  // change of scene.
  engine.open("Empty");
  step(60);
  EXPECT_EQ(takeLog(), Lines{"kept"});
}

TEST_F(TaskTest, PostedTasksRunInOrderOnTheMainThreadWhateverOneOfThemDoes) {
  const std::thread::id mainThread = std::this_thread::get_id();
  // Joining the thread before the first step fixes the order of the three tasks. The one posted
  // from inside a task has to wait for the next frame, and the fault ends no task but its own.
  std::thread{[&] {
    world.tasks().post([&] { world.tasks().post([&] { events.message("a frame later"); }); });
    world.tasks().post([] { throw StepError("fault"); });
    world.tasks().post([&] { events.message(std::this_thread::get_id() == mainThread ? "main" : "other"); });
  }}.join();
  EXPECT_EQ(takeLog(), Lines{});
  step();
  EXPECT_EQ(takeLog(), (Lines{"! fault", "main"}));
  step();
  EXPECT_EQ(takeLog(), Lines{"a frame later"});
}

}  // namespace
}  // namespace tenon
