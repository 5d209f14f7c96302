/*
 * Builds the launcher screen: a decorated canvas, a scrolling column of song cards and a button
 * for each difficulty of a song. BuildLauncher walks the catalogue with a running offset and calls
 * AddSongCard, which calls AddChoice once per entry of kDifficulties. Every button adds one entry
 * to the launcher's choices and sends that entry's index to Choose, so buttons and list must grow
 * in step. The scroll view exists before the cards, and its content gets its height after the last
 * one.
 */
#include "content/scenes/LauncherScene.h"

#include <iterator>
#include <memory>
#include <string>

#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "content/prefabs/StagePrefabs.h"
#include "content/scenes/BootScene.h"
#include "core/GameMode.h"
#include "core/GameVersionInfo.h"
#include "core/PlayerStatsStore.h"
#include "core/SceneController.h"
#include "core/SongData.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/SongLauncher.h"
#include "platform/OverlayUi.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;


// In canvas units, with kFirstCardTop measured down from the canvas top. Two cards end at 330 +
// 300 + 30 + 300 = 960, above the view's lower edge at 1280 - 290 = 990 on a canvas 1280 high.
constexpr float kCardWidth = 660, kCardHeight = 300, kCardGap = 30, kFirstCardTop = 330;
// The cards scroll in a view from half a gap above the first card down to just above the hint,
// which shows the first two cards whole at the reference screen.
constexpr float kViewTop = kFirstCardTop - kCardGap / 2, kViewBottom = 290;
// Three buttons and two gaps take 3 * 138 + 2 * 7 = 428, exactly kColumnW in AddSongCard; change
// one and the other must follow.
constexpr float kButtonWidth = 138, kButtonHeight = 84, kButtonGap = 7;

struct DifficultyLook {
    game::Difficulty difficulty;
    const char* caption;
    Color tint;
};
// The order here is the left-to-right order of the buttons, and the number of entries becomes the
// launcher's columns. AddSongCard's first x is worked out for three.
const DifficultyLook kDifficulties[] = {
    {game::Difficulty::easy, "EASY", {0.5f, 0.95f, 0.55f}},
    {game::Difficulty::normal, "NORMAL", {0.5f, 0.8f, 1.0f}},
    {game::Difficulty::hard, "HARD", {1.0f, 0.52f, 0.6f}},
};


engine::Image* Sprite(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, Color tint = Color::white()) {
    engine::Image* image = ui::Image(rect, tint, false);
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    return image;
}

// Four falling lanes behind everything, in the note colours, and a row of the four notes as the
// title's picture.
void Decorate(engine::Transform* canvas) {
    for (int lane = 0; lane < 4; ++lane) {
        Color c = kLaneColours[lane];
        c.a = 0.07f;
        RectTransform* strip = ui::Rect("Lane" + std::to_string(lane), canvas, {0.2f + 0.2f * lane, 0.5f}, {0, 0},
                                        {110, 1280});
        ui::Image(strip, c, false);
    }
    for (int lane = 0; lane < 4; ++lane) {
        RectTransform* note =
            ui::Rect("TitleNote" + std::to_string(lane), canvas, kTop, {-144.0f + 96.0f * lane, -96}, {88, 88});
        Sprite(note, engine::Resources::Load<engine::Sprite>("Notes/default/note" + std::to_string(lane)));
    }
    engine::Text* title = parts::Label("Title", canvas, "tapline", 92, kTop, {0, -200}, {680, 110});
    title->fontStyle = engine::FontStyle::Bold;
    parts::Label("Subtitle", canvas, "Pick a song and a difficulty", 30, kTop, {0, -276}, {680, 44}, kLavender);
}

// One choice: the highlight of the keyboard behind its button, then the button.
void AddChoice(game::SongLauncher& launcher, engine::Transform* row, const std::string& songId,
               const DifficultyLook& look, float x) {
    const std::string name = songId + "-" + game::ToString(look.difficulty);
    // Made before the button so that it is drawn beneath it: 16 units larger each way, it shows as
    // a rim of 8. It starts hidden and goes to the launcher in the choice entry below.
    RectTransform* mark = ui::Rect(name + "-Focus", row, kCentre, {x, 0}, {kButtonWidth + 16, kButtonHeight + 16});
    engine::Image* glow = ui::Image(mark, kFocus, false);
    glow->sprite = SlicedArt("button");
    glow->type = engine::Image::Type::Sliced;
    mark->gameObject()->SetActive(false);

    RectTransform* rect = ui::Rect(name, row, kCentre, {x, 0}, {kButtonWidth, kButtonHeight});
    engine::Image* face = ui::Image(rect, look.tint);
    face->sprite = SlicedArt("button");
    face->type = engine::Image::Type::Sliced;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::Text* caption = ui::Text(ui::Stretched("Caption", rect), look.caption, 22, kInk);
    caption->fontStyle = engine::FontStyle::Bold;

    // The index is read before the push below, so it names the entry about to be added. With three
    // difficulties a song, the third card's NORMAL gets 2 * 3 + 1 = 7. Swapping the two statements
    // would make each button send the index after its own.
    parts::OnClick(button, &launcher, "Choose", engine::Value(static_cast<int>(launcher.choices.size())));
    launcher.choices.push_back({songId, look.difficulty, mark->gameObject()});
}

// `top` is the distance from the content's upper edge down to the card's upper edge. The rect is
// placed by its middle, so the first card, at top 15, gets y = -15 - 150 = -165.
void AddSongCard(game::SongLauncher& launcher, engine::Transform* cards, const game::Song& song, float top) {
    RectTransform* card = ui::Rect("Song-" + song.id, cards, kTop, {0, -top - kCardHeight / 2},
                                   {kCardWidth, kCardHeight});
    engine::Image* back = ui::Image(card, Color::white(), false);
    back->sprite = SlicedArt("popup");
    back->type = engine::Image::Type::Sliced;

    // The stage's backdrop as the song's picture, in a dark frame.
    constexpr float kThumbW = 150, kThumbH = 266;
    const Vector2 left{0.0f, 0.5f};
    ui::Image(ui::Rect("PictureFrame", card, left, {30 + kThumbW / 2, 0}, {kThumbW + 8, kThumbH + 8}), kInk, false);
    const std::string backdrop = StageBackdropArt(song.id);
    RectTransform* thumb = ui::Rect("Picture", card, left, {30 + kThumbW / 2, 0}, {kThumbW, kThumbH});
    if (!backdrop.empty()) Sprite(thumb, engine::Resources::Load<engine::Sprite>(backdrop));
    else ui::Image(thumb, kLaneColours[0], false);

    // The text column right of the picture.
    constexpr float kColumnX = 92, kColumnW = 428;
    engine::Text* name = parts::Label("SongName", card, song.songName, 44, kCentre, {kColumnX, 92}, {kColumnW, 56}, kInk);
    name->fontStyle = engine::FontStyle::Bold;
    std::string by = "by " + song.singer;
    // The bytes C2 B7 are a middle dot in UTF-8. The space after them ends the hex escape, which
    // would otherwise swallow a hex digit that followed.
    if (const std::string opponent = StageOpponent(song.id); !opponent.empty()) by += "  \xC2\xB7  vs " + opponent;
    parts::Label("Singer", card, by, 26, kCentre, {kColumnX, 46}, {kColumnW, 36}, kSoftInk);
    const int best = game::PlayerStatsStore::GetHighScore(song.id);
    parts::Label("Best", card, "Best " + game::Utils::FormatThousands(best), 26, kCentre, {kColumnX, 10},
                 {kColumnW, 36}, kSoftInk);

    RectTransform* row = ui::Rect("Difficulties", card, kCentre, {kColumnX, -74}, {kColumnW, kButtonHeight + 16});
    float x = -(kButtonWidth + kButtonGap);
    for (const DifficultyLook& look : kDifficulties) {
        AddChoice(launcher, row, song.id, look, x);
        x += kButtonWidth + kButtonGap;
    }
}

// The vertical scroll view the song cards sit in; answers its content, which starts at the view's top.
RectTransform* AddCardView(engine::Transform* canvas) {
    RectTransform* view = ui::Rect("Songs", canvas, kCentre, {0, 0}, {0, 0});
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({0, kViewBottom});
    view->SetOffsetMax({0, -kViewTop});
    ui::Image(view, Color(0, 0, 0, 0), true);  // drags between the cards scroll too
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    RectTransform* cards = ui::Rect("Cards", view, kTop, {0, 0}, {kCardWidth, 0});
    // Pinned by its top edge, the content grows downwards when BuildLauncher sets its height.
    cards->SetPivot(kTop);
    scroll->content = cards;
    return cards;
}

void BuildLauncher() {
    GameObject* canvas = MenuCanvas();
    Decorate(canvas->transform());

    auto* launcher = GameObject::Create("SongLauncher")->AddComponent<game::SongLauncher>();
    launcher->columns = static_cast<int>(std::size(kDifficulties));
    RectTransform* cards = AddCardView(canvas->transform());
    launcher->scroller = cards->parent()->gameObject()->GetComponent<engine::ScrollRect>();
    float top = kFirstCardTop - kViewTop;
    // If the catalogue doesn't load, the loop is skipped and the screen still gets its hint and
    // version under an empty list.
    if (auto catalogue = engine::Resources::Load<game::SongData>("SongData")) {
        for (const auto& song : catalogue->listSong) {
            // Null entries and the tutorial get no card and leave no gap, as `top` moves only
            // after a card is added.
            if (!song || song->id == game::Song::TutorialId) continue;
            AddSongCard(*launcher, cards, *song, top);
            top += kCardHeight + kCardGap;
        }
    }
    // `top` is now 15 plus 330 per card, including a gap under the last one. Two cards give 675,
    // exactly the view's height on a canvas 1280 high, so it takes a third card to overflow the
    // view.
    cards->SetSizeDelta({kCardWidth, top});

    parts::Label("Hint", canvas->transform(), "Tap a difficulty to play.\nKeyboard: arrows, Enter to play, Esc to quit.",
                 24, {0.5f, 0.0f}, {0, 236}, {680, 70}, kLavender);
    engine::Text* version =
        parts::Label("Version", canvas->transform(), "", 20, {0.5f, 0.0f}, {0, 160}, {680, 30}, kSoftInk);
    version->gameObject()->AddComponent<game::GameVersionInfo>()->gameVersionText = version;
}

}  // namespace

void RegisterLauncherScene() {
    engine::SceneManager::RegisterScene(kLauncherScene, BuildLauncher);
}

}  // namespace content
