// Life-cycle hooks, activation through parents, weak references and destruction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Creates objects, moves the world on with Step, and compares the life-cycle hooks that ran with
// an expected list. Recorder writes its name and the hook into one shared journal, so a single
// comparison checks which hooks ran, how often and in what order. The journal outlives each test,
// so SetUp empties it and tests clear it before the part they look at. Later tests leave it aside
// and look at references, delayed destruction, searches by name and world positions.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public ComponentOf<Recorder> {
public:
    // Would show up in the journal as r:Awake if the hook ran before AddRecorder had set the name.
    std::string tagName = "r";
    void Awake() override { Journal().push_back(tagName + ":Awake"); }
    void OnEnable() override { Journal().push_back(tagName + ":OnEnable"); }
    void Start() override { Journal().push_back(tagName + ":Start"); }
    void Update() override { Journal().push_back(tagName + ":Update"); }
    void LateUpdate() override { Journal().push_back(tagName + ":LateUpdate"); }
    void OnDisable() override { Journal().push_back(tagName + ":OnDisable"); }
    void OnDestroy() override { Journal().push_back(tagName + ":OnDestroy"); }
};

// The scope ends on return, after the name is set, and the hooks it held back run then. On an
// active object the caller therefore finds Awake and OnEnable already in the journal.
Recorder* AddRecorder(GameObject* go, const std::string& name) {
    ConstructionScope scope;  // set the name before Awake runs
    auto* r = go->AddComponent<Recorder>();
    r->tagName = name;
    return r;
}

class ObjectModelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so entries from an earlier test or from the set-up itself
        // do not reach this one.
        Journal().clear();
    }
};

TEST_F(ObjectModelTest, HooksRunInOrderAndStartPrecedesEveryUpdate) {
    GameObject* a = GameObject::Create("a");
    AddRecorder(a, "a");
    GameObject* b = GameObject::Create("b");
    AddRecorder(b, "b");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    Journal().clear();
    Step();
    // Hooks run phase by phase across the objects, not object by object: both Starts come before
    // the first Update.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate",
                                                   "b:LateUpdate"}));
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(ObjectModelTest, ActivationFollowsParentsAndAwakeWaitsForFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own switch is on; it is inactive only because its parent is off.
    GameObject* child = GameObject::Create("child", parent->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    auto* r = AddRecorder(child, "c");
    EXPECT_TRUE(Journal().empty()) << "no hooks on an inactive object";
    Step();
    EXPECT_TRUE(Journal().empty()) << "no Start or Update while inactive";

    parent->SetActive(true);
    // Both hooks run inside SetActive, without waiting for a frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    Journal().clear();

    parent->SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c:OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Journal().clear();

    // Switched off while the parent is already off, so the child's state in the hierarchy does not
    // change and no OnDisable is written.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Journal().empty()) << "a child switched off itself stays off";
    child->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c:OnEnable"})) << "Awake only once";

    Journal().clear();
    // Switching the component itself gives the same pair of hooks as switching its object.
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));
}

TEST_F(ObjectModelTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("go");
    AddRecorder(go, "g");
    Journal().clear();
    // Nothing switches go itself off; the new parent alone makes it inactive.
    go->transform()->SetParent(off->transform());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"g:OnDisable"}));
}

TEST_F(ObjectModelTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* r = AddRecorder(child, "c");
    // Taken before the destroy, because the raw pointers must not be used after the frame ends,
    // while a Ref can still be asked whether its object is there.
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> compRef(r);
    Journal().clear();

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still alive until the frame ends";
    EXPECT_TRUE(compRef);
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(compRef == nullptr);
    // The doomed component still ran its frame, then was disabled and destroyed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c:Start", "c:Update", "c:LateUpdate", "c:OnDisable",
                                                   "c:OnDestroy"}));
}

TEST_F(ObjectModelTest, DestroyImmediateAndComponentDestroy) {
    GameObject* go = GameObject::Create("go");
    auto* r = AddRecorder(go, "r");
    Ref<Recorder> ref(r);
    Destroy(r);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr) << "the object stays";

    Ref<GameObject> goRef(go);
    DestroyImmediate(go);
    EXPECT_FALSE(goRef);
}

TEST_F(ObjectModelTest, DelayedDestroyUsesGameTime) {
    Ref<GameObject> go(GameObject::Create("go"));
    Destroy(go.get(), 0.5f);
    // 0.45 s is short of the 0.5 s delay and 0.45 + 0.1 = 0.55 s is past it, so the test does not
    // depend on the exact frame in which the time runs out.
    StepSeconds(0.45);
    EXPECT_TRUE(go);
    StepSeconds(0.1);
    EXPECT_FALSE(go);
}

TEST_F(ObjectModelTest, HandlesNeverResolveToALaterObject) {
    Ref<GameObject> old(GameObject::Create("old"));
    DestroyImmediate(old.get());
    // A reference that held only a slot number would now lead to one of these objects.
    for (int i = 0; i < 50; ++i) GameObject::Create("new");  // reuses the freed slot
    EXPECT_FALSE(old);
}

TEST_F(ObjectModelTest, ReferencesResolveWhileTheRegistryGrows) {
    // Enough objects that the registry's storage moves several times; references taken before,
    // during and after each move resolve to their objects, and gone ones stay empty.
    std::vector<GameObject*> made;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 5000; ++i) {
        made.push_back(GameObject::Create("g"));
        refs.emplace_back(made.back());
        // At i = 3, 10, 17 this destroys objects 1, 5, 8, each made earlier in the loop. As i
        // grows by 7, i / 2 grows by 3 or 4, so no object is picked twice.
        if (i % 7 == 3) DestroyImmediate(made[static_cast<size_t>(i / 2)]);
    }
    for (size_t i = 0; i < refs.size(); ++i) {
        // Works out from the same formula whether object i was destroyed, without asking the
        // references under test.
        const bool gone = [&] {
            for (int k = 3; k < 5000; k += 7)
                if (static_cast<size_t>(k / 2) == i) return true;
            return false;
        }();
        // For destroyed objects made still holds the old address, so it is used only where the
        // object should be alive.
        ASSERT_EQ(refs[i].get(), gone ? nullptr : made[i]) << "object " << i;
    }
}

TEST_F(ObjectModelTest, FindSkipsInactiveObjectsAndTemplates) {
    GameObject* live = GameObject::Create("target");
    live->SetActive(false);
    {
        // Objects created while this scope lasts are templates; the closing brace ends it, so
        // later ones are ordinary again.
        TemplateScope scope;
        GameObject::Create("target");
    }
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    live->SetActive(true);
    // Two objects bear this name by now, and the search has to pass over the template to answer
    // the live one.
    EXPECT_EQ(GameObject::Find("target"), live);
}

TEST_F(ObjectModelTest, WorldPositionThroughParents) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    Vector3 p = child->transform()->position();
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by 10 in x, giving (10, 2, 0).
    EXPECT_NEAR(p.x, 10.0f, 1e-4);
    EXPECT_NEAR(p.y, 2.0f, 1e-4);

    // Setting a world position runs the parent's transform backwards: (-10, 0, 0) from the parent,
    // turned back to (0, 10, 0) and halved, makes the local position (0, 5, 0).
    child->transform()->SetPosition({0, 0, 0});
    Vector3 back = child->transform()->position();
    EXPECT_NEAR(back.x, 0.0f, 1e-4);
    EXPECT_NEAR(back.y, 0.0f, 1e-4);

    // Re-parenting keeps the world position by default.
    child->transform()->SetParent(nullptr);
    // Without a parent, local and world position are the same, and the world position was set to
    // zero above.
    EXPECT_NEAR(child->transform()->localPosition().x, 0.0f, 1e-4);
}

}  // namespace
