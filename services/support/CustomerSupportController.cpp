/*
 * Runs the support screen and its two forms on top of the supporter client. The controller asks
 * for the user information at Start, and opening a form waits behind a loading overlay until that
 * request has ended, then passes the result on so that a known address can be filled in. Each form
 * checks its input, sends a request and reports the outcome as a toast. Answers arrive through
 * callbacks that may outlive the component, so these hold a Ref and test it before use.
 */
#include "services/support/CustomerSupportController.h"

#include "core/GameConfig.h"
#include "core/StringUtils.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Operations.h"
#include "menus/AlphaLoading.h"
#include "menus/ToastManager.h"
#include "services/cloud/ApplicationClient.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.5f;

void Toast(const std::string& text) {
    // Without a toast manager the message is dropped silently.
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

SupporterClient& Supporter() { return ApplicationClient::Instance()->Supporter(); }

// An unknown or empty address leaves the field alone, so text typed earlier survives reopening the
// form.
void PutKnownEmail(engine::InputField* field, const std::optional<GetUserInformationResponse>& info) {
    if (field && info && !info->email.empty()) field->SetText(info->email);
}

// A field that is not assigned reads as empty text.
std::string Text(const engine::Ref<engine::InputField>& field) { return field ? field->text() : ""; }

}  // namespace

// Feedback form.

const engine::OperationTable* SubmitFeedbackUI::Operations() const {
    // Built once on the first call and shared by all instances, so it holds method pointers and
    // nothing that belongs to one form.
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnSubmitFeedback", &SubmitFeedbackUI::OnSubmitFeedback),
                                               engine::Op("Hide", &SubmitFeedbackUI::Hide)});
    return &table;
}

void SubmitFeedbackUI::Start() {
    engine::Dropdown* dropdown = feedbackType.get();
    if (!dropdown) return;
    // Options already in the dropdown would push these to higher indexes, and OnSubmitFeedback
    // would then send the wrong type.
    dropdown->ClearOptions();
    dropdown->AddOptions({"Others", "Bug", "NewFeature"});  // the index is the FeedbackType
}

void SubmitFeedbackUI::Show(const std::optional<GetUserInformationResponse>& info) {
    gameObject()->SetActive(true);
    PutKnownEmail(emailInput.get(), info);
}

void SubmitFeedbackUI::Hide() { gameObject()->SetActive(false); }

// The address is checked before the text, and the first failure returns, so one press shows one
// reason even when both are wrong.
void SubmitFeedbackUI::OnSubmitFeedback() {
    const std::string email = Text(emailInput);
    if (!StringUtils::EmailValidate(email)) return Toast(kInvalidEmail);
    const std::string content = Text(feedbackInput);
    if (content.empty()) return Toast(kNoFeedback);
    SendFeedbackRequest request;
    // The dropdown's index is sent unchanged as the type: choosing "Bug" sends 1. Without a
    // dropdown the feedback goes out as Others, 0.
    request.feedback.type = feedbackType ? feedbackType->value() : static_cast<int>(FeedbackType::Others);
    request.feedback.content = content;
    request.feedback.email = email;
    engine::Ref<SubmitFeedbackUI> self(this);
    Supporter().SendFeedback(
        request,
        [self](SendFeedbackResponse answer) {
            // Returning here keeps the form open with its text, so the user can try again without
            // retyping.
            if (!answer.success) return Toast(answer.message.empty() ? kFailed : answer.message);
            Toast(kSuccess);
            if (SubmitFeedbackUI* form = self.get()) form->Hide();
        },
        [] { Toast(kFailed); });
}

// E-mail form.

const engine::OperationTable* SubmitEmailUI::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnSubmitEmail", &SubmitEmailUI::OnSubmitEmail),
                                               engine::Op("Hide", &SubmitEmailUI::Hide)});
    return &table;
}

void SubmitEmailUI::Show(const std::optional<GetUserInformationResponse>& info) {
    // Kept for OnSubmitEmail, which compares the typed address with the one the backend already
    // had.
    userInformation = info;
    gameObject()->SetActive(true);
    PutKnownEmail(emailInput.get(), info);
}

void SubmitEmailUI::Hide() { gameObject()->SetActive(false); }

void SubmitEmailUI::OnSubmitEmail() {
    const std::string email = Text(emailInput);
    if (!StringUtils::EmailValidate(email)) return Toast(SubmitFeedbackUI::kInvalidEmail);
    // An exact comparison, so an address that differs only in letter case is sent. With no user
    // information the check is passed over.
    if (userInformation && userInformation->email == email) return Toast(kAlreadySubmitted);
    FollowUsRequest request;
    request.email = email;
    engine::Ref<SubmitEmailUI> self(this);
    Supporter().FollowUs(
        request,
        [self](FollowUsResponse) {
            Toast(SubmitFeedbackUI::kSuccess);
            if (SubmitEmailUI* form = self.get()) form->Hide();
        },
        [] { Toast(kFailed); });
}

// The screen.

const engine::OperationTable* CustomerSupportController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("ShowFeedbackScreen", &CustomerSupportController::ShowFeedbackScreen),
         engine::Op("ShowSubmitEmailScreen", &CustomerSupportController::ShowSubmitEmailScreen),
         engine::Op("OnClickTiktok", &CustomerSupportController::OnClickTiktok),
         engine::Op("OnClickFacebook", &CustomerSupportController::OnClickFacebook),
         engine::Op("OnClickYoutube", &CustomerSupportController::OnClickYoutube),
         engine::Op("OnClickDiscord", &CustomerSupportController::OnClickDiscord)});
    return &table;
}

void CustomerSupportController::Start() { GetUserInformation(); }

void CustomerSupportController::GetUserInformation() {
    if (isUserInfoLoaded) return;
    engine::Ref<CustomerSupportController> self(this);
    // Both callbacks set isUserInfoLoaded, because ShowFormCor waits on it and would keep the
    // overlay up forever if a failure left it false. After a failure userInformation stays empty
    // and the forms open without a known address.
    Supporter().GetUserInformation(
        [self](GetUserInformationResponse answer) {
            if (CustomerSupportController* c = self.get()) {
                c->userInformation = std::move(answer);
                c->isUserInfoLoaded = true;
            }
        },
        [self] {
            if (CustomerSupportController* c = self.get()) c->isUserInfoLoaded = true;
        });
}

void CustomerSupportController::ShowFeedbackScreen() { StartCoroutine(ShowFormCor(true)); }
void CustomerSupportController::ShowSubmitEmailScreen() { StartCoroutine(ShowFormCor(false)); }

// Looks at the flag once per frame. If the request has already ended, the loop is skipped and the
// overlay is told to start and end without a frame between.
engine::Routine CustomerSupportController::ShowFormCor(bool feedback) {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kFadeSeconds);
    while (!isUserInfoLoaded) co_await engine::NextFrame();
    // Looked up again instead of reusing the first pointer, since the overlay may have gone during
    // the wait.
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kFadeSeconds);
    if (feedback) {
        if (SubmitFeedbackUI* form = submitFeedbackUI.get()) form->Show(userInformation);
    } else if (SubmitEmailUI* form = submitEmailUI.get()) {
        form->Show(userInformation);
    }
}

void CustomerSupportController::OnClickTiktok() { engine::Application::OpenURL(GameConfig::shortVideoUrl); }
void CustomerSupportController::OnClickFacebook() { engine::Application::OpenURL(GameConfig::socialPageUrl); }
void CustomerSupportController::OnClickYoutube() { engine::Application::OpenURL(GameConfig::videoChannelUrl); }
void CustomerSupportController::OnClickDiscord() { engine::Application::OpenURL(GameConfig::chatInviteUrl); }

// Decided once at Start: zero or a negative value hides the button, and a later change of
// isApiEnabled is not noticed here.
void CustomerSupportButton::Start() { gameObject()->SetActive(GameConfig::isApiEnabled > 0); }

}  // namespace game
