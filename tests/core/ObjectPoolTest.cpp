// The object pool: first released, first reused; destroyed entries skipped lazily.

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

class ObjectPoolTest : public testing_support::EngineTest {};

TEST_F(ObjectPoolTest, HandsOutInReleaseOrderAndActivates) {
    ObjectPool pool;
    // An empty pool answers null and creates nothing. The caller makes a new object and hands it
    // to Track, as below.
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(pool.freeObjects.empty());
    EXPECT_TRUE(pool.usedObjects.empty());

    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    pool.Track(a);
    pool.Release(a, false);
    pool.Track(b);
    pool.Release(b, false);
    // "a" was released first and comes back first, switched on again after its release had hidden
    // it.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.usedObjects.size(), 2u);
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(ObjectPoolTest, ReleaseKeepsOrHidesAndSkipsDestroyedEntries) {
    ObjectPool pool;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    pool.Track(a);
    pool.Track(b);
    // Without the second argument the object stays active while it waits in the free list.
    pool.Release(a);
    EXPECT_TRUE(a->activeSelf());
    pool.Release(b, false);
    EXPECT_FALSE(b->activeSelf());
    // Destroyed while first in the free list. Get drops the dead entry and goes on to "b", so the
    // list ends up empty after one call.
    engine::DestroyImmediate(a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_TRUE(pool.freeObjects.empty());
}

TEST_F(ObjectPoolTest, ReleaseAllAppendsUsedAfterFreeAndClearDestroysBoth) {
    ObjectPool pool;
    GameObject* c = GameObject::Create("c");
    GameObject* d = GameObject::Create("d");
    GameObject* e = GameObject::Create("e");
    pool.Track(e);
    pool.Release(e, false);
    pool.Track(c);
    pool.Track(d);
    pool.ReleaseAll();
    // "e" was free already and keeps its place; "c" and "d" follow in the order they were tracked.
    ASSERT_EQ(pool.freeObjects.size(), 3u);
    EXPECT_EQ(pool.freeObjects[0].get(), e);
    EXPECT_EQ(pool.freeObjects[1].get(), c);
    EXPECT_EQ(pool.freeObjects[2].get(), d);
    EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(pool.usedObjects.empty());

    // Takes "e", the first free entry, so Clear meets one object in use and others still free.
    // Refs are used because they show whether an object was destroyed.
    engine::Ref<GameObject> inUse(pool.Get());
    engine::Ref<GameObject> free(d);
    pool.Clear();
    EXPECT_FALSE(inUse);
    EXPECT_FALSE(free);
    EXPECT_TRUE(pool.freeObjects.empty());
    EXPECT_TRUE(pool.usedObjects.empty());
}

TEST_F(ObjectPoolTest, AnObjectGivenBackTwiceStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are left out of release builds";
#endif
    // This style runs the death check in a freshly started process, which suits a test program
    // that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ObjectPool pool;
    GameObject* a = GameObject::Create("a");
    pool.Track(a);
    pool.Release(a, false);
    // The failing release happens in the child process. The pool here has seen one release, so the
    // checks below can still use it.
    EXPECT_DEATH(pool.Release(a, false), "given back twice");
    EXPECT_EQ(pool.Get(), a) << "released once, it is handed out once";
    EXPECT_EQ(pool.Get(), nullptr);
}

}  // namespace
}  // namespace game
