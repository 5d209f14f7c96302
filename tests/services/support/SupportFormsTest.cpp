// The support, feedback, e-mail and player-name forms over a scripted cloud transport: the checks
// made before anything is sent, the toasts of each answer, and the name rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/cloud/ApplicationClient.h"
#include "services/cloud/CloudSettings.h"
#include "services/support/CustomerSupportController.h"
#include "services/support/PlayerNamePopup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeCloudTransport.h"
#include "tests/support/MenuFixtures.h"

namespace {

using namespace game;

// Makes an input field whose text component sits on the same object, wired up before any frame
// runs.
engine::InputField* Field(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = go->AddComponent<engine::Text>();
    return field;
}

class SupportFormsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::isApiEnabled = 1;
        // The address is never dialled, as the fake transport takes the requests, but its
        // /supporter part is in the paths that the tests count.
        CloudSettings::Use({"http://127.0.0.1:9/supporter", "", "", "support-token", ""});
        transport = std::make_shared<testing_support::FakeCloudTransport>();
        // The client is reached through a shared instance, so each test puts in a new transport
        // and its counts start at zero.
        ApplicationClient::Instance()->Supporter().UseTransport(transport);
        canvas = testing_support::PlaceToastCanvas();
    }
    // The inputs and the dropdown are assigned before Step(), so the form's first frame finds
    // them. No options are added here, yet the feedback test expects three after that frame: the
    // form supplies them itself.
    SubmitFeedbackUI* FeedbackForm() {
        auto* go = engine::GameObject::Create("Feedback", canvas->transform());
        go->AddComponent<engine::RectTransform>();
        auto* form = go->AddComponent<SubmitFeedbackUI>();
        form->emailInput = Field("Email", go->transform());
        form->feedbackInput = Field("Text", go->transform());
        form->feedbackType = go->AddComponent<engine::Dropdown>();
        Step();
        return form;
    }
    // Runs two frames first, so that the answer to a submission can arrive and raise its toast.
    std::string Toast() {
        Step(2);
        return testing_support::LastToast();
    }
    int Sent(const std::string& path) const { return transport->Count("POST", path); }

    std::shared_ptr<testing_support::FakeCloudTransport> transport;
    engine::GameObject* canvas = nullptr;
};

// The two cases that expect no request show that the checks come before sending. The upper-case
// address passes them, since the case without text gets as far as the complaint about the
// feedback. A refusal's toast is the message in the body if it has one, otherwise a fixed text,
// and that fixed text also replaces the transport's own error.
TEST_F(SupportFormsTest, FeedbackIsCheckedBeforeItIsSentAndEachAnswerHasItsToast) {
    SubmitFeedbackUI* form = FeedbackForm();
    ASSERT_EQ(form->feedbackType->options.size(), 3u);
    EXPECT_EQ(form->feedbackType->options[2].text, "NewFeature") << "one option per type, in value order";
    struct Case {
        const char* what;
        std::string email, text;
        game::HttpResult answer;
        std::string toast;
        int sent;
    } cases[] = {
        {"a domain without a dot", "me@localhost", "Hi", {}, "Please submit your correct email!", 0},
        {"no text", "ME@EXAMPLE.COM", "", {}, "Please input your feedback!", 0},
        {"accepted", "ME@EXAMPLE.COM", "Hi", {true, 200, R"({"success":true,"id":"fb-1"})", ""}, "Success!", 1},
        {"refused with a reason", "me@example.com", "Hi", {true, 500, R"({"success":false,"message":"Slow down"})", ""},
         "Slow down", 1},
        {"refused without one", "me@example.com", "Hi", {true, 401, R"({"success":false})", ""},
         "Submit feedback failed, please try again!", 1},
        {"no answer", "me@example.com", "Hi", {false, 0, "", "Connection error!!!"},
         "Submit feedback failed, please try again!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so `sent` counts this submission alone.
        transport->sent.clear();
        transport->Script("/feedback", c.answer);
        form->Show(std::nullopt);
        // Set after Show(), so the fields hold the case's values whatever opening the form put
        // there.
        form->emailInput->SetText(c.email);
        form->feedbackInput->SetText(c.text);
        form->feedbackType->SetValue(1);
        form->OnSubmitFeedback();
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Sent("/supporter/feedback"), c.sent);
    }
    // The last case got no answer, but its request was still recorded, so back() has an entry.
    // SetValue(1) picks the second option, and its index is what goes out as the type.
    EXPECT_NE(transport->sent.back().body.find(R"("type":1)"), std::string::npos) << "the picked type";
}

TEST_F(SupportFormsTest, TheEmailFormSkipsAnAddressTheBackendAlreadyHas) {
    auto* go = engine::GameObject::Create("Email", canvas->transform());
    go->AddComponent<engine::RectTransform>();
    auto* form = go->AddComponent<SubmitEmailUI>();
    form->emailInput = Field("Email", go->transform());
    form->Show(GetUserInformationResponse{"known@example.com", true});
    EXPECT_EQ(form->emailInput->text(), "known@example.com") << "filled from what the backend knows";
    // The field still holds the address that Show() put in, so the form answers with a toast and
    // posts nothing.
    form->OnSubmitEmail();
    EXPECT_EQ(Toast(), "Your email is already submitted");
    EXPECT_EQ(Sent("/supporter/follow-us"), 0);
    // No answer is scripted for this path, so the success comes from the fake transport's default.
    form->emailInput->SetText("new@example.com");
    form->OnSubmitEmail();
    EXPECT_EQ(Toast(), "Success!");
    EXPECT_EQ(Sent("/supporter/follow-us"), 1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SupportFormsTest, TheSupportScreenOpensAFormOnlyOnceTheUserInformationRequestEnded) {
    transport->Script("/user-information", {false, 0, "", "Connection error!!!"});
    SubmitFeedbackUI* form = FeedbackForm();
    // FeedbackForm() leaves its object active, so it is hidden here; otherwise the checks below
    // could not tell whether the support screen opened it.
    form->gameObject()->SetActive(false);
    auto* go = engine::GameObject::Create("Support", canvas->transform());
    go->AddComponent<engine::RectTransform>();
    auto* support = go->AddComponent<CustomerSupportController>();
    support->submitFeedbackUI = form;
    support->ShowFeedbackScreen();
    // One frame is too few for the scripted answer to end the wait; the three that follow are
    // enough.
    Step();
    EXPECT_FALSE(form->gameObject()->activeSelf()) << "waits for the answer";
    Step(3);
    EXPECT_TRUE(support->isUserInfoLoaded) << "a failed request ends the wait too";
    EXPECT_TRUE(form->gameObject()->activeSelf());
    // The first request failed, but it still counts as loaded, so asking again sends nothing and
    // the count stays at 1.
    support->GetUserInformation();
    Step(2);
    EXPECT_EQ(transport->Count("GET", "/supporter/user-information"), 1) << "asked once per screen";
}

TEST_F(SupportFormsTest, TheNamePopupKeepsLettersDigitsAndSpacesAndTellsTheNameButton) {
    auto* popupObject = engine::GameObject::Create("NamePopup", canvas->transform());
    popupObject->AddComponent<engine::RectTransform>();
    auto* popup = popupObject->AddComponent<PlayerNamePopup>();
    popup->nameField = Field("Name", popupObject->transform());
    auto* buttonObject = engine::GameObject::Create("NameButton", canvas->transform());
    buttonObject->AddComponent<engine::RectTransform>();
    auto* button = buttonObject->AddComponent<PlayerNameButtonController>();
    // The button is tied to the popup before the first frame, and later shows each saved name
    // without being told by the test.
    button->playerNamePopup = popup;
    button->playerName = buttonObject->AddComponent<engine::Text>();
    int closes = 0;
    std::vector<std::string> changes;
    popup->onClose = [&] { ++closes; };
    popup->onPlayerNameChanged = [&](const std::string& n) { changes.push_back(n); };
    Step();
    // Nothing has been saved yet, so both the field and the button show the default name.
    EXPECT_EQ(popup->nameField->text(), "Anonymous");
    EXPECT_EQ(button->playerName->text, "Anonymous");

    // The field filters as the text is set, before any saving: the hyphen and both exclamation
    // marks go, and the space before the 2 stays.
    popup->nameField->SetText("Mai-Anh!! 2");
    EXPECT_EQ(popup->nameField->text(), "MaiAnh 2");
    // One save stores the filtered name, updates the button and calls each of the two callbacks
    // once.
    popup->SaveName();
    EXPECT_EQ(StoreProvider::instance.PlayerProfileStore().GetPlayerName(), "MaiAnh 2");
    EXPECT_EQ(button->playerName->text, "MaiAnh 2");
    EXPECT_EQ(closes, 1) << "saving hides the popup";
    EXPECT_EQ(changes, (std::vector<std::string>{"MaiAnh 2"}));

    popup->Show();
    // An empty name is a valid choice: it does not bring back "Anonymous", and the button goes
    // blank with it.
    popup->nameField->SetText("");
    popup->SaveName();
    EXPECT_EQ(StoreProvider::instance.PlayerProfileStore().GetPlayerName(), "") << "an empty name is stored";
    EXPECT_EQ(button->playerName->text, "");
}

}  // namespace
