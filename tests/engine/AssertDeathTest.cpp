// The engine's assertions stop a debug build at the programmer error they name, with a message
// that says what the caller did wrong. Release builds leave them out, so these tests skip there.

#include <gtest/gtest.h>

#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

class Idle : public engine::ComponentOf<Idle> {};

engine::Routine Forever() {
    while (true) co_await engine::NextFrame();
}

class AssertDeathTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
#ifdef NDEBUG
        GTEST_SKIP() << "assertions are left out of release builds";
#endif
        // The engine may run audio threads; the child starts afresh instead of forking them.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EngineTest::SetUp();
    }
};

TEST_F(AssertDeathTest, AFailedAssertionNamesItsConditionAndWhatWentWrong) {
    const int lanes = 4;
    EXPECT_DEATH(ENGINE_ASSERT(lanes < 4, "asked for a fifth lane"), "lanes < 4.*\n.*asked for a fifth lane");
    ENGINE_ASSERT(lanes == 4, "never shown");
}

TEST_F(AssertDeathTest, AnEmptyRefIsNotDereferenced) {
    engine::GameObject* go = engine::GameObject::Create("gone");
    engine::Ref<engine::GameObject> ref(go);
    engine::DestroyImmediate(go);
    engine::Ref<engine::GameObject> never;
    struct Case {
        const char* name;
        const engine::Ref<engine::GameObject>* ref;
    };
    for (const Case& c : {Case{"destroyed", &ref}, Case{"never set", &never}}) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH((void)(*c.ref)->name, "-> on an empty Ref");
        EXPECT_DEATH((void)(**c.ref).name, "\\* on an empty Ref");
        EXPECT_EQ(c.ref->get(), nullptr) << "get() still answers null";
    }
}

TEST_F(AssertDeathTest, AChildIsAskedForByAnIndexItHas) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject::Create("only child", parent->transform());
    for (int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_DEATH(parent->transform()->GetChild(index), "GetChild past the children");
    }
    EXPECT_NE(parent->transform()->GetChild(0), nullptr);
}

TEST_F(AssertDeathTest, ARoutineNeedsAHostThatAnObjectHolds) {
    Idle loose;  // made by hand, never added to an object
    EXPECT_DEATH(loose.StartCoroutine(Forever()), "StartCoroutine on a component that no object holds");

    auto* held = engine::GameObject::Create("host")->AddComponent<Idle>();
    EXPECT_TRUE(held->StartCoroutine(Forever()).IsRunning());
}

}  // namespace
