// Searches by type answer from per-type lists kept alongside the world. They must answer exactly
// what casting every live component would: creation order, inactive objects left out unless
// asked for, objects whose destroy is pending still found, destroyed ones gone at once.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomPick.h"

using namespace engine;

namespace {

// Checks the typed searches against a plain walk over the world's components with dynamic_cast,
// while a seeded random sequence creates, copies, switches and destroys objects. RandomChange
// makes one change at a time, and ExpectSameAsCasting compares both search functions with the
// walk, with and without inactive objects. The last test spells out pending and immediate destroys
// on a few fixed objects.
class Base : public ComponentOf<Base> {};
// Names Base as its parent, so a search for Base has to return these too.
class Derived : public ComponentOf<Derived, Base> {};
class Other : public ComponentOf<Other> {};

// An interface a component mixes in, so the typed pointer differs from the component's.
class IProbe {
public:
    virtual ~IProbe() = default;
    int probe = 7;
};
class Probed : public ComponentOf<Probed>, public IProbe {};

// What a search answered before the lists existed: every live component, cast.
template <class T>
std::vector<T*> CastEverything(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : World::Components()) {
        // Both checks must come before the next line, which reads the state of the component's
        // object.
        if (!c || !c->gameObject()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

// The lists are compared whole, so order and repeats count as well as membership. The single
// search must give the first entry of the same list, or null when it is empty.
template <class T>
void ExpectSameAsCasting(const char* type, int step) {
    for (bool inactive : {false, true}) {
        std::vector<T*> expected = CastEverything<T>(inactive);
        EXPECT_EQ(FindObjectsOfType<T>(inactive), expected) << type << " at step " << step << " inactive " << inactive;
        EXPECT_EQ(FindObjectOfType<T>(inactive), expected.empty() ? nullptr : expected.front())
            << type << " at step " << step;
    }
}

class ComponentIndexTest : public testing_support::EngineTest {
protected:
    // Weak references, so an object destroyed during the run leaves an empty entry and not a
    // dangling pointer.
    std::vector<Ref<GameObject>> objects;

    GameObject* Pick(std::mt19937& rng) { return testing_support::PickLive(objects, rng); }

    void AddSome(GameObject* go, int kind) {
        switch (kind) {
            case 0: go->AddComponent<Base>(); break;
            case 1: go->AddComponent<Derived>(); break;
            case 2: go->AddComponent<Other>(); break;
            default: go->AddComponent<Probed>(); break;
        }
    }

    // Draws one of ten equally likely values. Adding a component has two of them (1 and 2), and so
    // has running a frame (8 and 9, through default).
    void RandomChange(std::mt19937& rng) {
        GameObject* go = Pick(rng);
        int op = std::uniform_int_distribution<int>(0, 9)(rng);
        // Creating is the one change that needs no existing object, so it is forced when there is
        // none to pick.
        if (!go) op = 0;
        switch (op) {
            case 0: {
                GameObject* parent = Pick(rng);
                // About half of the new objects go under a live parent when there is one, so later
                // changes to that parent also reach components below it.
                Transform* under = parent && rng() % 2 ? parent->transform() : nullptr;
                GameObject* fresh = GameObject::Create("o", under);
                AddSome(fresh, static_cast<int>(rng() % 4));
                objects.emplace_back(fresh);
                break;
            }
            case 1:
            case 2: AddSome(go, static_cast<int>(rng() % 4)); break;
            case 3: Destroy(go); break;
            case 4: DestroyImmediate(go); break;
            case 5: {
                const auto& comps = go->components();
                // The first component is never chosen: with three of them the index is 1 + (0 or
                // 1), so 1 or 2.
                if (comps.size() > 1) Destroy(comps[1 + rng() % (comps.size() - 1)].get());
                break;
            }
            case 6: go->SetActive(!go->activeSelf()); break;
            case 7: objects.emplace_back(Instantiate(go)); break;
            default: Step(); break;
        }
    }
};

TEST_F(ComponentIndexTest, SearchesAnswerWhatCastingEveryComponentWould) {
    // A fixed seed gives the same run each time with the same standard library, so a reported step
    // can be reached again.
    std::mt19937 rng(20261230);
    for (int step = 0; step < 3000; ++step) {
        RandomChange(rng);
        // Query at irregular moments, so the lists catch up over different stretches of changes.
        if (rng() % 3 == 0) {
            ExpectSameAsCasting<Base>("Base", step);
            ExpectSameAsCasting<Derived>("Derived", step);
            ExpectSameAsCasting<IProbe>("IProbe", step);
        }
        if (rng() % 7 == 0) ExpectSameAsCasting<Other>("Other", step);
        if (step == 1500) {
            Restart();  // the world empties and starts again
            objects.clear();
            ExpectSameAsCasting<Base>("Base after restart", step);
        }
        if (HasFailure()) break;
    }
}

TEST_F(ComponentIndexTest, PendingDestroysAreFoundUntilTheFrameEndsAndCastsAreAdjusted) {
    GameObject* a = GameObject::Create("a");
    auto* pa = a->AddComponent<Probed>();
    GameObject* b = GameObject::Create("b");
    auto* pb = b->AddComponent<Probed>();
    pb->probe = 9;
    // pa and pb are converted to IProbe pointers here, so the search must return the adjusted
    // addresses and not those of the component base.
    EXPECT_EQ(FindObjectsOfType<IProbe>(), (std::vector<IProbe*>{pa, pb}));
    EXPECT_EQ(FindObjectsOfType<IProbe>().back()->probe, 9);

    Destroy(a);
    EXPECT_EQ(FindObjectsOfType<Probed>(), (std::vector<Probed*>{pa, pb})) << "still there until the frame ends";
    Step();
    EXPECT_EQ(FindObjectsOfType<Probed>(), (std::vector<Probed*>{pb}));

    // Destroys the component alone; with a already gone, no Probed is left.
    DestroyImmediate(pb);
    EXPECT_TRUE(FindObjectsOfType<Probed>().empty()) << "an immediate destroy leaves at once";
    auto* pc = GameObject::Create("c")->AddComponent<Probed>();
    EXPECT_EQ(FindObjectOfType<IProbe>(), pc);
}

}  // namespace
