// Scene loading: at the end of the frame, in the background held at 0.9, and objects that survive.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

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
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    Step();
    ASSERT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    EXPECT_TRUE(GameObject::Find("inA")->GetComponent<Probe>()->sawOtherInAwake);

    GameObject* keeper = GameObject::Create("keeper");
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
    EXPECT_EQ(logs->Count(LogLevel::Error), 2);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("A");
    Step();
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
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
    op->allowSceneActivation = true;
    Step(5);
    EXPECT_TRUE(op->cancelled);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
}

}  // namespace
