/*
 * Builds the shop scene from code and answers which characters it sells, both from one static
 * table, so a cell in the shop and an entry in the game's lists cannot drift apart. BuildShop
 * makes the camera, canvas and floor, then a page for each table entry plus a map page, and lastly
 * the tabs, which need every page to exist because opening one page switches the others off.
 * Players, Companions and Opponents read the same table but leave out its first entry, the stage's
 * own character. RegisterShopScene has to run before the scene is opened or a default model is
 * loaded by name.
 */
#include "content/scenes/ShopScene.h"

#include <string>
#include <vector>

#include "content/components/LayoutHelpers.h"
#include "content/prefabs/CharacterPrefabs.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/EventScene.h"
#include "core/CharacterResource.h"
#include "core/SceneController.h"
#include "core/SelectedCharacterResource.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ToastHolder.h"
#include "menus/shop/CharacterSelect.h"
#include "menus/shop/CharacterSelectCell.h"
#include "menus/shop/MapSelect.h"
#include "menus/shop/ShopSceneController.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ButtonSounds.h"

namespace content {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

// Shared by the card, the selection mark and the cell's own rect, so the three always cover each
// other. With the row's spacing of 8, four cells take 4 * 130 + 3 * 8 = 544 of the 680 wide view,
// and a fifth brings the row to 682.
constexpr Vector2 kCellSize{130, 130};
constexpr float kCellsY = -1050;  // clear of the advert banner
// Where the preview stands, in world units (the menu camera's size 5 shows 10 units of height).
constexpr engine::Vector3 kPreviewFoot{0, -0.4f, 0};

// One item a character page sells.
struct Item {
    // Serves as the cell's object name, its characterModel and the id of the resource, so a change
    // here reaches all three. It need not match iconOf: "default-op" shows the icon of "Morvask".
    const char* id;
    const char* iconOf;  // the character whose icon the cell shows
    const char* name;
    const char* description;
    // Price handed to the cell. Items that leave it out get 0, as does the companion "Morvask",
    // which carries an event id instead.
    int coin = 0;
    const char* eventId = "";
};

// The texts are plain pointers, so the strings they point to must live as long as the table;
// literals and the constexpr names do.
struct PageLook {
    const char* objectName;
    // Differs from page to page because item ids do not: "Morvask" stands on the player page at
    // 500 coins and on the companion page with an event id.
    const char* selectId;
    const char* tab;
    // Must not be empty, since CharacterPage calls front() on it. The position matters: entry 0
    // becomes the page's default and is skipped by CollectionOf.
    std::vector<Item> items;  // the first is the default in use
};

// The order of the entries is the order of the pages, and BuildShop pairs it with its own array of
// tab captions. A new page here needs a caption there too, placed before "MAP".
const std::vector<PageLook>& CharacterPages() {
    // Built on the first call and then kept, so references and item addresses taken from it stay
    // valid.
    static const std::vector<PageLook> pages = {
        {game::CharacterSelect::kPlayerPageName, "", "PLAYER",
         {{"default-bf", "bf", "Sprout", "The stage's own singer."},
          {"Grelt", "Grelt", "Grelt", "Orange, freckled and always on the beat."},
          {"Morvask", "Morvask", "Morvask", "Smug, tall and golden-voiced.", 500}}},
        {game::CharacterSelect::kOpponentPageName, "OP-", "OPPONENT",
         {{"default-op", "Morvask", "Stage rival", "Each stage's own opponent."},
          {"Grelt", "Grelt", "Grelt", "Sings against you in every song."},
          {"bf", "bf", "Sprout", "Your own double, on the other side.", 300}}},
        {game::CharacterSelect::kCompanionPageName, "GF-", "COMPANION",
         {{"default-gf", "gf", "Puff", "Dances on the speaker."},
          {"Morvask", "Morvask", "Morvask", "Earned in the Summer Jam event.", 0, EventScene::kDemoEventId}}},
    };
    return pages;
}

// The default cells preview the character each stage brings along.
const char* kDefaultModels[][2] = {{"default-bf", "bf"}, {"default-op", "Morvask"}, {"default-gf", "gf"}};

std::shared_ptr<engine::Sprite> IconOf(const std::string& id) {
    return engine::Resources::Load<engine::Sprite>("Characters/" + id + "/icon");
}

// Makes a new resource on each call, so the shop cell and the game's list hold separate objects
// that agree only by id. The icon comes from iconOf, not from the id.
std::shared_ptr<game::CharacterResource> ResourceOf(const Item& item) {
    auto r = std::make_shared<game::CharacterResource>();
    r->id = item.id;
    r->iconSprite = IconOf(item.iconOf);
    return r;
}

// Finds the page by its object name and collects its items from index 1 on, because the default
// stands for whatever the stage brings along. The player page thus gives "Grelt" and "Morvask" but
// not "default-bf". A name that matches no page gives an empty collection, not null.
std::shared_ptr<game::CharacterResourceCollection> CollectionOf(const char* pageName) {
    auto collection = std::make_shared<game::CharacterResourceCollection>();
    for (const PageLook& page : CharacterPages())
        if (std::string(page.objectName) == pageName)
            for (size_t i = 1; i < page.items.size(); ++i) collection->characterResources.push_back(ResourceOf(page.items[i]));
    return collection;
}

// The mark ignores raycasts, so a tap on a badge reaches the card beneath it. The object is
// returned rather than the image, because the cell keeps its marks as game objects.
GameObject* Mark(const char* name, Transform* cell, const char* art, Vector2 anchor, Vector2 at, Vector2 size) {
    engine::Image* image = parts::Picture(name, cell, art, anchor, at, size);
    image->raycastTarget = false;
    return image->gameObject();
}

// A cell: the card, the picture, and the three marks.
template <class Cell>
Cell* MakeCell(const std::string& name, Transform* row) {
    RectTransform* rect = ui::Rect(name, row, kLeft, {0, 0}, kCellSize);
    parts::Picture("Card", rect, "shop/cell", kCentre, {0, 0}, kCellSize)->raycastTarget = true;  // takes the tap
    // The cell component goes on the parent rect, beside the button, while the images are children
    // of it. The type is a template parameter so that character and map cells share one look; it
    // needs the fields image, gSelect, gLock and gInUse and an operation named "OnClick".
    auto* cell = rect->gameObject()->AddComponent<Cell>();
    // The card's art is only a first filling here; CharacterPage gives its cells their icon
    // through the sprite field afterwards.
    cell->image = parts::Picture("Picture", rect, "shop/cell", kCentre, {0, 4}, {104, 104});
    cell->image->raycastTarget = false;
    cell->gSelect = Mark("Select", rect, "shop/select", kCentre, {0, 0}, kCellSize);
    cell->gLock = Mark("Lock", rect, "shop/lock", kCentre, {38, 38}, {48, 48});
    cell->gInUse = Mark("InUse", rect, "shop/inuse", kCentre, {-38, 38}, {48, 48});
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    parts::OnClick(button, cell, "OnClick");
    rect->gameObject()->AddComponent<game::ButtonSound>();
    return cell;
}

// The row of cells in a view that scrolls sideways when they do not fit.
Transform* CellRow(game::CharacterSelect& page, Transform* p) {
    // Takes a CharacterSelect, which MapSelect also is, so all four pages scroll in the same way.
    // Besides returning the row it sets the page's scrollRect; the caller still has to set
    // tParentIcon.
    RectTransform* view = ui::Rect("CellView", p, kTop, {0, kCellsY}, {680, 150});
    ui::Image(view, engine::Color(0, 0, 0, 0), true);  // takes the drags between the cells
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    RectTransform* row = ui::Rect("Cells", view, kLeft, {0, 0}, {680, 140});
    // A pivot on the left edge keeps that edge in place when the row's width changes, so extra
    // cells go out to the right and the first one stays in view.
    row->SetPivot({0, 0.5f});
    row->SetAnchoredPosition({0, 0});
    row->gameObject()->AddComponent<HorizontalStack>()->spacing = 8;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = row;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    page.scrollRect = scroll;
    return row;
}

// The operation is looked up by its name, so a misspelt or renamed one is not caught by the
// compiler.
engine::Button* PageButton(const char* name, Transform* page, const char* caption, Vector2 at, bool primary,
                           engine::Component* target, const char* operation) {
    engine::Button* button = parts::CaptionButton(name, page, caption, kTop, at, {240, 90}, primary);
    parts::OnClick(button, target, operation);
    button->gameObject()->AddComponent<game::ButtonSound>();
    return button;
}

// The texts and buttons every page has; the page's world preview root stands in front of the floor.
void PageParts(game::CharacterSelect& page, Transform* p) {
    // Name and description start blank, as they depend on the cell being shown.
    page.tName = parts::Label("Name", p, "", 44, kTop, {0, -790}, {640, 60});
    page.tDescription = parts::Label("Description", p, "", 26, kTop, {0, -845}, {640, 50}, kLavender);
    // The use, advert and coin buttons share one place at y -935, so at most one of them should be
    // active at a time. All three start inactive at the end of this function.
    page.gButtonUse = PageButton("Use", p, "USE", {0, -935}, true, &page, "OnPreviewUse")->gameObject();
    engine::Button* unlock = PageButton("UnlockAds", p, game::CharacterSelect::kFreeCaption, {0, -935}, true, &page,
                                        "OnPreviewUnlockWithAds");
    parts::Picture("InUse", unlock->transform(), "icon_advert", kLeft, {34, 0}, {44, 44})->raycastTarget = false;
    page.gButtonUnlockAds = unlock->gameObject();
    engine::Button* coin = PageButton("UnlockCoin", p, "", {0, -935}, false, &page, "OnUnlockWithCoin");
    // The coin button's caption doubles as the price text, so the button is made with an empty
    // caption and its label is handed to the page.
    page.tCoinNumber = coin->GetComponentInChildren<engine::Text>();
    page.gButtonUnlockCoin = coin->gameObject();
    for (engine::GameObject* b : {page.gButtonUse.get(), page.gButtonUnlockAds.get(), page.gButtonUnlockCoin.get()})
        b->SetActive(false);
}

// The root is a world object outside the canvas, so hiding a page does not hide its preview.
// Whoever switches pages must switch both, as the lists built in BuildShop do.
GameObject* PreviewRoot(const std::string& name) {
    GameObject* root = GameObject::Create("Preview" + name);
    root->transform()->SetPosition(kPreviewFoot);
    return root;
}

// Fills the page's settings and preview root first, then the row and its cells, and the shared
// texts and buttons last. The page is returned active; BuildShop hides all but the first.
game::CharacterSelect* CharacterPage(const PageLook& look, Transform* canvas) {
    RectTransform* p = ui::Stretched(look.objectName, canvas);
    auto* page = p->gameObject()->AddComponent<game::CharacterSelect>();
    page->selectId = look.selectId;
    page->listSpriteDefault = {look.items.front().id};
    page->tCharacterShow = PreviewRoot(look.objectName)->transform();
    Transform* row = CellRow(*page, p);
    page->tParentIcon = row;
    // Iterates by reference on purpose: the test for the default further down compares addresses,
    // and a copy would never equal the first item.
    for (const Item& item : look.items) {
        auto* cell = MakeCell<game::CharacterSelectCell>(item.id, row);
        cell->characterModel = item.id;
        cell->sprite = IconOf(item.iconOf);
        cell->coin = item.coin;
        cell->eventId = item.eventId;
        cell->characterName = item.name;
        cell->characterDescription = item.description;
        // The default cell is left without a resource, in step with CollectionOf, which leaves it
        // out of the lists.
        if (&item != &look.items.front()) cell->SetResource(ResourceOf(item));
    }
    PageParts(*page, p);
    return page;
}

// Unlike a character page it makes no cells of its own, only one template that is handed with the
// row to MapSelectListLoad. It also has a picture panel and a preview button.
game::MapSelect* MapPage(Transform* canvas) {
    RectTransform* p = ui::Stretched(ShopScene::kMapPageName, canvas);
    auto* page = p->gameObject()->AddComponent<game::MapSelect>();
    page->selectId = "MAP-";
    page->modelFolder = "maps";
    page->customScale = 0.42f;
    page->listSpriteDefault = {game::MapSelect::kDefaultMapId};
    GameObject* preview = PreviewRoot(ShopScene::kMapPageName);
    // Replaces the character foot position that PreviewRoot has set, since a map at 0.42 scale
    // stands higher up, at y 1.6 instead of -0.4.
    preview->transform()->SetPosition({0, 1.6f, 0});
    page->tCharacterShow = preview->transform();
    Transform* row = CellRow(*page, p);
    page->tParentIcon = row;
    auto* loader = row->gameObject()->AddComponent<game::MapSelectListLoad>();
    loader->BGSelect = page;
    // The template hangs under the page and not in the row, so it takes no place among the cells,
    // and it is made inactive before it is handed to the loader.
    auto* templ = MakeCell<game::MapSelectCell>("MapCell", p);
    templ->text = parts::Label("Caption", templ->transform(), "", 16, kBottom, {0, 22}, {124, 40}, kInk);
    templ->gameObject()->SetActive(false);
    loader->cellTemplate = templ;

    RectTransform* container = ui::Rect("MapPicture", p, kTop, {0, -470}, {420, 400});
    page->previewContainer = container->gameObject();
    page->iconChar = parts::Picture("Picture", container, "shop/cell", kCentre, {0, 40}, {280, 280});
    page->textInfo = parts::Label("Info", container, "", 20, kBottom, {0, 10}, {420, 90});
    page->buttonPreview =
        PageButton("PreviewButton", p, "PREVIEW", {0, -715}, false, page, "PreviewMap")->gameObject();
    page->buttonPreview->SetActive(false);
    PageParts(*page, p);
    return page;
}

void BuildShop() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->gameObject()->transform()->SetPosition({0, 0, -10});
    camera->backgroundColor = kBackdrop;
    PlaceGameWideObjects();
    // No backdrop picture on the canvas: the previews are drawn by the camera under it.
    GameObject* canvas = ui::OverlayCanvas("Canvas", 0);
    Transform* c = canvas->transform();
    auto* scenes = GameObject::Create("Shop")->AddComponent<game::ShopSceneController>();

    auto* floor = GameObject::Create("Floor")->AddComponent<engine::SpriteRenderer>();
    floor->sprite = engine::Resources::Load<engine::Sprite>("UI/shop/floor");
    // Slightly above the foot point, at y -0.4 + 0.05 = -0.35, so the feet stand a little inside
    // the floor picture's centre line.
    floor->transform()->SetPosition(kPreviewFoot + engine::Vector3{0, 0.05f, 0});

    engine::Text* title = parts::Label("Title", c, "SHOP", 64, kTop, {0, -110}, {400, 90});
    title->fontStyle = engine::FontStyle::Bold;
    engine::Button* back = parts::CaptionButton("Back", c, "BACK", kTop, {-250, -110}, {180, 80});
    // The target scene travels with the click as a string argument of the LoadScene operation.
    parts::OnClick(back, scenes, "LoadScene", engine::Value(std::string(game::SceneController::SCENE_MODE_SELECT)));

    std::vector<game::CharacterSelect*> pages;
    // Pages go on the canvas before the tabs. They are stretched over all of it, and later
    // siblings are drawn and hit first, so the tabs stay on top of the open page.
    for (const PageLook& look : CharacterPages()) pages.push_back(CharacterPage(look, c));
    pages.push_back(MapPage(c));
    const char* tabs[] = {"PLAYER", "OPPONENT", "COMPANION", "MAP"};
    // Tabs stand 170 apart and are 164 wide: x is -255, -85, 85 and 255 for the four pages,
    // centred on the canvas. The index joins caption and page, so both arrays must keep the same
    // order and length.
    for (size_t i = 0; i < pages.size(); ++i) {
        engine::Button* tab = parts::CaptionButton(std::string("Tab") + tabs[i], c, tabs[i], kTop,
                                                   {-255.0f + 170.0f * static_cast<float>(i), -220}, {164, 76});
        tab->GetComponentInChildren<engine::Text>()->fontSize = 22;
        parts::OnClick(tab, pages[i], "Open");
        for (size_t j = 0; j < pages.size(); ++j) {
            if (j == i) continue;
            // Each page lists the other three pages and their three preview roots, six objects in
            // all. The page itself is left out, or opening it would switch it off as well.
            pages[i]->listDisable.emplace_back(pages[j]->gameObject());
            pages[i]->listDisable.emplace_back(pages[j]->tCharacterShow->gameObject());
        }
        // Page 0, the player's, is the one open at the start; the rest begin hidden together with
        // their previews, which matches the state after a tap on the first tab.
        if (i > 0) {
            pages[i]->gameObject()->SetActive(false);
            pages[i]->tCharacterShow->gameObject()->SetActive(false);
        }
    }
    // Added last so that toasts lie over the pages and tabs.
    ui::Stretched("Toasts", c)->gameObject()->AddComponent<game::ToastHolder>();
}

}  // namespace

std::shared_ptr<game::CharacterResourceCollection> ShopScene::Players() {
    return CollectionOf(game::CharacterSelect::kPlayerPageName);
}
std::shared_ptr<game::CharacterResourceCollection> ShopScene::Companions() {
    return CollectionOf(game::CharacterSelect::kCompanionPageName);
}
std::shared_ptr<game::CharacterResourceCollection> ShopScene::Opponents() {
    return CollectionOf(game::CharacterSelect::kOpponentPageName);
}

// Replaces the three lists with newly built ones, so anything put in them before is dropped from
// the component.
void ShopScene::FillSelectedCharacters(game::SelectedCharacterResource& selected) {
    selected.boyfriends = Players();
    selected.girlfriends = Companions();
    selected.opponents = Opponents();
}

void RegisterShopScene() {
    // Gives every default id a model of its own under "chars/", so "chars/default-op" builds the
    // character "Morvask". The ids here must equal the first item of each character page, as that
    // id becomes the cell's characterModel.
    for (const auto& [id, model] : kDefaultModels) {
        const std::string name = model;
        // The name is captured by value because the builder is kept and runs after this loop turn
        // has ended.
        engine::Resources::RegisterPrefab(std::string("chars/") + id, [name](GameObject& root) {
            root.name = name;
            BuildCharacter(root, name);
        });
    }
    engine::SceneManager::RegisterScene(ShopScene::kSceneName, BuildShop);
}

}  // namespace content
