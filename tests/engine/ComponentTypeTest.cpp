// Casting a component through the type table answers what dynamic_cast answers, for deep
// hierarchies, interfaces beside the component base (whose subobject sits at an offset) and a
// type that skips ComponentOf, on the first ask and on every later one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Walker : public ComponentOf<Walker> {
public:
    int steps = 0;
};
class Runner : public ComponentOf<Runner, Walker> {};
// Derives without ComponentOf: its copies are Walkers, but its own type is still its own.
class Sprinter : public Runner {};

class Noise {
public:
    virtual ~Noise() = default;
    int loudness = 3;
};
// The component base after another one, so the interfaces sit at offsets from it.
class Clicker : public Noise, public ComponentOf<Clicker>, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override {}
};

class ComponentTypeTest : public testing_support::EngineTest {};

template <class T>
void ExpectSameCast(Component* c, const char* type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c));
    const Component* k = c;
    EXPECT_EQ(ComponentCast<T>(k), dynamic_cast<const T*>(k));
}

TEST_F(ComponentTypeTest, CastsAnswerWhatDynamicCastAnswers) {
    GameObject* go = GameObject::Create("Mixed");
    std::vector<Component*> all = {go->transform(), go->AddComponent<Walker>(), go->AddComponent<Runner>(),
                                   go->AddComponent<Sprinter>(), go->AddComponent<Clicker>()};
    GameObject* ui = GameObject::Create("Ui");
    all.push_back(ui->AddComponent<RectTransform>());
    for (int round = 0; round < 2; ++round) {  // the first round fills the table, the second reads it
        for (Component* c : all) {
            SCOPED_TRACE(c->TypeName() + " in round " + std::to_string(round));
            ExpectSameCast<Component>(c, "Component");
            ExpectSameCast<Object>(c, "Object");
            ExpectSameCast<Transform>(c, "Transform");
            ExpectSameCast<RectTransform>(c, "RectTransform");
            ExpectSameCast<Walker>(c, "Walker");
            ExpectSameCast<Runner>(c, "Runner");
            ExpectSameCast<Sprinter>(c, "Sprinter");
            ExpectSameCast<Clicker>(c, "Clicker");
            ExpectSameCast<Noise>(c, "Noise");
            ExpectSameCast<IPointerClickHandler>(c, "IPointerClickHandler");
            ExpectSameCast<IPointerDownHandler>(c, "IPointerDownHandler");
        }
    }
    EXPECT_EQ(ComponentCast<Noise>(go->GetComponent<Clicker>())->loudness, 3) << "the offset lands on the right subobject";
}

TEST_F(ComponentTypeTest, LookupsByTypeSeeTheWholeHierarchyAndSkipPendingDestroys) {
    GameObject* go = GameObject::Create("Walkers");
    auto* walker = go->AddComponent<Walker>();
    auto* sprinter = go->AddComponent<Sprinter>();
    EXPECT_EQ(go->GetComponent<Walker>(), walker);
    EXPECT_EQ(go->GetComponent<Runner>(), sprinter);
    EXPECT_EQ(go->GetComponents<Walker>(), (std::vector<Walker*>{walker, sprinter}));
    EXPECT_EQ(go->GetComponent<Clicker>(), nullptr);
    // A copy of a Sprinter is made by Runner's Clone: another concrete type, answered apart.
    GameObject* copy = Instantiate(go);
    EXPECT_EQ(copy->GetComponent<Sprinter>(), nullptr);
    EXPECT_EQ(copy->GetComponents<Runner>().size(), 1u);
    EXPECT_EQ(go->GetComponent<Sprinter>(), sprinter);
    Destroy(walker);
    EXPECT_EQ(go->GetComponent<Walker>(), sprinter) << "a component whose destroy is pending is not found";
    Step();
    EXPECT_EQ(go->GetComponents<Walker>(), (std::vector<Walker*>{sprinter}));
}

}  // namespace
