// Scene loading: at the end of the frame, in the background held at 0.9, and objects that survive.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Registers scenes as builder functions under names, loads them through SceneManager and checks
// what is alive afterwards. A load request only takes effect during a later Step, so the tests
// look at objects, the active scene and the error log on both sides of one. Probe records during
// Awake whether its reference was already set, which shows that a builder finishes its wiring
// first. Further down, builders that only count their runs show which one a name leads to when it
// is registered again, replaced or carried across an engine restart.
class Probe : public ComponentOf<Probe> {
public:
    static inline int awakes = 0;
    Ref<GameObject> other;
    bool sawOtherInAwake = false;
    void Awake() override {
        ++awakes;
        sawOtherInAwake = static_cast<bool>(other);
    }
};

class SceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The engine starts first, because a start drops the scene names registered before it.
        EngineTest::SetUp();
        Probe::awakes = 0;
        SceneManager::RegisterScene("A", [] {
            GameObject* first = GameObject::Create("inA");
            GameObject* second = GameObject::Create("second");
            first->AddComponent<Probe>()->other = second;  // wired before any Awake runs
        });
        SceneManager::RegisterScene("B", [] { GameObject::Create("inB"); });
    }
};

TEST_F(SceneTest, ImmediateLoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
    SceneManager::LoadScene("A");
    // The request is still pending, so nothing of scene A exists yet.
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    Step();
    ASSERT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    EXPECT_TRUE(GameObject::Find("inA")->GetComponent<Probe>()->sawOtherInAwake);

    GameObject* keeper = GameObject::Create("keeper");
    // Without this the keeper would go the way of inA when B replaces the scene.
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("B");
    Step();
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
    SceneManager::LoadScene("A");
    Step();
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    // One error from each of the two calls; the asynchronous one also returns null in place of an
    // operation.
    EXPECT_EQ(logs->Count(LogLevel::Error), 2);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("A");
    Step();
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    // Set before the first step, so the load has no frame in which it could activate.
    op->allowSceneActivation = false;
    Step(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

TEST_F(SceneTest, AnImmediateLoadCancelsAHeldBackgroundLoad) {
    auto op = SceneManager::LoadSceneAsync("B");
    op->allowSceneActivation = false;
    Step(5);
    SceneManager::LoadScene("A");
    Step();
    // Permission given after the cancellation must not bring B in over A. A cancelled operation
    // never becomes done, so code that waits on isDone alone would wait forever.
    op->allowSceneActivation = true;
    Step(5);
    EXPECT_TRUE(op->cancelled);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
}

}  // namespace

namespace {

// Counters shared by the tests below, so each test sets them to zero before the loads it counts.
int g_firstBuilds = 0;
int g_secondBuilds = 0;
void BuildFirst() { ++g_firstBuilds; }
void BuildSecond() { ++g_secondBuilds; }

// Registering under a taken name: the same builder again is harmless (content registers one
// builder under several names, and registers again at every engine start); any other builder is
// an error that keeps the first, never a silent swap of a scene.
TEST_F(SceneTest, ATakenNameKeepsItsFirstBuilderAndASecondOneIsAnError) {
    // Every call passes the same lambda expression and so the same closure type, which is what
    // lets it count as the same builder. A second lambda with identical text would have a type of
    // its own.
    auto registerLambda = [] { SceneManager::RegisterScene("Lambda", [] { ++g_firstBuilds; }); };
    struct Case {
        const char* name;
        std::function<void()> second;  // registers again under "Taken" (or "Lambda")
        const char* scene;
        int errors;
    };
    const Case cases[] = {
        {"the same function", [] { SceneManager::RegisterScene("Taken", BuildFirst); }, "Taken", 0},
        {"another function", [] { SceneManager::RegisterScene("Taken", BuildSecond); }, "Taken", 1},
        {"a lambda", [] { SceneManager::RegisterScene("Taken", [] { ++g_secondBuilds; }); }, "Taken", 1},
        {"the same lambda again", registerLambda, "Lambda", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts BuildFirst back under the name without an error, whatever the row before left
        // there. The log is cleared only after this setup, so the count covers the second
        // registration alone.
        SceneManager::ReplaceScene("Taken", BuildFirst);
        registerLambda();
        g_firstBuilds = g_secondBuilds = 0;
        logs->Clear();
        c.second();
        EXPECT_EQ(logs->Count(LogLevel::Error), c.errors);
        if (c.errors) {
            EXPECT_TRUE(logs->Contains(LogLevel::Error, "already has a builder"));
        }
        SceneManager::LoadScene(c.scene);
        Step();
        // Holds for every row. For "another function" the attempt logs one error, yet loading
        // Taken still runs BuildFirst: 1 and 0. The Lambda builder raises the same first counter.
        EXPECT_EQ(g_firstBuilds, 1);
        EXPECT_EQ(g_secondBuilds, 0);
    }
}

TEST_F(SceneTest, OneBuilderServesSeveralNamesAndAStandInReplacesOnPurpose) {
    SceneManager::RegisterScene("Lobby", BuildFirst);
    SceneManager::RegisterScene("LobbyAlias", BuildFirst);
    // Changes this one name; LobbyAlias keeps BuildFirst although both names shared it.
    SceneManager::ReplaceScene("Lobby", BuildSecond);
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
    g_firstBuilds = g_secondBuilds = 0;
    SceneManager::LoadScene("LobbyAlias");
    // Each load gets its own step, since the scene is built at the end of the frame.
    Step();
    SceneManager::LoadScene("Lobby");
    Step();
    EXPECT_EQ(g_firstBuilds, 1);
    EXPECT_EQ(g_secondBuilds, 1);
}

TEST_F(SceneTest, EachEngineStartRegistersItsScenesAfresh) {
    SceneManager::ReplaceScene("Game", [] {});  // a stand-in for the content's match scene
    SceneManager::RegisterScene("OnlyThisRun", BuildFirst);
    logs->Clear();
    Restart();  // registers the content again
    EXPECT_FALSE(SceneManager::HasScene("OnlyThisRun"));
    EXPECT_TRUE(SceneManager::HasScene("Game"));
    EXPECT_TRUE(SceneManager::HasScene("LevelSelect2"));
    EXPECT_EQ(logs->Count(LogLevel::Error), 0) << "the content registers each name once";
}

}  // namespace
