/*
 * Builds the story parts of two demo songs' stages in code and hangs them under the stage object.
 * AddStoryParts is the entry: it picks the parts by song id, then lists them on the stage's
 * MapData and on a StoryOnlyContent component. The parts are wired to each other by component
 * pointers and by names held in strings: a music time trigger fires the script's animator, the
 * script's clip carries timed events, and the puzzle's events call the AnimationTool on the script
 * object. So the script has to be built before the puzzle. Register separately offers the dialogue
 * box as a prefab of its own.
 */
#include "content/prefabs/StoryPrefabs.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chart/MapData.h"
#include "content/components/StoryOnlyContent.h"
#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/scripted/PlayerHealth2.h"
#include "platform/OverlayUi.h"
#include "presentation/TimeCountDown.h"
#include "presentation/dialogue/Dialog.h"
#include "presentation/puzzle/TextGameController.h"
#include "presentation/scripting/AnimationTool.h"
#include "presentation/sprites/QuavSpriteConverter.h"
#include "presentation/triggers/AnimationTrigger.h"
#include "presentation/triggers/TimeMusicTrigger.h"
#include "presentation/widgets/ImageAnimate.h"
#include "presentation/widgets/ObjectSwitches.h"
#include "presentation/widgets/OnTapSprite.h"
#include "progression/ActionEvent.h"

namespace content {
namespace {

namespace ui = platform::ui;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kDialogueOrder = 9;  // under the HUD, so its pause and skip buttons stay in reach
constexpr int kHullOrder = 8;       // under the dialogue box
constexpr int kPuzzleOrder = 400;  // over the notes and their rating texts
const Color kInk(0.97f, 0.95f, 1.0f);
const Color kTileInk(0.16f, 0.1f, 0.3f);

// Expressions of the portraits, each the first frame of one of the singer's animations.
const std::map<std::string, std::string>& ExpressionFrames() {
    // The keys have to cover the list of expressions in Portrait, which looks them up with at()
    // and would throw on one that is absent here.
    static const std::map<std::string, std::string> frames = {
        {"normal", "Idle_0000"}, {"smile", "SingLongEnd2_0001"}, {"sad", "MissNote1_0000"}, {"sing", "Sing2_0000"}};
    return frames;
}

// A portrait of the singer with one clip per expression ("normal" at first).
engine::Image* Portrait(const std::string& name, engine::Transform* parent, const std::string& singer, Vector2 anchor,
                        Vector2 position, bool mirrored) {
    // The image is never returned as null, even when the character sheet is missing, because
    // BuildDialogueBox calls gameObject() on the result straight away.
    engine::RectTransform* rect = ui::Rect(name, parent, anchor, position, {300, 269});
    if (mirrored) rect->SetLocalScale({-1, 1, 1});
    engine::Image* image = ui::Image(rect, Color::white(), false);
    image->preserveAspect = true;
    const std::string base = "Characters/" + singer + "/" + singer;
    // The picture and its atlas text share one path and are told apart by the type asked for. Both
    // are needed: without either the portrait stays a plain image with no animator.
    auto texture = engine::Resources::Load<engine::Texture2D>(base);
    auto atlas = engine::Resources::Load<engine::TextAsset>(base);
    if (!texture || !atlas) {
        engine::Debug::LogError("Dialogue portrait: character sheet " + base + " is missing");
        return image;
    }
    // Frames are indexed by name to be looked up per expression; if two frames had the same name,
    // the later one would win.
    std::map<std::string, std::shared_ptr<engine::Sprite>> byName;
    for (const auto& frame : game::QuavSpriteConverter::Convert(texture, atlas->text)) byName[frame->name] = frame;
    auto controller = engine::AnimatorController::Create(singer + "Portrait");
    for (const std::string expression : {"normal", "smile", "sad", "sing"}) {
        auto frame = byName.find(ExpressionFrames().at(expression));
        // A singer whose sheet lacks a frame simply gets no state for that expression, while the
        // others still work.
        if (frame == byName.end()) continue;
        // The image gets the normal frame directly as well, so it has a picture without depending
        // on the animator.
        if (expression == "normal") image->sprite = frame->second;
        auto clip = engine::AnimationClip::Create(expression, 0.5f, false);
        // One key at time 0 makes the clip a still picture: the expression changes by switching
        // state, not by playing frames.
        clip->AddSpriteCurve("", "Image", {{0.0f, frame->second}});
        controller->AddState(expression, clip);
    }
    rect->gameObject()->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    return image;
}

// --- The stage script ---------------------------------------------------------------------------

std::shared_ptr<engine::AnimationClip> ScriptClip() {
    // Times below are seconds into this clip. It starts at music time 6, so at normal speed the
    // puzzle event at 2.5 falls near 8.5 in the song, the hull repair at 14.5 near 20.5 and the
    // end at 16 near 22.
    auto clip = engine::AnimationClip::Create("Script", 16.0f, false);
    clip->AddEvent(0.0f, "SetCameraZoom", std::string("0.25:0.6"));
    clip->AddEvent(0.6f, "ScreenShakePosition", std::string("0.4,0.15:0.3,0.08"));
    // The wave staves the hull in twice; it is patched up before the script ends.
    clip->AddEvent(0.6f, "ChangePlayerHealth2", StoryPrefabs::kHullHits[0]);
    // With the two hits of -8 and -7 the hull goes from 20 to 12 and then to 5, which takes it
    // through the Dented line to the Holed one without reaching Sunk.
    clip->AddEvent(1.2f, "ChangePlayerHealth2", StoryPrefabs::kHullHits[1]);
    clip->AddEvent(1.0f, "ChangeBfHealth", 4.0f);
    clip->AddEvent(1.5f, "AddGameScore", 1.5f);
    clip->AddEvent(2.0f, "FireActionEvent", std::shared_ptr<engine::Object>(
                                                 std::make_shared<game::ActionEvent>(StoryPrefabs::kWaveAction)));
    clip->AddEvent(2.5f, "ShowTextGameController", 10);
    // The repair time has to stay below the clip's length of 16, or the script would end with the
    // hull still damaged.
    clip->AddEvent(StoryPrefabs::kHullRepairAt, "SetPlayerHealth2", StoryPrefabs::kHullFull);
    clip->AddEvent(15.0f, "SetCameraZoom", std::string("0:0.6"));
    return clip;
}

// An idle state until the trigger "Play" starts the script once.
GameObject* BuildStageScript(GameObject& stage) {
    // Control runs from the TimeMusicTrigger to the AnimationTrigger to the animator's "Play" and
    // so into the Script state. The word "Play" appears as the declared trigger, as the
    // transition's condition and as triggerName, and all three have to match.
    GameObject* script = GameObject::Create(StoryPrefabs::kStageScript, stage.transform());
    // The tool sits on the script's root object because BuildWordPuzzle looks for it there with
    // GetComponent.
    script->AddComponent<game::AnimationTool>();
    auto controller = engine::AnimatorController::Create("StageScript");
    controller->AddTrigger("Play");
    controller->AddState("Wait", engine::AnimationClip::Create("Wait", 1.0f, true));
    controller->AddState("Script", ScriptClip());
    controller->AddState("Done", engine::AnimationClip::Create("Done", 1.0f, true));
    // The transition may start from any state but not from Script itself, so a further "Play"
    // during the script does not begin it again.
    controller->AddAnyStateTransition("Script").If("Play").CanTransitionToSelf(false);
    // An exit time of 1 is the full length of the clip, so the events near the end, such as the
    // last camera zoom at 15, come before Done takes over.
    controller->AddTransition("Script", "Done").ExitTime(1.0f);
    auto* animator = script->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);

    GameObject* start = GameObject::Create("ScriptStart", script->transform());
    auto* trigger = start->AddComponent<game::AnimationTrigger>();
    trigger->animators.emplace_back(animator);
    trigger->triggerName = "Play";
    auto* atTime = start->AddComponent<game::TimeMusicTrigger>();
    atTime->timeTrigger = StoryPrefabs::kScriptStart;
    atTime->listTrigger.emplace_back(trigger);
    return script;
}

// --- The hull: the stage's second health ------------------------------------------------------

struct HullState {
    const char* name;
    const char* caption;
    Color ink;
    // Both ends are inclusive whole numbers: 12 is still Dented and 13 is already Sound. A change
    // to one row's limit needs the neighbouring row's changed too, or some health value has no
    // line or two.
    int minHealth, maxHealth;
};

// One line per damage state, the ranges end to end over the health.
const HullState kHullStates[] = {
    {"Sound", "HULL SOUND", Color(0.6f, 0.95f, 0.7f), 13, StoryPrefabs::kHullFull},
    {"Dented", "HULL DENTED", Color(1.0f, 0.85f, 0.4f), 7, 12},
    {"Holed", "HULL HOLED", Color(1.0f, 0.5f, 0.3f), 1, 6},
    {"Sunk", "SINKING", Color(1.0f, 0.25f, 0.25f), 0, 0},
};

// Works in two passes, because each line's controller has to list all the other lines and those
// must exist first. Entry i of lines belongs to row i of kHullStates, so the two have to keep the
// same order.
GameObject* BuildHull(engine::Transform* parent) {
    GameObject* root = ui::OverlayCanvas(StoryPrefabs::kHull, kHullOrder, parent);
    auto* health = root->AddComponent<game::PlayerHealth2>();
    health->maxHealth = health->currentHealth = StoryPrefabs::kHullFull;
    std::vector<game::ObjectDisplayController*> lines;
    for (const HullState& state : kHullStates) {
        engine::Text* line = parts::Label(state.name, root->transform(), state.caption, 34, {0.5f, 1}, {0, -170},
                                          {400, 50}, state.ink);
        line->fontStyle = engine::FontStyle::Bold;
        lines.push_back(line->gameObject()->AddComponent<game::ObjectDisplayController>());
        // All lines start hidden; one appears when the health range it belongs to triggers its
        // Show.
        line->gameObject()->SetActive(false);
    }
    // Showing a state's line hides the others'.
    for (size_t i = 0; i < lines.size(); ++i) {
        // With four states each line disables the other three; a line must not list itself, or
        // showing it would also hide it.
        for (size_t j = 0; j < lines.size(); ++j)
            if (j != i) lines[i]->listObjectsDisable.emplace_back(lines[j]->gameObject());
        game::PlayerHealthChange range;
        range.minHealth = kHullStates[i].minHealth;
        range.maxHealth = kHullStates[i].maxHealth;
        // The method is bound by its name in a string, so renaming Show on the controller would
        // not be caught here by the compiler.
        range.animationTrigger.AddPersistent(lines[i], "Show");
        health->listHealthChangeTrigger.push_back(range);
    }
    health->txtCurrentHealth = parts::Label("Count", root->transform(), "", 30, {0.5f, 1}, {0, -215}, {200, 44}, kInk);
    return root;
}

// --- The word puzzle ----------------------------------------------------------------------------

constexpr int kPuzzleSlots = 6;
// Distances between centres. Six slots run from -250 to 250 and six tiles from -260 to 260, both
// inside the body's width of 660.
constexpr float kSlotGap = 100.0f, kTileGap = 104.0f;

// Gives the letters in alphabetical order and the question mark last. A picture that does not load
// is skipped instead of leaving a null, so a position matches its letter only when all earlier
// ones loaded.
std::vector<std::shared_ptr<engine::Sprite>> LetterImages() {
    std::vector<std::shared_ptr<engine::Sprite>> images;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (auto sprite = engine::Resources::Load<engine::Sprite>(std::string("UI/puzzle/letters/") + letter + "_0"))
            images.push_back(sprite);
    if (auto question = engine::Resources::Load<engine::Sprite>("UI/puzzle/letters/1QUESTION_0")) images.push_back(question);
    return images;
}

}  // namespace

// The returned root carries both the Dialog and the canvas, and the tutorial's lesson box relies
// on that to set its text id and a higher sorting order. It comes back inactive, so whoever wants
// it on screen has to activate it.
GameObject* StoryPrefabs::BuildDialogueBox(engine::Transform* parent, const std::string& opponent, bool autoRun) {
    GameObject* root = ui::OverlayCanvas("DialogueBox", kDialogueOrder, parent);
    auto* dialog = root->AddComponent<game::Dialog>();
    dialog->autoRun = autoRun;
    // A tap anywhere goes on; the click reaches the box's component up the hierarchy.
    ui::Image(ui::Stretched("TapArea", root->transform()), Color(0, 0, 0, 0.25f));
    engine::Image* box = parts::Picture("Box", root->transform(), "dialogue_box", {0.5f, 0.5f}, {0, -250});
    dialog->opPlayer = Portrait("Opponent", root->transform(), opponent, {0.5f, 0.5f}, {-200, 20}, false)->gameObject();
    dialog->myPlayer = Portrait("Player", root->transform(), "bf", {0.5f, 0.5f}, {200, 20}, false)->gameObject();
    engine::Text* line = parts::Label("Line", box->transform(), "", 34, {0.5f, 0.5f}, {0, -24}, {600, 190}, kInk);
    line->alignment = engine::TextAnchor::UpperLeft;
    line->supportRichText = true;
    dialog->dialogText = line;
    engine::Button* skip = parts::CaptionButton("Skip", box->transform(), "SKIP", {1, 1}, {-90, 0}, {150, 66});
    parts::OnClick(skip, dialog, "OnSkip");
    root->SetActive(false);
    return root;
}

// `scriptObject` may be null or lack an AnimationTool; the puzzle is then built complete, but its
// results change neither health nor score.
GameObject* StoryPrefabs::BuildWordPuzzle(engine::Transform* parent, GameObject* scriptObject) {
    GameObject* root = ui::OverlayCanvas(kPuzzlePanel, kPuzzleOrder, parent);
    auto* puzzle = root->AddComponent<game::TextGameController>();
    // A word may have at most kPuzzleSlots letters, since each letter needs a slot: HARBOR and
    // ANCHOR use all six, WAVE only four.
    puzzle->dataConfig = {{8.0f, 60.0f, {"WAVE", "SAIL", "TIDE"}}, {10.0f, 40.0f, {"HARBOR", "ANCHOR"}}};
    puzzle->missingAlphaBet = LetterImages();

    // The body is the first child: showing it opens the puzzle.
    engine::RectTransform* body = ui::Rect("Body", root->transform(), {0.5f, 0.5f}, {0, 80}, {660, 560});
    engine::Image* panel = parts::Picture("Panel", body, "puzzle/panel", {0.5f, 0.5f}, {0, 0});
    engine::Text* clock = parts::Label("Countdown", panel->transform(), "", 48, {0.5f, 1}, {0, -48}, {300, 80},
                                       engine::Color(0.12f, 0.08f, 0.2f));
    clock->fontStyle = engine::FontStyle::Bold;
    auto* countdown = clock->gameObject()->AddComponent<game::TimeCountDown>();
    countdown->text = clock;
    puzzle->timeCountDown = countdown;

    // Centres the row on the panel: -100 * 5 / 2 = -250 for the first slot, then 100 more for each
    // next one.
    const float first = -kSlotGap * (kPuzzleSlots - 1) / 2.0f;
    for (int i = 0; i < kPuzzleSlots; ++i) {
        const std::string n = std::to_string(i);
        engine::Image* frame = parts::Picture("SlotFrame" + n, panel->transform(), "puzzle/slot", {0.5f, 0.5f},
                                              {first + kSlotGap * static_cast<float>(i), 60});
        engine::RectTransform* slot = ui::Rect("Slot" + n, frame->transform(), {0.5f, 0.5f}, {0, 0}, {84, 104});
        ui::Image(slot, Color::white(), false)->preserveAspect = true;
        auto* frames = slot->gameObject()->AddComponent<game::ImageAnimate>();
        // The slot's frames neither start by themselves nor repeat; they wait to be played.
        frames->isLoop = false;
        frames->autoPlay = false;
        frames->timeChange = 0.1f;
        parts::Picture("Cover", slot, "puzzle/cover", {0.5f, 0.5f}, {0, 0});  // the slot's first child
        puzzle->missingTextList.emplace_back(frames);

        engine::Image* tile = parts::Picture("Tile" + n, panel->transform(), "puzzle/tile", {0.5f, 0.5f},
                                             {-kTileGap * (kPuzzleSlots - 1) / 2.0f + kTileGap * static_cast<float>(i), -150});
        // The touch area of 100 is a little under the tile gap of 104, so neighbouring tiles do
        // not overlap and a tap meets one tile.
        tile->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
        // Taps are sent to the root because the TextGameController lives there, not on the tile or
        // the body.
        tile->gameObject()->AddComponent<game::OnTapSprite>()->messageObject = root;
        engine::Text* letter = parts::Label("Letter", tile->transform(), "", 56, {0.5f, 0.5f}, {0, 0}, {100, 100}, kTileInk);
        letter->fontStyle = engine::FontStyle::Bold;
        puzzle->textList.emplace_back(letter);
    }

    // A wrong word and running out of time each cost 4 health, and a completed word gives 4 back
    // along with a score call. The methods are named in strings and have to match those of
    // AnimationTool.
    auto* tool = scriptObject ? scriptObject->GetComponent<game::AnimationTool>() : nullptr;
    if (tool) {
        puzzle->onWrongText.AddPersistent(tool, "ChangeMainPlayerHealth", -4);
        puzzle->onOutOfTime.AddPersistent(tool, "ChangeMainPlayerHealth", -4);
        puzzle->onCompleteText.AddPersistent(tool, "ChangeMainPlayerHealth", 4);
        puzzle->onCompleteText.AddPersistent(tool, "AddGameScore", 1.2f);
    }
    // Only the body is hidden. The root stays active with the controller on it, unlike the
    // dialogue box, whose root itself is switched off.
    body->gameObject()->SetActive(false);
    return root;
}

// The stage must already have its MapData, which is used here without a check; BuildStage adds it
// first. Songs other than the two named leave untouched, without even the StoryOnlyContent gate.
void StoryPrefabs::AddStoryParts(GameObject& stage, const std::string& songId, const std::string& opponent) {
    const bool lanterns = songId == "demo-lanterns";
    const bool tideline = songId == "demo-tideline";
    if (!lanterns && !tideline) return;
    auto* mapData = stage.GetComponent<game::MapData>();
    auto* gate = stage.AddComponent<StoryOnlyContent>();
    // The first song of the week talks by itself; the second waits for taps and then scripts the
    // song.
    GameObject* box = BuildDialogueBox(stage.transform(), opponent, lanterns);
    // The same box goes into three lists: the stage's start animations, the gate's intro steps and
    // its screen parts. A new intro part needs the same entries to be treated like it.
    mapData->listStartAnimation.emplace_back(box);
    gate->introSteps.emplace_back(box);
    gate->screenParts.emplace_back(box);
    if (!tideline) return;
    GameObject* script = BuildStageScript(stage);
    // Needs the script object from the line above, whose tool the puzzle's events are bound to
    // while it is being built.
    GameObject* puzzle = BuildWordPuzzle(stage.transform(), script);
    GameObject* hull = BuildHull(stage.transform());
    gate->objects.emplace_back(script);
    gate->objects.emplace_back(puzzle);
    gate->objects.emplace_back(hull);
    // The hull is listed twice, as a story object and as a screen part; the script and the puzzle
    // are story objects only.
    gate->screenParts.emplace_back(hull);
}

void StoryPrefabs::Register() {
    engine::Resources::RegisterPrefab(kDialogueBox, [](GameObject& root) {
        GameObject* box = BuildDialogueBox(root.transform(), "Grelt", false);
        // BuildDialogueBox hands the box over hidden, so it is switched on here for the prefab to
        // show it when its root is active.
        box->SetActive(true);
        root.name = "DialogueBoxTemplate";
    });
}

}  // namespace content
