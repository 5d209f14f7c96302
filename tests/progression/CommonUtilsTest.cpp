// The shared utilities of progression: comparisons and their symbols, ordinals (and the refusal
// below 1), re-parenting at scale 1 and the clean-up of children.

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "progression/CommonUtils.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::CommonUtils;
using game::CompareMode;

namespace {

class CommonUtilsTest : public testing_support::EngineTest {};

// Has no behaviour. It exists only as the type that DestroyChildren looks for.
class Marked : public ComponentOf<Marked> {};

// Counts calls that reach it by name. A persistent click listener stores a target and the text
// "Hit", so the method has to be published in the operation table.
class Counter : public ComponentOf<Counter> {
public:
    ENGINE_OPERATIONS;
    int calls = 0;
    void Hit() { ++calls; }
};

// Builds the table once, on the first call, on top of the base class's table. Being static, it
// stays valid behind the returned pointer.
const OperationTable* Counter::Operations() const {
    static const OperationTable table(Super::Operations(), {Op("Hit", &Counter::Hit)});
    return &table;
}

}  // namespace

TEST_F(CommonUtilsTest, ComparesAndNamesItsComparison) {
    struct Case {
        CompareMode mode;
        int actual, target;
        bool result;
        const char* symbol;
    };
    // Equal values fail both strict comparisons, as with 4 against 4. A mode outside the enum,
    // such as 7, compares and prints like EQUALS.
    const Case cases[] = {{CompareMode::EQUALS, 3, 3, true, "="},     {CompareMode::EQUALS, 3, 4, false, "="},
                          {CompareMode::LESS_THAN, 3, 4, true, "<"},  {CompareMode::LESS_THAN, 4, 4, false, "<"},
                          {CompareMode::MORE_THAN, 5, 4, true, ">"},  {CompareMode::MORE_THAN, 4, 4, false, ">"},
                          {static_cast<CompareMode>(7), 4, 4, true, "="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(CommonUtils::Compare(c.mode, c.actual, c.target), c.result);
        // The integers are small enough to be exact as floats, so the float overload must give the
        // same result.
        EXPECT_EQ(CommonUtils::Compare(c.mode, static_cast<float>(c.actual), static_cast<float>(c.target)), c.result);
        // An empty colour gives the bare symbol, while a colour wraps it in a tag, as checked
        // after the loop.
        EXPECT_EQ(CommonUtils::CompareSymbol(c.mode, ""), c.symbol);
    }
    // The two values differ by less than a millionth and still count as unequal, so no tolerance
    // is applied.
    EXPECT_FALSE(CommonUtils::Compare(CompareMode::EQUALS, 0.1f + 0.2f, 0.3000001f)) << "floats compare exactly";
    EXPECT_EQ(CommonUtils::CompareSymbol(CompareMode::LESS_THAN, "#FF0000"), "<color=#FF0000><</color>");
}

TEST_F(CommonUtilsTest, OrdinalsTakeOnlyTheirOwnFirstThreeEndings) {
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {21, "21th"}, {22, "22th"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(CommonUtils::ToOrdinal(n), text) << n;
    // Zero and negative numbers give an empty text and an error that names the number. Nothing is
    // thrown.
    EXPECT_EQ(CommonUtils::ToOrdinal(0), "");
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "number 0 is invalid order"));
    EXPECT_EQ(CommonUtils::ToOrdinal(-4), "");
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "number -4 is invalid order"));
    EXPECT_EQ(CommonUtils::GetEnumDescription(game::GameMode::StoryMode), "");
}

TEST_F(CommonUtilsTest, AttachesAtScaleOneAndDestroysChildren) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Child");
    // The child starts at 0.3 under a parent at 2, so a local scale of 1 can be neither value left
    // over.
    child->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    CommonUtils::AttachTo(child->transform(), parent->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localScale(), (Vector3{1, 1, 1}));

    auto* marked = GameObject::Create("Marked", child->transform());
    marked->AddComponent<Marked>();
    auto* hidden = GameObject::Create("HiddenMarked", child->transform());
    hidden->AddComponent<Marked>();
    hidden->SetActive(false);
    // These references turn false once their object is destroyed, whereas the plain pointers would
    // dangle after the step.
    Ref<GameObject> m(marked), h(hidden), c(child);
    CommonUtils::DestroyChildren<Marked>(parent);
    // The outcome is read after a step, which gives the destruction time to take place.
    Step();
    EXPECT_FALSE(m) << "a marked descendant goes";
    EXPECT_TRUE(h) << "an inactive one is not looked at";
    // The child in between carries no marker, so it survives although an object below it was
    // destroyed.
    EXPECT_TRUE(c);
    CommonUtils::DestroyChildren(parent);
    Step();
    EXPECT_FALSE(c);
    EXPECT_TRUE(parent->transform()->children().empty());
}

TEST_F(CommonUtilsTest, RemovingClickListenersSilencesBoundAndAddedOnes) {
    auto* go = GameObject::Create("Button");
    auto* button = go->AddComponent<Button>();
    auto* counter = go->AddComponent<Counter>();
    // Two kinds of listener are attached, one bound by name and one added as a function, because
    // they have to be silenced separately.
    button->onClick.AddPersistent(counter, "Hit");
    int added = 0;
    button->onClick.AddListener([&] { ++added; });
    button->onClick.Invoke();
    ASSERT_EQ(counter->calls, 1);
    CommonUtils::RemoveAllClickListeners(button);
    button->onClick.Invoke();
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1) << "bound calls stay in the list, switched off";
    auto* copy = Instantiate(go);
    // The baseline is read from the copy itself, so the check holds whether or not copying carries
    // the count over.
    const int before = copy->GetComponent<Counter>()->calls;
    copy->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(copy->GetComponent<Counter>()->calls, before) << "and stay off in a copy";
}
