// Instantiate: deep copies whose references inside the copy point at the copies.

#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Builds small object trees around a component that holds references, an event and counters,
// copies them with Instantiate, and compares copy with source. The component counts its own Awake
// and Hit calls, so a test can tell which of the two objects a hook or an event reached. Prefab
// templates go through the same copying, and the last test calls operations by name through
// SendMessage.
class Note : public ComponentOf<Note> {
public:
    ENGINE_OPERATIONS;
    Ref<GameObject> icon;           // inside the hierarchy
    Ref<GameObject> outside;        // outside it
    std::vector<Ref<Note>> linked;  // containers of references are remapped too
    Event<> onHit;
    int hits = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
    void Hit() { ++hits; }
};

// The table is built on the first call, starts from the base class's operations and is then shared
// by every Note. Awake is not listed, so a message of that name finds nothing.
const OperationTable* Note::Operations() const {
    static const OperationTable table(Super::Operations(), {Op("Hit", &Note::Hit)});
    return &table;
}

class CloneTest : public testing_support::EngineTest {};

TEST_F(CloneTest, ReferencesInsideTheCopyAreRemapped) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("note");
    GameObject* icon = GameObject::Create("icon", root->transform());
    auto* note = root->AddComponent<Note>();
    note->icon = icon;
    note->outside = outside;
    // The note lists itself, so the copied list must hold the copied note; an entry taken over
    // unchanged would still lead to the source.
    note->linked.emplace_back(note);
    note->onHit.AddPersistent(note, "Hit");

    GameObject* copy = Instantiate(root);
    auto* copied = copy->GetComponent<Note>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->name, "note(Clone)");
    ASSERT_TRUE(copied->icon);
    EXPECT_NE(copied->icon.get(), icon);
    EXPECT_EQ(copied->icon->transform()->parent(), copy->transform());
    EXPECT_EQ(copied->outside.get(), outside) << "outside references stay";
    ASSERT_EQ(copied->linked.size(), 1u);
    EXPECT_EQ(copied->linked[0].get(), copied);

    copied->onHit.Invoke();
    EXPECT_EQ(copied->hits, 1) << "persistent calls follow the copy";
    EXPECT_EQ(note->hits, 0);
    // The source has awakes at 1. The copy takes over that 1 and its own Awake adds one, giving 2;
    // waking before the fields are copied would leave 1.
    EXPECT_EQ(copied->awakes, note->awakes + 1) << "fields are copied, then the copy wakes";
}

TEST_F(CloneTest, RuntimeListenersAreNotCopied) {
    GameObject* root = GameObject::Create("n");
    auto* note = root->AddComponent<Note>();
    int calls = 0;
    // If the copy took this listener over, the Invoke below would raise calls to 1.
    note->onHit.AddListener([&] { ++calls; });
    auto* copied = Instantiate(root)->GetComponent<Note>();
    copied->onHit.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST_F(CloneTest, PrefabTemplatesRunNoHooksAndTheirCopiesDo) {
    Resources::RegisterPrefab("notes/test", [](GameObject& root) {
        auto* n = root.AddComponent<Note>();
        GameObject* icon = GameObject::Create("icon", root.transform());
        n->icon = icon;
        // Switched off in the template so the copies can show that activeSelf is carried over.
        icon->SetActive(false);
    });
    GameObject* tmpl = Resources::LoadPrefab("notes/test");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    EXPECT_EQ(tmpl->GetComponent<Note>()->awakes, 0);
    EXPECT_EQ(Resources::LoadPrefab("notes/test"), tmpl) << "built once";
    EXPECT_EQ(FindObjectOfType<Note>(), nullptr) << "templates are not found";

    GameObject* parent = GameObject::Create("container");
    GameObject* a = Instantiate(tmpl, parent->transform());
    GameObject* b = Instantiate(tmpl, parent->transform());
    EXPECT_FALSE(a->isTemplate());
    EXPECT_EQ(a->GetComponent<Note>()->awakes, 1);
    EXPECT_NE(a->GetComponent<Note>()->icon.get(), b->GetComponent<Note>()->icon.get());
    EXPECT_FALSE(a->GetComponent<Note>()->icon->activeSelf());
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(Resources::LoadPrefab("missing/prefab"), nullptr);
}

TEST_F(CloneTest, InstantiateOfAComponentAnswersTheCopysComponent) {
    GameObject* root = GameObject::Create("n");
    auto* note = root->AddComponent<Note>();
    Note* copy = Instantiate(note);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, note);
    // Going from the returned component to its object and back gives the same pointer, so the
    // object was copied along with it.
    EXPECT_EQ(copy->gameObject()->GetComponent<Note>(), copy);
}

TEST_F(CloneTest, OperationsAreReachableByNameOnly) {
    GameObject* root = GameObject::Create("n");
    auto* note = root->AddComponent<Note>();
    EXPECT_TRUE(root->SendMessage("Hit"));
    EXPECT_FALSE(root->SendMessage("Awake")) << "hooks are not operations";
    EXPECT_FALSE(root->SendMessage("Missing"));
    // Of the three messages, just the first reached a method.
    EXPECT_EQ(note->hits, 1);
}

}  // namespace
