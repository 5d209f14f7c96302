/*
 * Builds the support screen, its feedback and e-mail forms, the name popup and the warning panel
 * on a menu canvas, and hands back what the caller needs to run them. A panel starts as a dim
 * full-screen root that also carries the component its buttons call by method name; the parts go
 * in next, and the root is switched off once it is wired. Children made later lie over earlier
 * ones, so the order of creation is also the drawing order. The support screen joins the pieces:
 * it makes both forms on the same canvas, gives them to its controller and makes the entry button
 * open it.
 */
#include "content/prefabs/CloudForms.h"

#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuPopups.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ObjectSwitches.h"
#include "services/support/CustomerSupportController.h"
#include "services/support/PlayerNamePopup.h"

namespace content::forms {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

// A dimmed full-screen root with a card in the middle; answers the root.
RectTransform* Card(const std::string& name, Transform* canvas, Vector2 size, const std::string& title) {
    RectTransform* root = ui::Stretched(name, canvas);
    ui::Image(root, kDim, true);
    // The card is a sibling of the parts, not their parent, so it has to be made before them. Both
    // it and the root are centred, so offsets from the root's centre are offsets from the card's
    // too.
    SlicedImage(ui::Rect("Card", root, kCentre, {0, 0}, size), "popup", Color::white());
    // The title follows the card's height: on a card 760 high it is centred at 320, 60 under the
    // upper edge.
    parts::Label("Title", root, title, 40, kCentre, {0, size.y / 2 - 60}, {size.x - 60, 60}, kInk);
    return root;
}

// The drop-down of the feedback types: caption, list and its row template.
engine::Dropdown* TypePicker(Transform* parent, Vector2 at) {
    RectTransform* box = ui::Rect("FeedbackType", parent, kCentre, at, {520, 70});
    SlicedImage(box, "button", Color::white(), true);
    auto* dropdown = box->gameObject()->AddComponent<engine::Dropdown>();
    dropdown->captionText = ui::Text(ui::Rect("Caption", box, kCentre, {0, 0}, {480, 60}), "", 28, kInk);
    // Three rows of 70 make the height of 210, and half of that as the offset puts the list's
    // upper edge on the box's lower one.
    RectTransform* list = ui::Rect("List", box, kBottom, {0, -105}, {520, 210});
    ui::Image(list, kLavender, true);
    RectTransform* item = ui::Rect("Item", list, kTop, {0, -35}, {520, 70});
    ui::Image(item, Color::white(), true);
    ui::Text(ui::Stretched("Text", item), "", 28, kInk);
    dropdown->itemTemplate = item->gameObject()->AddComponent<engine::Button>();
    dropdown->list = list;
    return dropdown;
}

game::SubmitFeedbackUI* FeedbackForm(Transform* canvas) {
    RectTransform* root = Card("FeedbackForm", canvas, {640, 760}, "FEEDBACK");
    auto* form = root->gameObject()->AddComponent<game::SubmitFeedbackUI>();
    form->emailInput = TextBox("Email", root, {0, 170}, {520, 70}, "Your e-mail");
    form->feedbackInput = TextBox("Feedback", root, {0, -10}, {520, 220}, "Tell us what you think");
    // The other fields keep the single line TextBox gives them; this one is 220 high and takes
    // line breaks.
    form->feedbackInput->lineType = engine::InputField::LineType::MultiLineNewline;
    parts::OnClick(parts::CaptionButton("Send", root, "SEND", kCentre, {130, -300}, {220, 84}, true), form,
                   "OnSubmitFeedback");
    parts::OnClick(parts::CaptionButton("Close", root, "CLOSE", kCentre, {-130, -300}, {220, 84}), form, "Hide");
    form->feedbackType = TypePicker(root, {0, 260});  // last: its open list lies over the fields
    root->gameObject()->SetActive(false);
    return form;
}

// Built like the feedback form with one field and a lower card, so the buttons move up to -120:
// their lower edge at -162 stays inside the card, which ends at -210.
game::SubmitEmailUI* EmailForm(Transform* canvas) {
    RectTransform* root = Card("EmailForm", canvas, {640, 420}, "STAY IN TOUCH");
    auto* form = root->gameObject()->AddComponent<game::SubmitEmailUI>();
    form->emailInput = TextBox("Email", root, {0, 20}, {520, 70}, "Your e-mail");
    parts::OnClick(parts::CaptionButton("Send", root, "SEND", kCentre, {130, -120}, {220, 84}, true), form,
                   "OnSubmitEmail");
    parts::OnClick(parts::CaptionButton("Close", root, "CLOSE", kCentre, {-130, -120}, {220, 84}), form, "Hide");
    root->gameObject()->SetActive(false);
    return form;
}

}  // namespace

// The text starts empty; whoever shows the panel fills it through `txtContent`. Its area runs from
// 170 down to -90, just where the OK button begins, so a long message does not run under the
// button while it keeps to its area.
game::SomethingWentWrong* WarningPanel(Transform* canvas, const std::string& name) {
    RectTransform* root = ui::Stretched(name, canvas);
    ui::Image(root, kDim, true);
    auto* warning = root->gameObject()->AddComponent<game::SomethingWentWrong>();
    SlicedImage(ui::Rect("Card", root, kCentre, {0, 0}, {620, 380}), "popup", Color::white());
    warning->txtContent = parts::Label("Text", root, "", 28, kCentre, {0, 40}, {560, 260}, kInk);
    parts::OnClick(parts::CaptionButton("Ok", root, "OK", kCentre, {0, -130}, {220, 80}, true), warning, "Hide");
    root->gameObject()->SetActive(false);
    return warning;
}

engine::InputField* TextBox(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                            const std::string& placeholder) {
    RectTransform* box = ui::Rect(name, parent, kCentre, at, size);
    SlicedImage(box, "button", Color::white(), true);
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    // Both texts share this inner rectangle, so the hint and the typed text start at the same
    // place. A box of 520 by 70 leaves 490 by 60; a box must be larger than 30 by 10 to leave any
    // room.
    const Vector2 inner{size.x - 30, size.y - 10};
    field->textComponent = ui::Text(ui::Rect("Text", box, kCentre, {0, 0}, inner), "", 26, kInk,
                                    engine::TextAnchor::MiddleLeft);
    field->textComponent->supportRichText = false;  // typed text is shown as typed
    field->placeholder = ui::Text(ui::Rect("Placeholder", box, kCentre, {0, 0}, inner), placeholder, 26, kSoftInk,
                                  engine::TextAnchor::MiddleLeft);
    return field;
}

game::PlayerNamePopup* NamePopup(Transform* canvas) {
    RectTransform* root = Card("PlayerNamePopup", canvas, {620, 420}, "YOUR NAME");
    auto* popup = root->gameObject()->AddComponent<game::PlayerNamePopup>();
    popup->nameField = TextBox("Name", root, {0, 20}, {500, 80}, "Name on the leaderboard");
    // TextBox sets no limit of its own, so the popup sets the length of a name here.
    popup->nameField->characterLimit = 20;
    parts::OnClick(parts::CaptionButton("Save", root, "SAVE", kCentre, {130, -120}, {220, 84}, true), popup,
                   "SaveName");
    parts::OnClick(parts::CaptionButton("Close", root, "CLOSE", kCentre, {-130, -120}, {220, 84}), popup, "Hide");
    root->gameObject()->SetActive(false);
    return popup;
}

// Needs a real `entry`, which is used at once. The entry must lie outside the screen, since a
// button inside it would be hidden together with the screen it opens.
Transform* SupportScreen(Transform* canvas, engine::Button* entry) {
    entry->gameObject()->AddComponent<game::CustomerSupportButton>();
    RectTransform* screen = Card(kSupportPanel, canvas, {640, 720}, "SUPPORT");
    auto* support = screen->gameObject()->AddComponent<game::CustomerSupportController>();
    auto* display = screen->gameObject()->AddComponent<game::ObjectDisplayController>();
    parts::OnClick(parts::CaptionButton("Feedback", screen, "SEND FEEDBACK", kCentre, {0, 170}, {460, 90}, true),
                   support, "ShowFeedbackScreen");
    parts::OnClick(parts::CaptionButton("Email", screen, "LEAVE YOUR E-MAIL", kCentre, {0, 60}, {460, 90}), support,
                   "ShowSubmitEmailScreen");
    // Each row is a button's name, which is also its caption, and the controller operation it
    // calls; the operation's spelling must match the controller's.
    const char* pages[][2] = {{"Tiktok", "OnClickTiktok"}, {"Facebook", "OnClickFacebook"},
                              {"Youtube", "OnClickYoutube"}, {"Discord", "OnClickDiscord"}};
    // Fills two columns row by row: i = 0 lands at (-120, -60), 1 at (120, -60), 2 at (-120, -160)
    // and 3 at (120, -160). The bound is the number of rows in `pages` and has to change with it,
    // as do the places.
    for (int i = 0; i < 4; ++i) {
        const Vector2 place{i % 2 == 0 ? -120.0f : 120.0f, i < 2 ? -60.0f : -160.0f};
        parts::OnClick(parts::CaptionButton(pages[i][0], screen, pages[i][0], kCentre, place, {220, 80}), support,
                       pages[i][1]);
    }
    parts::OnClick(parts::CaptionButton("Close", screen, "CLOSE", kCentre, {0, -280}, {220, 84}), display, "Hide");
    // The forms are children of the canvas, made after the screen, so they open over it and do not
    // depend on the screen being on.
    support->submitFeedbackUI = FeedbackForm(canvas);
    support->submitEmailUI = EmailForm(canvas);
    screen->gameObject()->SetActive(false);
    parts::OnClick(entry, display, "Show");
    return screen;
}

}  // namespace content::forms
