#pragma once
// The support screen: feedback (a type, a text and an e-mail address), an e-mail address left to
// be followed up, and the game's social pages. It first asks the backend what it knows of this
// device and opens a form only once that request has ended, either way.
//
// Rules:
// - An address must pass StringUtils::EmailValidate; a feedback text must not be empty; a
//   refused check toasts its reason and sends nothing.
// - A feedback answer with success toasts "Success!" and hides the form; an answer without it
//   toasts its message, or "Submit feedback failed, please try again!" when it has none (an
//   answer with an error status still reaches here when its body is JSON).
// - Neither the address, the text nor the device identifier is logged.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "services/cloud/CloudRecords.h"

namespace game {

enum class FeedbackType { Others = 0, Bug = 1, NewFeature = 2 };

class SubmitFeedbackUI : public engine::ComponentOf<SubmitFeedbackUI> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kInvalidEmail = "Please submit your correct email!";
    static constexpr const char* kNoFeedback = "Please input your feedback!";
    static constexpr const char* kSuccess = "Success!";
    static constexpr const char* kFailed = "Submit feedback failed, please try again!";

    engine::Ref<engine::InputField> emailInput;
    engine::Ref<engine::InputField> feedbackInput;
    engine::Ref<engine::Dropdown> feedbackType;

    void Start() override;
    void Show(const std::optional<GetUserInformationResponse>& info);
    void Hide();
    void OnSubmitFeedback();
};

class SubmitEmailUI : public engine::ComponentOf<SubmitEmailUI> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kAlreadySubmitted = "Your email is already submitted";
    static constexpr const char* kFailed = "Submit failed, please try again!";

    engine::Ref<engine::InputField> emailInput;
    std::optional<GetUserInformationResponse> userInformation;

    void Show(const std::optional<GetUserInformationResponse>& info);
    void Hide();
    void OnSubmitEmail();
};

class CustomerSupportController : public engine::ComponentOf<CustomerSupportController> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<SubmitEmailUI> submitEmailUI;
    engine::Ref<SubmitFeedbackUI> submitFeedbackUI;
    std::optional<GetUserInformationResponse> userInformation;  // none until answered
    bool isUserInfoLoaded = false;  // the user-information request has ended, either way

    void Start() override;
    void GetUserInformation();
    void ShowFeedbackScreen();
    void ShowSubmitEmailScreen();
    void OnClickTiktok();
    void OnClickFacebook();
    void OnClickYoutube();
    void OnClickDiscord();

private:
    engine::Routine ShowFormCor(bool feedback);
};

// The support screen's entry: shown only while online calls are on.
class CustomerSupportButton : public engine::ComponentOf<CustomerSupportButton> {
public:
    void Start() override;
};

}  // namespace game
