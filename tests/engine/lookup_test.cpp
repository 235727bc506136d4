/*
 * Checks how the world and its objects are searched by name, path, tag and component, and how
 * hiding or reparenting changes what is found. Each test builds a small tree in the fixture's
 * world. Ties go to the older object, so the order of the creating calls matters.
 */
#include "engine_fixture.h"

namespace tenon {
namespace {

using testing::ElementsAre;
using LookupTest = EngineTest;

TEST_F(LookupTest, ANameGivesTheOldestShownObjectAtAnyDepth) {
  Object& parent = world.create("parent");
  // Created before the other twin, so it wins although it lies deeper.
  Object& older = parent.addChild("twin");
  Object& younger = world.create("twin");
  EXPECT_EQ(world.find("twin"), &older);
  parent.setActive(false);
  EXPECT_EQ(world.find("twin"), &younger);
  younger.setActive(false);
  EXPECT_EQ(world.find("twin"), nullptr);
  EXPECT_THROW(world.require("twin"), StepError);
}

TEST_F(LookupTest, APathTriesEveryNamesakeAndSkipsNoLevel) {
  world.create("a").addChild("b");
  Object& root = world.create("a");
  root.addChild("b");
  Object& leaf = root.addChild("b").addChild("c");
  // The search must back out twice: the first "a" and the older "b" of the second "a" both lack a
  // "c".
  EXPECT_EQ(world.find("a/b/c"), &leaf);
  // A path may begin below the top level.
  EXPECT_EQ(world.find("b/c"), &leaf);
  EXPECT_EQ(leaf.path(), "a/b/c");
  // A skipped level, an empty segment and a different case all find nothing.
  for (const char* path : {"a/c", "a/b/", "a//b", "A", "/", ""}) EXPECT_EQ(world.find(path), nullptr) << path;
}

TEST_F(LookupTest, OnlyASearchFromTheParentFindsAHiddenChild) {
  Object& parent = world.create("parent");
  Object& child = parent.addChild("child");
  child.setActive(false);
  EXPECT_EQ(world.find("parent/child"), nullptr);
  // Unlike find, below and child also give hidden children, and they throw instead of giving null.
  EXPECT_EQ(&parent.below("child"), &child);
  EXPECT_EQ(&parent.child(0), &child);
  EXPECT_THROW(parent.below("other"), StepError);
  EXPECT_THROW(parent.child(1), StepError);
  EXPECT_THROW(parent.child(-1), StepError);
}

TEST_F(LookupTest, TagsAndClassesFindOnlyWhatIsShown) {
  Object& first = world.create("first");
  Object& second = world.create("second");
  world.create("untagged");
  first.tag = second.tag = "tag";
  EXPECT_EQ(world.findComponent<Script>(), nullptr);
  Script& older = first.add<Script>();
  Script& younger = second.add<Script>();
  EXPECT_THAT(world.findTagged("tag"), ElementsAre(&first, &second));
  EXPECT_EQ(world.findComponent<Script>(), &older);

  first.setActive(false);
  EXPECT_THAT(world.findTagged("tag"), ElementsAre(&second));
  EXPECT_EQ(world.findComponent<Script>(), &younger);
  // Unlike findComponent, all includes the Script of the hidden object.
  EXPECT_THAT(world.all<Script>(), ElementsAre(&older, &younger));
}

TEST_F(LookupTest, ANewParentTakesAChildLastAndDecidesWhetherItIsShown) {
  Object& from = world.create("from");
  Object& to = world.create("to");
  Object& moved = from.addChild("moved");
  Object& resident = to.addChild("resident");
  to.setActive(false);

  moved.setParent(&to);
  EXPECT_EQ(from.childCount(), 0);
  EXPECT_THAT(to.children(), ElementsAre(&resident, &moved));
  EXPECT_TRUE(moved.active() && !moved.shown());
  // An object can't move under its own child, which would close a cycle.
  EXPECT_THROW(to.setParent(&moved), StepError);

  moved.setParent(nullptr);
  EXPECT_TRUE(moved.shown());
}

}  // namespace
}  // namespace tenon
