// Game-wide manager bases, delayed calls and the stored best score.

#include <gtest/gtest.h>

#include "core/CoroutineFunction.h"
#include "core/CoroutineUtil.h"
#include "core/SavingHandler.h"
#include "core/Singleton.h"
#include "core/SingletonComponent.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

// The counter shows whether OnCreated ran once for the instance or again on later calls.
class Manager : public Singleton<Manager> {
public:
    int created = 0;
    void OnCreated() override { ++created; }
};

class Placed : public SingletonComponent<Placed> {
public:
    int setups = 0;
    void Awake() override {
        // The base decides here whether this copy is the one to keep. Its removal takes effect
        // later, so the rest of the method still runs.
        SingletonComponent::Awake();
        ++setups;  // runs on a removed copy too
    }
};

class SingletonTest : public testing_support::EngineTest {};

TEST_F(SingletonTest, CreatesOnceWithItsHookAndSurvivesSceneChanges) {
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name, "(singleton) Manager");
    EXPECT_EQ(m->created, 1);
    // Drops the messages of the creation, so that the check below sees only what the second call
    // logs.
    logs->Clear();
    EXPECT_EQ(Manager::Instance(), m);
    EXPECT_TRUE(logs->Entries().empty()) << "later calls log nothing";

    engine::SceneManager::RegisterScene("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    Step();
    EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingletonTest, TwoInTheSceneIsAnErrorAndNothingIsCreated) {
    engine::GameObject::Create("one")->AddComponent<Manager>();
    engine::GameObject::Create("two")->AddComponent<Manager>();
    Manager::instance = nullptr;  // neither registered through Instance yet
    Manager* m = Manager::Instance();
    // Two copies are reported as an error, but the caller still gets one of them and not null. The
    // count below confirms that no third was made.
    EXPECT_NE(m, nullptr);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Something went really wrong  - there should never"));
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 2u);
}

TEST_F(SingletonTest, AnswersNoneOnceOneWasDestroyed) {
    engine::GameObject::Create("other")->AddComponent<Manager>();
    Manager* m = Manager::Instance();
    engine::DestroyImmediate(m->gameObject());
    // After a destruction the class makes no replacement, which keeps calls during shutdown from
    // creating new objects. Callers must therefore expect null.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Warning, "already destroyed on application quit"));
}

TEST_F(SingletonTest, SingletonComponentKeepsTheFirstCopy) {
    engine::GameObject* first = engine::GameObject::Create("first");
    auto* a = first->AddComponent<Placed>();
    engine::GameObject* second = engine::GameObject::Create("second");
    // Held through a Ref because a raw pointer could not tell that the component is gone after the
    // next frame.
    engine::Ref<Placed> b(second->AddComponent<Placed>());
    EXPECT_EQ(Placed::Instance(), a);
    Step();
    EXPECT_FALSE(b) << "the later copy removed its component";
    EXPECT_NE(engine::GameObject::Find("second"), nullptr) << "but kept its object";
    EXPECT_EQ(a->setups, 1);
}

TEST_F(SingletonTest, SingletonComponentCreatesWhenMissing) {
    Placed* p = Placed::Instance();
    ASSERT_NE(p, nullptr);
    // The object carries the bare class name, without the "(singleton) " prefix that Singleton
    // uses.
    EXPECT_EQ(p->gameObject()->name, "Placed");
    EXPECT_EQ(Placed::Instance(), p);
}

TEST_F(SingletonTest, DelayedCallsRunOnceInGameTime) {
    int calls = 0;
    CoroutineFunction::PlayAfterTime(0.5f, [&] { ++calls; });
    // The two steps lie on either side of the delay: 0.45 s is too early for 0.5 s, and 0.55 s in
    // total is past it.
    StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    StepSeconds(1.0);
    EXPECT_EQ(calls, 1);

    engine::Time::timeScale = 0.0f;
    CoroutineFunction::PlayAfterTime(0.5f, [&] { ++calls; });
    // Thirty frames pass but no game time does, so the delay makes no progress.
    Step(30);
    EXPECT_EQ(calls, 1) << "held while time stands still";

    engine::Time::timeScale = 1.0f;
    auto* host = engine::GameObject::Create("h")->AddComponent<Manager>();
    auto c = host->StartCoroutine(CoroutineUtil::PlayAfterTimeCor(0.1f, nullptr));
    StepSeconds(0.2);
    EXPECT_FALSE(c.IsRunning()) << "no action: ends quietly";
}

TEST_F(SingletonTest, SavingHandlerLoadsAndSavesTheBestScore) {
    // Written before the first Instance call, because the handler reads the stored score when it
    // is created.
    engine::PlayerPrefs::SetInt("bestScore", 77);
    SavingHandler* s = SavingHandler::Instance();
    EXPECT_EQ(s->bestScore, 77);
    s->bestScore = 90;
    s->SaveData();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bestScore"), 90);
}

}  // namespace
}  // namespace game
