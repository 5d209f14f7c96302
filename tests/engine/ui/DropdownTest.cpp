// The pick-one list: its value rules, its caption, and opening and choosing by taps.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Builds a dropdown from boxes and labels and drives it in two ways: by setting its value
// directly, and by tapping where the box and its rows lie. Make wires the caption, list and row
// template and adds a listener that records each notified value in `heard`. The tests compare that
// record with the value and caption, so a change that notifies too often or too rarely shows up.
class DropdownTest : public testing_support::UiTest {
protected:
    // A dropdown at (360, 900) with its list below it and a 60-unit row template in the list.
    Dropdown* Make() {
        Image* box = Box("Dropdown", {360, 900}, {300, 60});
        auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
        dropdown->captionText = Label("Caption", box->transform());
        Image* list = Box("List", {360, 700}, {300, 300});
        dropdown->list = list->GetComponent<RectTransform>();
        Image* item = Box("Item", {0, 0}, {300, 60}, list->transform());
        Label("Text", item->transform());
        dropdown->itemTemplate = item->gameObject()->AddComponent<Button>();
        dropdown->onValueChanged.AddListener([this](int v) { heard.push_back(v); });
        return dropdown;
    }
    // The stretched rectangle makes the text follow its parent's size, so the labels need no size
    // of their own.
    Text* Label(const char* name, Transform* parent) {
        auto* go = GameObject::Create(name, parent);
        go->AddComponent<RectTransform>()->Stretch();
        return go->AddComponent<Text>();
    }
    // Notified values in order of arrival. It starts empty in each test, since GoogleTest builds a
    // new fixture object for every one.
    std::vector<int> heard;
};

TEST_F(DropdownTest, TheValueIsClampedToTheOptionsAndNotifiesOnlyOnChange) {
    Dropdown* d = Make();
    d->AddOptions({"Others", "Bug", "NewFeature"});
    Step();
    EXPECT_EQ(d->captionText->text, "Others");
    struct Case {
        int set;
        int expected;
    };
    // The order matters, as each row starts from the value the one before left. From 0, the first
    // 2 notifies; the second 2 and the 7, clamped to 2, change nothing; -3 becomes 0 and notifies,
    // and so does 1.
    for (Case c : {Case{2, 2}, Case{2, 2}, Case{7, 2}, Case{-3, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.set);
        d->SetValue(c.set);
        EXPECT_EQ(d->value(), c.expected);
        EXPECT_EQ(d->captionText->text, d->options[static_cast<size_t>(c.expected)].text);
    }
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 1})) << "a set to the value already held says nothing";
    // The value really moves here, from 1 to 0, so the unchanged count shows the silence of this
    // setter and not a repeated value.
    d->SetValueWithoutNotify(0);
    EXPECT_EQ(heard.size(), 3u);
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(d->captionText->text, "") << "no options: an empty caption";
}

TEST_F(DropdownTest, ATapOpensTheListAndATapOnARowChoosesItAndClosesTheList) {
    Dropdown* d = Make();
    d->AddOptions({"Others", "Bug", "NewFeature"});
    Step();
    EXPECT_FALSE(d->list->gameObject()->activeSelf()) << "closed until tapped";
    EXPECT_FALSE(d->itemTemplate->gameObject()->activeSelf());
    Tap({360, 900});
    ASSERT_TRUE(d->IsExpanded());
    ASSERT_EQ(d->list->transform()->childCount(), 4) << "the template and one row per option";
    // The rows stack down from the list's top (850): the third row's middle is at 850 - 150.
    Tap({360, 700});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText->text, "NewFeature");
    EXPECT_EQ(heard, (std::vector<int>{2}));
    Step();
    EXPECT_EQ(d->list->transform()->childCount(), 1) << "closing removes the rows";

    // The first tap opens the list again and the second closes it.
    Tap({360, 900});
    Tap({360, 900});
    EXPECT_FALSE(d->IsExpanded()) << "a second tap on the dropdown closes it unchanged";
    EXPECT_EQ(d->value(), 2);
}

}  // namespace
