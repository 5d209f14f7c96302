/*
 * Drives three small panels: a rating question, an exit question and a warning. The rating popup
 * is a chain of pages on one pair of buttons, where SetPage swaps captions, text and click
 * handlers so that an answer leads to the next page or closes the popup. The exit popup opens on
 * Escape and toggles a separate object, while the warning toggles its own.
 */
#include "menus/MenuPopups.h"

#include "core/GameConfig.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"

namespace game {

namespace {

// A button that is not set, or has no text below it, is passed over, so a page still works with
// parts of the popup absent.
void SetCaption(const engine::Ref<engine::Button>& button, const char* caption) {
    if (!button) return;
    if (engine::Text* text = button->GetComponentInChildren<engine::Text>(true)) text->text = caption;
}

}  // namespace

// ---- The rating question ---------------------------------------------------------------------

const engine::OperationTable* RatePopup::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("RandomShow", &RatePopup::RandomShow), engine::Op("RateNow", &RatePopup::RateNow),
                              engine::Op("RemindLater", &RatePopup::RemindLater), engine::Op("NotRate", &RatePopup::NotRate)});
    return &table;
}

void RatePopup::Start() {
    Super::Start();
    init();
    ShowLikeQuestion();
}

void RatePopup::RandomShow() {
    const bool rated = engine::PlayerPrefs::GetInt(kRatedKey, 0) == 1;
    engine::Debug::Log(std::string(" Is rate ") + (rated ? "True" : "False"));
    // Once the rated flag is stored the question no longer comes up this way. Otherwise it appears
    // only when the draw is 0.
    if (rated || engine::Random::Range(0, kOddsDivisor) != 0) return;
    // The first page is set again before showing, as an earlier showing may have left the popup on
    // a later page.
    ShowLikeQuestion();
    showPopup();
}

// The answers are passed as member function pointers, so one routine serves every page. The
// question text is skipped when status is not set, and a missing button is left unbound.
void RatePopup::SetPage(const char* yes, const char* no, const char* question, Page onYes, Page onNo) {
    SetCaption(btnYes, yes);
    SetCaption(btnNo, no);
    if (status) status->text = question;
    engine::Ref<RatePopup> self(this);
    auto bind = [&self](const engine::Ref<engine::Button>& button, Page page) {
        if (!button) return;
        // Calls wired to the button in the scene are switched off and earlier listeners removed;
        // otherwise one click would run the answers of previous pages along with the new one.
        button->onClick.SetPersistentCallsEnabled(false);
        button->onClick.RemoveAllListeners();
        // The outer lambda borrows self, but the listener copies it, because it runs long after
        // SetPage has returned and perhaps after the popup is gone.
        button->onClick.AddListener([self, page] {
            if (RatePopup* p = self.get()) (p->*page)();
        });
    };
    bind(btnYes, onYes);
    bind(btnNo, onNo);
}

void RatePopup::ShowLikeQuestion() { SetPage("Có chứ <3", "Ghét vãi", enjoy, &RatePopup::ShowLike, &RatePopup::NotRate); }

void RatePopup::ShowLike() {
    SetPage("Ngay và luôn", "Biến !!!", like, &RatePopup::RateNow, &RatePopup::RemindLater);
    StartCoroutine(ReShow());
}

void RatePopup::showUnlike() {
    SetPage("Ok, sure", "No, thanks", dont_like, &RatePopup::RateNow, &RatePopup::RemindLater);
    StartCoroutine(ReShow());
}

void RatePopup::RateNow() {
    hidePopup();
    engine::Application::OpenURL(GameConfig::storeUrl);
    // The flag records that the store was opened, not that a rating was given; from then on
    // RandomShow stays quiet.
    engine::PlayerPrefs::SetInt(kRatedKey, 1);
}

void RatePopup::RemindLater() {
    hidePopup();
    // Putting the question off also closes the game, but only on Android and in the scene named
    // "main"; elsewhere the popup just hides.
    if (engine::SceneManager::GetActiveScene().name == "main" && engine::Application::platform == "Android")
        engine::Application::Quit();
}

void RatePopup::NotRate() { hidePopup(); }

// ---- The exit question -----------------------------------------------------------------------

const engine::OperationTable* ExitGamePopup::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("Show", &ExitGamePopup::Show), engine::Op("Hide", &ExitGamePopup::Hide)});
    return &table;
}

void ExitGamePopup::Awake() {
    // Quitting needs nothing from the popup, so this listener captures nothing; the one for No
    // reaches back into the popup and goes through a Ref.
    if (btnYes) btnYes->onClick.AddListener([] { engine::Application::Quit(); });
    if (btnNo)
        btnNo->onClick.AddListener([self = engine::Ref<ExitGamePopup>(this)] {
            if (ExitGamePopup* p = self.get()) p->Hide();
        });
}

void ExitGamePopup::Update() {
    // Escape only opens the question. Pressing it again leaves the panel open, and closing goes
    // through Hide.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Show();
}

void ExitGamePopup::Show() {
    if (gShow) gShow->SetActive(true);
}

void ExitGamePopup::Hide() {
    if (gShow) gShow->SetActive(false);
}

// ---- The warning panel -----------------------------------------------------------------------

const engine::OperationTable* SomethingWentWrong::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("Hide", &SomethingWentWrong::Hide)});
    return &table;
}

void SomethingWentWrong::ShowWarning(const std::string& text) {
    // The text is set before the panel is switched on, so the previous warning does not flash up.
    if (txtContent) txtContent->text = text;
    gameObject()->SetActive(true);
}

void SomethingWentWrong::Hide() { gameObject()->SetActive(false); }

}  // namespace game
