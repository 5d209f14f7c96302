// Text entry: focus by tap, typing filtered by content type and limit, and the ways an edit ends.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using K = RawInputEvent::Kind;

namespace {

// Sets up one field with a label and a placeholder, and a second box to tap outside it. Most edits
// go the way a player's would: a tap gives focus, Type and Key push raw events and run a frame,
// and the listener records the final text in `ended`. The password and filter tests call the field
// directly and need no focus.
class InputFieldTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* box = Box("Field", {360, 640}, {400, 60});
        field = box->gameObject()->AddComponent<InputField>();
        auto* labelGo = GameObject::Create("Label", box->transform());
        labelGo->AddComponent<RectTransform>()->Stretch();
        label = labelGo->AddComponent<Text>();
        field->textComponent = label;
        auto* holderGo = GameObject::Create("Placeholder", box->transform());
        holderGo->AddComponent<RectTransform>()->Stretch();
        placeholder = holderGo->AddComponent<Text>();
        field->placeholder = placeholder;
        field->onEndEdit.AddListener([this](std::string t) { ended.push_back(t); });
        Box("Elsewhere", {360, 200});
    }
    void Type(const std::string& text) {
        RawInputEvent e;
        e.kind = K::Text;
        e.text = text;
        Input::Push(e);
        Step();
    }
    // The release is pushed after the frame, so press and release never share one. It waits in the
    // queue until the next step, whichever call makes it.
    void Key(KeyCode k) {
        RawInputEvent e;
        e.kind = K::KeyDown;
        e.key = k;
        Input::Push(e);
        e.kind = K::KeyUp;
        Step();
        Input::Push(e);
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesAndTypingFillsTheField) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "unfocused fields take no typing";
    Tap({360, 640});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(InputField::anyFocused());
    Type("Tiến ");
    Type("Lê");
    EXPECT_EQ(field->text(), "Tiến Lê");
    EXPECT_FALSE(placeholder->enabled());
    Key(KeyCode::Backspace);
    // In UTF-8 the letter ê takes more than one byte, so removing a single byte would leave broken
    // text.
    EXPECT_EQ(field->text(), "Tiến L") << "Backspace removes a whole letter";
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Tiến L"});
    EXPECT_EQ(label->text, "Tiến L") << "no caret once the edit ends";
}

TEST_F(InputFieldTest, APressElsewhereOrTheBackKeyEndsTheEdit) {
    Tap({360, 640});
    Type("a");
    Tap({360, 200});
    EXPECT_FALSE(field->isFocused());
    Tap({360, 640});
    Key(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    // The second edit ends with nothing typed and is still reported, with the text it already had.
    EXPECT_EQ(ended, (std::vector<std::string>{"a", "a"}));
}

TEST_F(InputFieldTest, PasswordsAreMaskedAndLimitsHold) {
    field->contentType = InputField::ContentType::Password;
    field->characterLimit = 4;
    field->SetText("secret");
    // The limit holds for text set from code too: six letters are cut to four, and the label shows
    // one star for each.
    EXPECT_EQ(field->text(), "secr");
    EXPECT_EQ(label->text, "****");
}

// `result` is the whole text after typing, `current` included, not just the characters let
// through.
struct FilterCase {
    InputField::ContentType type;
    const char* current;
    const char* typed;
    const char* result;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FilterCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << "type " << int(c.type) << " typing '" << c.typed << "'"; }

// The base is already a test fixture, so only the parameter interface is added to it.
class InputFieldFilterTest : public InputFieldTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(InputFieldFilterTest, ContentTypesLetThroughWhatTheyAllow) {
    const FilterCase& c = GetParam();
    field->contentType = c.type;
    EXPECT_EQ(field->Filter(c.current, c.typed), c.result);
}

using T = InputField::ContentType;
// What is already there counts: after "1.5" a second point is dropped and the 2 kept, giving
// "1.52". A minus passes only at the front, so "-12a3-" becomes "-123".
INSTANTIATE_TEST_SUITE_P(Types, InputFieldFilterTest,
                         ::testing::Values(FilterCase{T::IntegerNumber, "", "-12a3-", "-123"},
                                           FilterCase{T::DecimalNumber, "1.5", ".2", "1.52"},
                                           FilterCase{T::Alphanumeric, "", "ab 1_é", "ab1"},
                                           FilterCase{T::EmailAddress, "", "me+x@mail.com ", "me+x@mail.com"},
                                           FilterCase{T::Standard, "", "a\tb\nc", "abc"},
                                           FilterCase{T::Name, "", "Anh Đức2", "Anh Đức"}));

}  // namespace
