// The per-frame phases visit only the components whose type overrides the phase's hook, and still
// in creation order whatever mix of types is alive, with the frame's rules on components made or
// removed by the hooks themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Named {
public:
    std::string label = "?";
};

class OnlyUpdate : public ComponentOf<OnlyUpdate>, public Named {
public:
    void Start() override { Journal().push_back(label + ":Start"); }
    void Update() override { Journal().push_back(label + ":Update"); }
};

class OnlyLate : public ComponentOf<OnlyLate>, public Named {
public:
    void LateUpdate() override { Journal().push_back(label + ":Late"); }
};

class AllPhases : public ComponentOf<AllPhases>, public Named {
public:
    void FixedUpdate() override { Journal().push_back(label + ":Fixed"); }
    void Update() override { Journal().push_back(label + ":Update"); }
    void LateUpdate() override { Journal().push_back(label + ":Late"); }
};

// Overrides only through its base.
class DerivedLate : public ComponentOf<DerivedLate, OnlyLate> {};

// Its hook is private, so the world cannot tell from outside and visits it anyway.
class PrivateUpdate : public ComponentOf<PrivateUpdate>, public Named {
private:
    void Update() override { Journal().push_back(label + ":Update"); }
};

class NoHooks : public ComponentOf<NoHooks> {};

static_assert(detail::PhaseHooksOf<NoHooks>() == 0);
static_assert(detail::PhaseHooksOf<Transform>() == 0);
static_assert(detail::PhaseHooksOf<OnlyUpdate>() == Component::kUpdateHook);
static_assert(detail::PhaseHooksOf<OnlyLate>() == Component::kLateUpdateHook);
static_assert(detail::PhaseHooksOf<DerivedLate>() == Component::kLateUpdateHook);
static_assert(detail::PhaseHooksOf<AllPhases>() == Component::kAllPhaseHooks);
static_assert((detail::PhaseHooksOf<PrivateUpdate>() & Component::kUpdateHook) != 0);

template <class T>
T* Add(GameObject* go, const std::string& label) {
    ConstructionScope scope;
    T* c = go->AddComponent<T>();
    c->label = label;
    return c;
}

class PhaseDispatchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
    std::vector<std::string> StepJournal() {
        Journal().clear();
        Step();
        return Journal();
    }
};

TEST_F(PhaseDispatchTest, EachPhaseKeepsCreationOrderAcrossTypes) {
    GameObject* go = GameObject::Create("mix");
    Add<OnlyLate>(go, "a");
    Add<OnlyUpdate>(go, "b");
    go->AddComponent<NoHooks>();
    Add<AllPhases>(GameObject::Create("other"), "c");
    Add<DerivedLate>(go, "d");
    Add<PrivateUpdate>(go, "e");
    Add<OnlyUpdate>(GameObject::Create("last"), "f");
    const std::vector<std::string> frame = StepJournal();
    // Fixed steps run first (as many as the frame's time calls for), then Start, Update, Late.
    std::vector<std::string> rest;
    for (const std::string& entry : frame)
        if (entry != "c:Fixed") rest.push_back(entry);
    EXPECT_EQ(rest, (std::vector<std::string>{"b:Start", "f:Start", "b:Update", "c:Update", "e:Update", "f:Update",
                                              "a:Late", "c:Late", "d:Late"}));
}

TEST_F(PhaseDispatchTest, RemovalsAndCompactionKeepTheOrderOfTheRest) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(GameObject::Create("o" + std::to_string(i)));
        Add<AllPhases>(objects.back(), std::to_string(i));
    }
    Step();
    // A removed component, a whole object and a disabled one drop out; later ones keep their turn.
    Destroy(objects[1]->GetComponent<AllPhases>());
    Destroy(objects[3]);
    objects[4]->GetComponent<AllPhases>()->SetEnabled(false);
    Step();  // the destroys happen at the end of this frame
    Add<AllPhases>(objects[0], "new");
    std::vector<std::string> updates;
    for (const std::string& entry : StepJournal())
        if (entry.find(":Update") != std::string::npos) updates.push_back(entry);
    EXPECT_EQ(updates, (std::vector<std::string>{"0:Update", "2:Update", "5:Update", "new:Update"}));
}

// Adds a component of the given type in its own hook, once.
class Spawner : public ComponentOf<Spawner>, public Named {
public:
    bool inStart = false;
    bool done = false;
    void Start() override {
        if (inStart) Spawn();
    }
    void Update() override {
        Journal().push_back(label + ":Update");
        if (!inStart) Spawn();
    }

private:
    void Spawn() {
        if (done) return;
        done = true;
        auto* made = gameObject()->AddComponent<OnlyUpdate>();
        made->label = label + "-made";
    }
};

TEST_F(PhaseDispatchTest, ComponentsMadeByAHookWaitForTheNextFrame) {
    struct Case {
        const char* name;
        bool inStart;
    };
    for (const Case& row : {Case{"made in Start", true}, Case{"made in Update", false}}) {
        SCOPED_TRACE(row.name);
        GameObject* go = GameObject::Create(row.name);
        Spawner* s = Add<Spawner>(go, "s");
        s->inStart = row.inStart;
        EXPECT_EQ(StepJournal(), (std::vector<std::string>{"s:Update"}));
        EXPECT_EQ(StepJournal(), (std::vector<std::string>{"s-made:Start", "s:Update", "s-made:Update"}));
        DestroyImmediate(go);
    }
}

TEST_F(PhaseDispatchTest, AComponentThatWasInactiveStartsWhenItFirstRuns) {
    GameObject* go = GameObject::Create("late");
    go->SetActive(false);
    Add<OnlyUpdate>(go, "x");
    Add<OnlyUpdate>(GameObject::Create("early"), "y");
    EXPECT_EQ(StepJournal(), (std::vector<std::string>{"y:Start", "y:Update"}));
    go->SetActive(true);
    EXPECT_EQ(StepJournal(), (std::vector<std::string>{"x:Start", "x:Update", "y:Update"}));
    EXPECT_EQ(StepJournal(), (std::vector<std::string>{"x:Update", "y:Update"}));
}

class OnlyFixed : public ComponentOf<OnlyFixed>, public Named {
public:
    void FixedUpdate() override { Journal().push_back(label); }
};

// A component that wants no fixed steps is passed by; one that wants them again runs in its old
// turn, and each keeps its wish when a removal before it moves it down the list.
TEST_F(PhaseDispatchTest, FixedStepsPassByWhatWantsNoneAndKeepTheOrder) {
    std::vector<GameObject*> objects;
    std::vector<OnlyFixed*> fixed;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(GameObject::Create("f" + std::to_string(i)));
        fixed.push_back(Add<OnlyFixed>(objects.back(), std::to_string(i)));
    }
    auto fixedTurns = [this] {  // the order of one fixed step (a frame may run several)
        Journal().clear();
        StepSeconds(0.1);
        std::vector<std::string> order;
        for (const std::string& label : Journal())
            if (std::find(order.begin(), order.end(), label) == order.end()) order.push_back(label);
        return order;
    };
    Step();
    World::SetFixedStepWanted(fixed[1], false);
    World::SetFixedStepWanted(fixed[3], false);
    EXPECT_EQ(fixedTurns(), (std::vector<std::string>{"0", "2", "4"}));
    Destroy(objects[0]);
    Step();  // removed, and the list compacted, at the end of this frame
    World::SetFixedStepWanted(fixed[3], true);
    EXPECT_EQ(fixedTurns(), (std::vector<std::string>{"2", "3", "4"}));
}

TEST_F(PhaseDispatchTest, ClonesJoinThePhasesOfTheirType) {
    GameObject* original = GameObject::Create("orig");
    Add<OnlyLate>(original, "l");
    original->AddComponent<SpriteRenderer>();
    Step();
    Instantiate(original);
    EXPECT_EQ(StepJournal(), (std::vector<std::string>{"l:Late", "l:Late"}));
}

}  // namespace
