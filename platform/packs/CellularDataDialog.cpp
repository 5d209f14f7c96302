/*
 * Builds the mobile-data prompt on an overlay canvas and turns a button press into the result of a
 * confirmation operation. Open stores the operation in the new component and wires both buttons to
 * Answer, which fills in the result, completes the operation and destroys the prompt.
 */
#include "platform/packs/CellularDataDialog.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "platform/packs/AssetPackDelivery.h"

namespace platform {

CellularDataDialog* CellularDataDialog::Open(std::shared_ptr<CellularDataConfirmation> answer) {
    using engine::Color;
    engine::GameObject* root = ui::OverlayCanvas("CellularDataDialog", kSortingOrder);
    auto* dialog = root->AddComponent<CellularDataDialog>();
    dialog->answer_ = std::move(answer);
    ui::Image(ui::Stretched("Dim", root->transform()), Color(0, 0, 0, 0.6f));
    engine::RectTransform* box = ui::Rect("Box", root->transform(), {0.5f, 0.5f}, {0, 0}, {600, 420});
    ui::Image(box, Color(0.97f, 0.97f, 0.97f));
    ui::Text(ui::Rect("Title", box, {0.5f, 1}, {0, -60}, {560, 60}), "Download over mobile data?", 34,
             Color(0.1f, 0.1f, 0.1f))
        ->fontStyle = engine::FontStyle::Bold;
    ui::Text(ui::Rect("Message", box, {0.5f, 0.5f}, {0, 30}, {540, 120}),
             "This song's data is not on the device yet. You are not on Wi-Fi.", 26, Color(0.2f, 0.2f, 0.2f));
    // The listeners go through a Ref and test it, so a click that arrives after the dialog is gone
    // does nothing.
    engine::Ref<CellularDataDialog> self(dialog);
    ui::Button("Wait", box, {0.5f, 0}, {-140, 70}, {250, 80}, Color(0.75f, 0.75f, 0.78f), "Wait for Wi-Fi", 26)
        ->onClick.AddListener([self] {
            if (self) self->Answer(false);
        });
    ui::Button("Download", box, {0.5f, 0}, {140, 70}, {250, 80}, Color(0.15f, 0.55f, 0.95f), "Download now", 26)
        ->onClick.AddListener([self] {
            if (self) self->Answer(true);
        });
    engine::DontDestroyOnLoad(root);
    return dialog;
}

void CellularDataDialog::Answer(bool allow) {
    // Moving the operation out first makes a second press return here, so the first answer stands.
    if (!answer_) return;
    auto answer = std::move(answer_);
    answer_ = nullptr;
    // Set before Complete, so whatever continues on completion already finds the permission in
    // place.
    if (allow) AssetPackDelivery::SetMobileDataAllowed(true);
    answer->allowed = allow;
    answer->Complete();
    engine::Destroy(gameObject());
}

}  // namespace platform
