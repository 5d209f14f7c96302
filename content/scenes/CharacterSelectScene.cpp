#include "content/scenes/CharacterSelectScene.h"

#include "chart/CharacterData.h"
#include "content/components/LayoutHelpers.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/scenes/FreePlayScene.h"
#include "core/GameStatic.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/SwapCharacterSelect.h"
#include "menus/ToastHolder.h"
#include "menus/chartest/CharacterDetailUI.h"
#include "menus/chartest/CharacterItemUI.h"
#include "menus/chartest/CharacterSelectionController.h"
#include "menus/chartest/ListCharacterController.h"
#include "menus/chartest/SelectCharacterController.h"
#include "modes/chartest/CharacterTestSongUI.h"
#include "platform/OverlayUi.h"
#include "services/BannerArea.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

constexpr Vector2 kTileSize{640, 190};
constexpr float kListTop = 200;     // from the top of the screen, under the title
constexpr float kListBottom = 120;  // from the bottom, before the banner area moves it
constexpr float kCardWidth = 700;   // the details card: the song rows are 680 wide
constexpr float kCardHeight = 820;

// A scroll view between `top` and `bottom` of its parent, with a column of children that it
// scrolls; answers the column.
RectTransform* ScrollingColumn(const char* name, Transform* parent, float top, float bottom, float spacing,
                               RectTransform** viewOut = nullptr) {
    RectTransform* view = ui::Rect(name, parent, kCentre, {0, 0}, {0, 0});
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({0, bottom});
    view->SetOffsetMax({0, -top});
    ui::Image(view, Color(0, 0, 0, 0), true);  // drags between the rows scroll too
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    RectTransform* column = ui::Rect("Column", view, kTop, {0, 0}, {0, 0});
    column->SetAnchors({0, 1}, {1, 1});
    column->SetPivot({0.5f, 1});
    auto* stack = column->gameObject()->AddComponent<VerticalStack>();
    stack->spacing = spacing;
    stack->fitHeight = true;
    scroll->content = column;
    if (viewOut) *viewOut = view;
    return column;
}

// The tile template: the icon on the left, the lock group (mark and UNLOCK advert button) and
// the SONGS button on the right.
game::CharacterItemUI* MakeTile(Transform* holder) {
    RectTransform* rect = ui::Rect("CharacterTile", holder, kTop, {0, 0}, kTileSize);
    SlicedImage(rect, "popup", Color::white());
    auto* tile = rect->gameObject()->AddComponent<game::CharacterItemUI>();
    RectTransform* face = ui::Rect("Icon", rect, kLeft, {110, 0}, {150, 150});
    engine::Image* icon = ui::Image(face, Color::white(), false);
    icon->preserveAspect = true;
    tile->icon = icon;

    RectTransform* lock = ui::Rect("Lock", rect, kCentre, {0, 0}, kTileSize);
    RectTransform* mark = ui::Rect("Mark", lock, kLeft, {250, 0}, {90, 90});
    ui::Image(mark, kInk, false);
    ui::Text(ui::Stretched("Caption", mark), "LOCK", 22, kGold)->fontStyle = engine::FontStyle::Bold;
    RectTransform* watch = ui::Rect("Unlock", lock, kRight, {-150, 0}, {250, 90});
    SlicedImage(watch, "button_primary", Color::white(), true);
    parts::OnClick(watch->gameObject()->AddComponent<engine::Button>(), tile, "UnlockCharacter");
    parts::Picture("AdIcon", watch, "icon_advert", kLeft, {44, 0}, {56, 56});
    ui::Text(ui::Rect("Caption", watch, kCentre, {30, 0}, {160, 80}), "UNLOCK", 26, kInk)->fontStyle =
        engine::FontStyle::Bold;
    tile->iconLock = lock->gameObject();

    engine::Button* detail = parts::CaptionButton("Detail", rect, "SONGS", kRight, {-150, 0}, {250, 90}, true);
    parts::OnClick(detail, tile, "ShowCharacterDetail");
    tile->btnDetail = detail->gameObject();
    return tile;
}

game::SongUI* CharacterTestRow(GameObject& row) { return row.AddComponent<game::CharacterTestSongUI>(); }

// The details panel over a dimmed screen; the component stays active (it is found from its start
// on), the panel it shows is hidden.
void BuildDetail(Transform* canvas, Transform* templates) {
    auto* detail = ui::Stretched("CharacterDetail", canvas)->gameObject()->AddComponent<game::CharacterDetailUI>();
    RectTransform* root = ui::Stretched("Panel", detail->transform());
    ui::Image(root, kDim);  // also keeps taps off the tiles behind it
    RectTransform* card = ui::Rect("Card", root, kCentre, {0, 0}, {kCardWidth, kCardHeight});
    SlicedImage(card, "popup", Color::white(), true);
    RectTransform* face = ui::Rect("Icon", card, kTop, {0, -130}, {180, 180});
    engine::Image* icon = ui::Image(face, Color::white(), false);
    icon->preserveAspect = true;
    detail->icon = icon;
    parts::OnClick(parts::CaptionButton("Close", card, "X", {1, 1}, {-50, -50}, {80, 80}), detail, "Hide");
    detail->listSongContainer = ScrollingColumn("Songs", card, 250, 20, 10);
    game::SongUI* cell = MakeSongRow(templates, CharacterTestRow);
    // The character under test sings the song, so the song's own pair of singers has no say here;
    // the hidden picker stays on its first singer.
    if (game::SwapCharacterSelect* swap = cell->swapCharacterSelect.get()) swap->gameObject()->SetActive(false);
    detail->songCellTemplate = static_cast<game::CharacterTestSongUI*>(cell);
    detail->container = root->gameObject();
    root->gameObject()->SetActive(false);
}

void BuildCharacterSelect() {
    GameObject* canvas = MenuCanvas();
    GameObject* root = GameObject::Create("CharacterSelect");
    root->AddComponent<game::GameStatic>();
    // The list starts before the controller: its default unlocks are in before the tiles are made.
    auto* list = GameObject::Create("ListCharacterController")->AddComponent<game::ListCharacterController>();
    list->characterConfig = engine::Resources::Load<game::CharacterConfig>(game::CharacterConfig::kResource);
    auto* controller = root->AddComponent<game::SelectCharacterController>();
    root->AddComponent<game::CharacterSelectionController>();

    engine::Text* heading = parts::Label("Title", canvas->transform(), "CHARACTER TEST", 44, kTop, {40, -90}, {480, 80});
    heading->fontStyle = engine::FontStyle::Bold;
    parts::OnClick(parts::CaptionButton("Back", canvas->transform(), "BACK", {0, 1}, {80, -90}, {120, 70}),
                   controller, "OnBackButtonClick");

    RectTransform* view = nullptr;
    list->container = ScrollingColumn("Characters", canvas->transform(), kListTop, kListBottom, 16, &view);
    RectTransform* templates = ui::Rect("Templates", canvas->transform(), kTop, {0, 0}, {kCardWidth, 0});
    templates->gameObject()->SetActive(false);
    list->itemTemplate = MakeTile(templates);
    // The list's bottom keeps clear of the banner.
    RectTransform* banner = ui::Rect("BannerArea", canvas->transform(), {0.5f, 0}, {0, 0}, {720, 0});
    banner->SetAnchors({0, 0}, {1, 0});
    banner->SetPivot({0.5f, 0});
    banner->gameObject()->AddComponent<game::BannerArea>()->listReposition.emplace_back(view);

    BuildDetail(canvas->transform(), templates);
    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, canvas->transform());
    ui::Stretched("Toasts", canvas->transform())->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

void RegisterCharacterSelectScene() {
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST,
                                        BuildCharacterSelect);
}

}  // namespace content
