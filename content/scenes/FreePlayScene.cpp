/*
 * Builds the song list screens of free play and of the two-player mode from one shared builder.
 * BuildSongListScene creates the controllers, the list, the search box, the tab strip and the
 * hidden row templates, and links them through their fields. The caller passes a function that
 * adds the row's component, and the type of that component decides which pickers the row gets. The
 * two-player scene then uses the returned canvas and controller to set its mode and add the side
 * picker. Clicks are bound by operation name, so a method renamed in a controller or row must be
 * renamed in the strings here too.
 */
#include "content/scenes/FreePlayScene.h"

#include <string>

#include "content/components/LayoutHelpers.h"
#include "content/prefabs/BoostPrefabs.h"
#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/prefabs/PopupPrefabs.h"
#include "content/scenes/BootScene.h"
#include "core/GameStatic.h"
#include "core/SceneController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/FreePlayController.h"
#include "menus/FreePlayTabHeader.h"
#include "menus/ListSongController.h"
#include "menus/NetworkConnectionStatus.h"
#include "menus/SongUI.h"
#include "modes/duel/TwoJondalSongUI.h"
#include "modes/duel/TwoJondalSongUIDetail.h"
#include "menus/ToastHolder.h"
#include "services/BannerArea.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ButtonSounds.h"
#include "presentation/widgets/HighScore.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

const Color kLockedRow(0.62f, 0.6f, 0.7f);
const Color kOpenRow(1.0f, 1.0f, 1.0f);
const Color kTabOff(0.3f, 0.25f, 0.5f);
const Color kTabOn(0.08f, 0.05f, 0.18f);

constexpr float kRowWidth = 680;
// The vertical layout hangs together: the tab strip is centred at 200 and 80 high, so it ends at
// 240; the boost row is centred at 312; the list starts at 390. Moving one of them means checking
// the other two.
constexpr float kListTop = 390;     // from the top of the screen, under the tabs and the boosts
constexpr float kBoostRowY = -312;  // centre of the boost row, from the top
constexpr float kListBottom = 120;  // from the bottom, before the banner area moves it
constexpr float kTabWidth = 150, kTabHeight = 70;

// A small coloured button with a caption, bound to an operation of `target`.
engine::Button* SmallButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                            Color tint, const std::string& caption, engine::Component* target, const char* operation) {
    RectTransform* rect = ui::Rect(name, parent, anchor, at, size);
    SlicedImage(rect, "button", tint, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::Text* text = ui::Text(ui::Stretched("Caption", rect), caption, 24, kInk);
    text->fontStyle = engine::FontStyle::Bold;
    // Without a target the button is still built, with its look and sound, but a click does
    // nothing until someone binds it.
    if (target) parts::OnClick(button, target, operation);
    button->gameObject()->AddComponent<game::ButtonSound>();
    return button;
}

// ---- The song row ---------------------------------------------------------------------------

void AddStars(game::SongUI& row, Transform* card) {
    // The stars stand at x -250, -206 and -162. Each filled star lies exactly over an empty one,
    // and only the filled ones go into row.Stars, so switching one off uncovers the empty slot
    // beneath.
    for (int k = 0; k < 3; ++k) {
        const Vector2 at{-250.0f + 44.0f * k, 12};
        parts::Picture("StarSlot" + std::to_string(k), card, "star_empty", kCentre, at, {40, 40});
        engine::Image* star = parts::Picture("Star" + std::to_string(k), card, "star_filled", kCentre, at, {40, 40});
        row.Stars.emplace_back(star->gameObject());
    }
}

// The clear image makes the whole 56 by 56 square clickable, whichever star is showing. The tab
// header holds the two looks, while the click goes to the row, which owns the song's liked state.
void AddFavourite(game::SongUI& row, Transform* card) {
    RectTransform* rect = ui::Rect("Favourite", card, {1, 1}, {-44, -44}, {56, 56});
    ui::Image(rect, Color(0, 0, 0, 0), true);
    auto* tab = rect->gameObject()->AddComponent<game::TabHeader>();
    tab->objInActive = parts::Picture("Off", rect, "star_empty", kCentre, {0, 0}, {50, 50})->gameObject();
    tab->listObjActive.emplace_back(parts::Picture("On", rect, "star_filled", kCentre, {0, 0}, {50, 50})->gameObject());
    parts::OnClick(rect->gameObject()->AddComponent<engine::Button>(), &row, "toggleLikeSong");
    row.favoriteStar = tab;
}

// The 300 wide strip holds an arrow of 56 at either end and the current difficulty, 176 wide, in
// the middle, which leaves 6 between them. Widening the middle part needs a wider strip.
game::SelectMode* AddDifficultyPicker(Transform* parent) {
    RectTransform* rect = ui::Rect("SelectMode", parent, kCentre, {-110, -46}, {300, 64});
    auto* picker = rect->gameObject()->AddComponent<game::SelectMode>();
    SmallButton("Previous", rect, kLeft, {28, 0}, {56, 56}, kLavender, "<", picker, "PreviousMode");
    SmallButton("Next", rect, kRight, {-28, 0}, {56, 56}, kLavender, ">", picker, "NextMode");
    RectTransform* current = ui::Rect("Current", rect, kCentre, {0, 0}, {176, 60});
    // The click belongs to this parent rather than to the labels, so it works the same for
    // whichever difficulty is shown.
    ui::Image(current, Color(0, 0, 0, 0), true);
    parts::OnClick(current->gameObject()->AddComponent<engine::Button>(), picker, "OnClickCurrentMode");
    const char* names[] = {"EASY", "NORMAL", "HARD"};
    // The three labels lie on the same spot, and the picker is meant to show one at a time. Their
    // order is the difficulty index: it picks the tint and the place in listDifficultMode, so
    // names, tints and list must stay in step.
    for (int d = 0; d < 3; ++d) {
        RectTransform* label = ui::Rect(names[d], current, kCentre, {0, 0}, {176, 60});
        SlicedImage(label, "button", kDifficultyTints[d]);
        engine::Text* text = ui::Text(ui::Stretched("Caption", label), names[d], 24, kInk);
        text->fontStyle = engine::FontStyle::Bold;
        picker->listDifficultMode.emplace_back(label->gameObject());
    }
    // Created after the labels so that the lock is drawn over them.
    RectTransform* lock = ui::Rect("Lock", current, kRight, {-18, 18}, {40, 40});
    ui::Image(lock, kInk, false);
    ui::Text(ui::Stretched("Mark", lock), "X", 24, kGold);
    picker->iconLock = lock->gameObject();
    return picker;
}

game::SwapCharacterSelect* AddCharacterPicker(Transform* parent, engine::Component* /*row*/) {
    RectTransform* rect = ui::Rect("SwapCharacter", parent, kCentre, {110, -46}, {150, 72});
    auto* picker = rect->gameObject()->AddComponent<game::SwapCharacterSelect>();
    const char* ops[] = {"SelectChar1", "SelectChar2"};
    // Slot 0 fills the fields of character 1 and slot 1 those of character 2; the conditional
    // expressions below choose which field is assigned. The gold mark is 72 wide behind a face of
    // 62, so a chosen character shows a rim of 5.
    for (int c = 0; c < 2; ++c) {
        const float x = c == 0 ? -38.0f : 38.0f;
        RectTransform* mark = ui::Rect("Select" + std::to_string(c + 1), rect, kCentre, {x, 0}, {72, 72});
        ui::Image(mark, kGold, false);
        RectTransform* face = ui::Rect("Char" + std::to_string(c + 1), rect, kCentre, {x, 0}, {62, 62});
        engine::Image* image = ui::Image(face, Color::white(), true);
        image->preserveAspect = true;
        parts::OnClick(face->gameObject()->AddComponent<engine::Button>(), picker, ops[c]);
        (c == 0 ? picker->gSelect1 : picker->gSelect2) = mark->gameObject();
        (c == 0 ? picker->char1Image : picker->char2Image) = image;
    }
    // Has the position and size of the second face (x 38, 62 by 62), so it covers only that
    // character. Moving the faces means moving the lock as well.
    RectTransform* lock = ui::Rect("Lock2", rect, kCentre, {38, 0}, {62, 62});
    ui::Image(lock, Color(0.05f, 0.03f, 0.1f, 0.6f), false);
    ui::Text(ui::Stretched("Mark", lock), "AD", 22, kGold);
    picker->gLockChar2 = lock->gameObject();
    return picker;
}

game::SelectGameNoteDirection* AddDirectionPicker(Transform* parent) {
    RectTransform* rect = ui::Rect("NoteDirection", parent, kCentre, {250, 30}, {120, 56});
    auto* picker = rect->gameObject()->AddComponent<game::SelectGameNoteDirection>();
    const char* captions[] = {"DOWN", "UP"};
    const char* ops[] = {"SelectGameNoteDown", "SelectGameNoteUp"};
    // Index 0 is DOWN on the left and index 1 is UP on the right. The captions, the operations and
    // the fields assigned at the end of the loop all depend on that order.
    for (int i = 0; i < 2; ++i) {
        RectTransform* tabRect = ui::Rect(captions[i], rect, kCentre, {i == 0 ? -30.0f : 30.0f, 0}, {58, 52});
        ui::Image(tabRect, kTabOff, true);
        auto* tab = tabRect->gameObject()->AddComponent<game::TabHeader>();
        RectTransform* on = ui::Stretched("On", tabRect);
        ui::Image(on, kTabOn, false);
        tab->listObjActive.emplace_back(on->gameObject());
        tab->text = ui::Text(ui::Stretched("Caption", tabRect), captions[i], 18, Color::white());
        parts::OnClick(tabRect->gameObject()->AddComponent<engine::Button>(), picker, ops[i]);
        (i == 0 ? picker->tabNoteDown : picker->tabNoteUp) = tab;
    }
    // Covers the UP tab exactly (x 30, 58 by 52); DOWN has no lock.
    RectTransform* lock = ui::Rect("Lock", rect, kCentre, {30, 0}, {58, 52});
    ui::Image(lock, Color(0.05f, 0.03f, 0.1f, 0.6f), false);
    picker->iconNoteUpLock = lock->gameObject();
    return picker;
}

}  // namespace

// Builds the complete row once, to serve as the list's template. The holder decides whether it is
// visible; makeRow must add a SongUI or a type derived from it and return it, because everything
// below is linked into that component.
game::SongUI* MakeSongRow(Transform* holder, SongRowMaker makeRow) {
    RectTransform* rect = ui::Rect("SongRow", holder, kTop, {0, 0}, {kRowWidth, game::ListSongController::kSongRowHeight});
    game::SongUI* row = makeRow(*rect->gameObject());
    // The card is 20 smaller than the row both ways, which leaves a margin of 10 around it. The
    // row height comes from ListSongController, so the template and the list share one value.
    RectTransform* card = ui::Rect("Card", rect, kCentre, {0, 0}, {kRowWidth - 20, game::ListSongController::kSongRowHeight - 20});
    row->mainBackground = SlicedImage(card, "popup", kOpenRow);
    // The order matters: the locked colour comes first, the open one second.
    row->backgroundColor = {kLockedRow, kOpenRow};

    row->indexTxt = parts::Label("Index", card, "1", 40, kCentre, {-290, 90}, {70, 56}, kSoftInk);
    row->indexTxt->fontStyle = engine::FontStyle::Bold;
    row->songNameTxt = parts::Label("SongName", card, "", 38, kCentre, {-20, 96}, {440, 50}, kInk);
    row->songNameTxt->fontStyle = engine::FontStyle::Bold;
    row->songNameTxt->alignment = engine::TextAnchor::MiddleLeft;
    row->singerTxt = parts::Label("Singer", card, "", 26, kCentre, {-20, 56}, {440, 36}, kSoftInk);
    row->singerTxt->alignment = engine::TextAnchor::MiddleLeft;
    // Stars and favourite go on the card, not into the unlock group, so hiding that group does not
    // hide them.
    AddStars(*row, card);
    AddFavourite(*row, card);

    // The unlocked group; the best-score line sits at "UnlockGroup/Highscore" of the row.
    RectTransform* unlocked = ui::Rect("UnlockGroup", rect, kCentre, {0, 0}, {kRowWidth - 20, game::ListSongController::kSongRowHeight - 20});
    // The group has the card's size and centre, so offsets inside it can be compared directly with
    // those on the card.
    row->unlockGroup = unlocked->gameObject();
    RectTransform* best = ui::Rect("Highscore", unlocked, kCentre, {160, 12}, {240, 36});
    best->gameObject()->AddComponent<game::HighScore>();
    ui::Text(ui::Stretched("Text", best), "", 24, kSoftInk, engine::TextAnchor::MiddleLeft);
    RectTransform* guild = ui::Rect("Guild", unlocked, kCentre, {-30, 14}, {120, 26});
    ui::Text(guild, "", 20, kSoftInk);
    row->guildText = guild->gameObject();
    row->selectMode = AddDifficultyPicker(unlocked);
    row->swapCharacterSelect = AddCharacterPicker(unlocked, row);
    // The two-player rows have no note-direction picker: that match has streams both ways.
    if (!dynamic_cast<game::TwoJondalSongUI*>(row)) row->selectGameNoteDirection = AddDirectionPicker(unlocked);
    // Placed under the direction picker: Play spans y -102 to -18 and the picker 2 to 58. In
    // two-player rows the space above it stays empty.
    engine::Button* play = parts::CaptionButton("Play", unlocked, "PLAY", kCentre, {250, -60}, {150, 84}, true);
    parts::OnClick(play, row, "Play");

    // The locked look.
    RectTransform* lock = ui::Rect("Lock", rect, kCentre, {-250, -50}, {90, 90});
    ui::Image(lock, kInk, false);
    ui::Text(ui::Stretched("Mark", lock), "LOCK", 22, kGold)->fontStyle = engine::FontStyle::Bold;
    row->iconLock = lock->gameObject();
    // Spans x -30 to 270 and so lies over the character picker, Play and part of the difficulty
    // picker. The locked look and the unlock group share this space and are not meant to show
    // together; both are left active here for the row to switch.
    RectTransform* watch = ui::Rect("WatchAds", rect, kCentre, {120, -50}, {300, 90});
    SlicedImage(watch, "button_primary", Color::white(), true);
    parts::OnClick(watch->gameObject()->AddComponent<engine::Button>(), row, "viewAdsToUnlock");
    parts::Picture("AdIcon", watch, "icon_advert", kLeft, {50, 0}, {56, 56});
    ui::Text(ui::Rect("Caption", watch, kCentre, {10, 0}, {130, 80}), "UNLOCK", 24, kInk)->fontStyle =
        engine::FontStyle::Bold;
    row->numAdsRemainText = ui::Text(ui::Rect("AdsRemain", watch, kRight, {-44, 0}, {80, 80}), "x3", 30, kInk);
    row->numAdsRemainText->fontStyle = engine::FontStyle::Bold;
    row->unlockButton = watch->gameObject();
    return row;
}

namespace {

// A plain cell without a SongUI, so code that walks the list's cells cannot take every one of them
// for a song. It also has a height of its own, different from the constant used for song rows.
engine::ListViewCell* MakeNoticeRow(Transform* holder) {
    RectTransform* rect =
        ui::Rect("NoticeRow", holder, kTop, {0, 0}, {kRowWidth, game::ListSongController::kNoticeRowHeight});
    auto* cell = rect->gameObject()->AddComponent<engine::ListViewCell>();
    parts::Label("Text", rect, "Earn stars in story mode to unlock the songs below", 26, kCentre, {0, 0},
                 {kRowWidth - 40, 100}, kLavender);
    return cell;
}

// ---- The tab strip --------------------------------------------------------------------------

game::FreePlayTabHeader* MakeTabTemplate(const std::string& name, Transform* holder, bool withIcon) {
    RectTransform* rect = ui::Rect(name, holder, kLeft, {0, 0}, {kTabWidth, kTabHeight});
    SlicedImage(rect, "button", kTabOff, true);
    auto* tab = rect->gameObject()->AddComponent<game::FreePlayTabHeader>();
    // The button gets no operation here; the template only supplies the component for a click to
    // be bound to.
    rect->gameObject()->AddComponent<engine::Button>();
    rect->gameObject()->AddComponent<game::ButtonSound>();
    RectTransform* on = ui::Stretched("On", rect);
    SlicedImage(on, "button", kTabOn);
    tab->listObjActive.emplace_back(on->gameObject());
    // With an icon the caption moves 22 to the right and narrows from 140 to 100 to make room on
    // the left.
    const float textX = withIcon ? 22.0f : 0.0f;
    tab->text = ui::Text(ui::Rect("Caption", rect, kCentre, {textX, 0}, {withIcon ? 100.0f : 140.0f, 60}), "", 22,
                         Color::white());
    tab->text->fontStyle = engine::FontStyle::Bold;
    // Only the week template gets here. For the all, new and favourite tabs the icon field is not
    // assigned, so check it before use.
    if (withIcon) {
        RectTransform* icon = ui::Rect("Icon", rect, kLeft, {34, 0}, {48, 48});
        tab->icon = ui::Image(icon, Color::white(), false);
        tab->icon->sprite = parts::UiSprite("star_filled");  // until the week's portrait replaces it
        tab->icon->preserveAspect = true;
    }
    return tab;
}

// The search box must exist already, because its object is handed to the tab controller at the
// end.
void BuildTabStrip(Transform* canvas, game::ListSongController* list, engine::InputField* search) {
    RectTransform* view = ui::Rect("Tabs", canvas, kTop, {0, -200}, {700, kTabHeight + 10});
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    ui::Image(view, Color(0, 0, 0, 0), true);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    RectTransform* strip = ui::Rect("Strip", view, kLeft, {0, 0}, {700, kTabHeight});
    // Held by its left edge, the strip keeps the first tab in place and extends to the right as
    // tabs are added.
    strip->SetPivot({0, 0.5f});
    strip->gameObject()->AddComponent<HorizontalStack>()->spacing = 8;
    scroll->content = strip;

    // Templates wait, hidden, outside the strip.
    RectTransform* templates = ui::Rect("TabTemplates", canvas, kTop, {0, 0}, {0, 0});
    templates->gameObject()->SetActive(false);
    // The controller sits on the strip itself, the object whose stack lines up the tabs, while its
    // templates stay under the hidden holder.
    auto* controller = strip->gameObject()->AddComponent<game::FreePlayTabHeaderController>();
    controller->tabAllTemplate = MakeTabTemplate("TabAll", templates, false);
    controller->tabNewTemplate = MakeTabTemplate("TabNew", templates, false);
    controller->tabFavoriteTemplate = MakeTabTemplate("TabFavorite", templates, false);
    controller->tabHeaderTemplate = MakeTabTemplate("TabWeek", templates, true);
    controller->listSongController = list;
    controller->gSearchBox = search->gameObject();
}

// As high as a tab, so that it matches the strip. The typed text and the placeholder use the same
// rectangle, which puts the hint where the text will appear.
engine::InputField* BuildSearchBox(Transform* canvas, game::ListSongController* list) {
    RectTransform* box = ui::Rect("SearchBox", canvas, kLeft, {0, 0}, {240, kTabHeight});
    SlicedImage(box, "button", Color::white(), true);
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = ui::Text(ui::Rect("Text", box, kCentre, {0, 0}, {210, 60}), "", 24, kInk,
                                    engine::TextAnchor::MiddleLeft);
    field->placeholder = ui::Text(ui::Rect("Placeholder", box, kCentre, {0, 0}, {210, 60}), "Search", 24, kSoftInk,
                                  engine::TextAnchor::MiddleLeft);
    // Each change of the text calls the list controller by name, so the search follows the typing
    // without a separate button.
    field->onValueChanged.AddPersistent(list, "searchSongValueChange");
    return field;
}

// ---- The list -------------------------------------------------------------------------------

engine::ListView* BuildList(Transform* canvas) {
    RectTransform* view = ui::Rect("List", canvas, {0.5f, 0.5f}, {0, 0}, {720, 0});
    // With the anchors spread over the canvas, the offsets alone set the edges: 120 free at the
    // bottom, 390 at the top. The banner area later moves this same rectangle.
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({0, kListBottom});
    view->SetOffsetMax({0, -kListTop});
    ui::Image(view, Color(0, 0, 0, 0), true);
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // Unlike the tab strip, the content gets no stack component: placing the rows and spacing them
    // by 10 is left to the ListView.
    auto* content = GameObject::Create("Content", view)->AddComponent<RectTransform>();
    scroll->content = content;
    auto* list = view->gameObject()->AddComponent<engine::ListView>();
    list->spacing = 10;
    return list;
}

// The side picker of the two-player list: the song's two characters, the mark of the chosen one,
// Play and Close.
void BuildSidePicker(Transform* canvas) {
    // The picker stays active (it is found from its start on); the panel it shows is hidden.
    auto* picker = ui::Stretched("SidePicker", canvas)->gameObject()->AddComponent<game::TwoJondalSongUIDetail>();
    parts::Panel panel = parts::MakePanel("SidePanel", picker->transform(), "popup", "Who plays below?", 90);
    picker->container = panel.root;
    const char* ops[] = {"SelectCharacter1", "SelectCharacter2"};
    for (int i = 0; i < 2; ++i) {
        // The choice is the slot (the button); the character in it is turned by the picker.
        const float x = i == 0 ? -140.0f : 140.0f;
        // The slot takes the clicks through its clear image, and the face on it is not a click
        // target. That keeps the choice tied to the slot even when the picker swaps the character
        // shown in it.
        RectTransform* slot = ui::Rect(i == 0 ? "Choice1" : "Choice2", panel.card, kCentre, {x, 10}, {200, 200});
        ui::Image(slot, Color(0, 0, 0, 0), true);
        parts::OnClick(slot->gameObject()->AddComponent<engine::Button>(), picker, ops[i]);
        // Created before the face and as large as the slot, so it shows as a gold rim of 15 around
        // the 170 wide picture.
        RectTransform* mark = ui::Stretched("Mark", slot);
        ui::Image(mark, kGold, false);
        (i == 0 ? picker->selectCharacter1 : picker->selectCharacter2) = mark->gameObject();
        RectTransform* face = ui::Rect("Character", slot, kCentre, {0, 0}, {170, 170});
        engine::Image* image = ui::Image(face, Color::white(), false);
        image->preserveAspect = true;
        (i == 0 ? picker->character1 : picker->character2) = image;
    }
    parts::OnClick(parts::CaptionButton("Play", panel.card, "PLAY", kCentre, {90, -150}, {170, 84}, true), picker,
                   "PlaySong");
    parts::OnClick(parts::CaptionButton("Close", panel.card, "CLOSE", kCentre, {-100, -150}, {170, 84}), picker,
                   "Hide");
    panel.root->SetActive(false);
}

// Each row maker adds exactly one component to the bare row object. A new mode needs only a maker
// like this and a call to BuildSongListScene.
game::SongUI* FreePlayRow(GameObject& row) { return row.AddComponent<game::SongUI>(); }
// The two-player list's rows have no note-direction picker: its match has streams both ways.
game::SongUI* TwoJondalRow(GameObject& row) { return row.AddComponent<game::TwoJondalSongUI>(); }

void BuildFreePlay() { BuildSongListScene("FREE PLAY", FreePlayRow); }

void BuildTwoJondalList() {
    // The mode can only be set once the builder has returned the controller. Free play ignores the
    // returned scene and keeps the controller's own default. The side picker is added last, so its
    // panel lies over the list, the tabs and the toasts.
    SongListScene scene = BuildSongListScene("2 PLAYERS", TwoJondalRow);
    scene.controller->gameMode = game::GameMode::TwoJondal;
    BuildSidePicker(scene.canvas->transform());
}

}  // namespace

SongListScene BuildSongListScene(const std::string& title, SongRowMaker makeRow) {
    GameObject* canvas = MenuCanvas();

    GameObject* root = GameObject::Create("FreePlay");
    auto* controller = root->AddComponent<game::FreePlayController>();
    auto* statics = root->AddComponent<game::GameStatic>();
    root->AddComponent<game::NetworkConnectionStatus>();
    auto* list = GameObject::Create("ListSongController")->AddComponent<game::ListSongController>();
    controller->listSongController = list;
    // The list controller is given to both the scene's controller and GameStatic; replacing it
    // means updating both.
    statics->listSongController = list;

    engine::Text* heading = parts::Label("Title", canvas->transform(), title, 56, kTop, {0, -90}, {480, 80});
    heading->fontStyle = engine::FontStyle::Bold;
    SmallButton("Back", canvas->transform(), {0, 1}, {80, -90}, {120, 70}, kLavender, "BACK", controller,
                "OnBackButtonClick");

    engine::ListView* view = BuildList(canvas->transform());
    list->scroller = view;
    // The search box comes before the tab strip, which needs it, and after the list controller,
    // which receives its changes.
    engine::InputField* search = BuildSearchBox(canvas->transform(), list);
    list->searchInputField = search;
    BuildTabStrip(canvas->transform(), list, search);
    list->informText = parts::Label("Inform", canvas->transform(), "No song matches your search", 30, kCentre,
                                    {0, 200}, {640, 60}, kLavender);
    // Hidden from the start, so the message does not show before a search has been made.
    list->informText->gameObject()->SetActive(false);

    RectTransform* templates = ui::Rect("RowTemplates", canvas->transform(), kTop, {0, 0}, {kRowWidth, 0});
    // Switched off before the rows are built, so the templates are never active in the scene. The
    // rows keep their own active state, and a copy under an active parent shows at once.
    templates->gameObject()->SetActive(false);
    list->songTemplate = MakeSongRow(templates, makeRow);
    list->textNoticeSongTemplate = MakeNoticeRow(templates);
    // The boosts for the next song sit between the tabs and the list.
    BuildBoostBar(canvas->transform(), kTop, {0, kBoostRowY});
    // The list's bottom keeps clear of the banner.
    RectTransform* banner = ui::Rect("BannerArea", canvas->transform(), {0.5f, 0}, {0, 0}, {720, 0});
    banner->SetAnchors({0, 0}, {1, 0});
    banner->SetPivot({0.5f, 0});
    banner->gameObject()->AddComponent<game::BannerArea>()->listReposition.emplace_back(
        view->gameObject()->transformAs<RectTransform>());

    // If the popup prefab does not load, the scene is built without it. The toasts are added
    // afterwards so that they appear over the popup.
    if (GameObject* popup = engine::Resources::LoadPrefab(PopupPrefabs::kCommonPopup))
        engine::Instantiate(popup, canvas->transform());
    ui::Stretched("Toasts", canvas->transform())->gameObject()->AddComponent<game::ToastHolder>();
    return {canvas, controller};
}

void RegisterFreePlayScene() {
    // Both names are registered with their own builder, and nothing is built until the scene
    // manager runs it.
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_LEVEL_SELECT, BuildFreePlay);
    engine::SceneManager::RegisterScene(game::SceneController::SCENE_LEVEL_SELECT_TWO_JONDAL, BuildTwoJondalList);
}

}  // namespace content
