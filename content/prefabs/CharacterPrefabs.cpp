/*
 * Turns a character id into a finished object. BuildCharacter finds the id in the Looks table, has
 * the sheet cut into frames grouped by animation name, makes an animator controller from those
 * groups and then adds the renderer, animator and Character to the root. The table also drives
 * RegisterCharacterPrefabs, so an id that is not in it can be neither registered nor built.
 */
#include "content/prefabs/CharacterPrefabs.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chart/Character.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "presentation/sprites/QuavSpriteConverter.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::Sprite;

using Frames = std::vector<std::shared_ptr<Sprite>>;

// `companion` decides three things: where the feet are in a cell, which animator controller is
// built and which animation supplies the rest pose. The other two fields are copied to the
// Character.
struct Look {
    bool companion = false;
    bool isBoyfriend = false;
    Color healthBar;
};

// The table is created on first use, so it does not depend on the order in which globals are
// initialised. Entries follow the field order of Look: companion, boyfriend, bar colour.
const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = {
        {"bf", {false, true, Color(0x31 / 255.0f, 0xb0 / 255.0f, 1.0f)}},
        {"Morvask", {false, false, Color(0xa4 / 255.0f, 0x5c / 255.0f, 1.0f)}},
        {"Grelt", {false, false, Color(1.0f, 0x9d / 255.0f, 0x3b / 255.0f)}},
        {"gf", {true, false, Color(1.0f, 0x7e / 255.0f, 0xb6 / 255.0f)}},
    };
    return looks;
}

// The frames of the sheet by animation name ("Sing2_0001" belongs to "Sing2"), each turned about
// the character's feet so that every pose stands on the same point.
std::map<std::string, Frames> LoadAnimations(const std::string& id, bool companion) {
    // Image and frame list share one path and are told apart by the type asked for; for "bf" both
    // are "Characters/bf/bf".
    const std::string base = "Characters/" + id + "/" + id;
    auto texture = engine::Resources::Load<engine::Texture2D>(base);
    auto atlas = engine::Resources::Load<engine::TextAsset>(base);
    std::map<std::string, Frames> out;
    if (!texture || !atlas) {
        engine::Debug::LogError("Character sheet " + base + " is missing");
        // BuildCharacter takes the empty map as failure.
        return out;
    }
    // Feet from the cell's top left, as the sheets are drawn.
    const engine::Vector2 feet = companion ? engine::Vector2{160, 200} : engine::Vector2{172, 286};
    for (const auto& frame : game::QuavSpriteConverter::Convert(texture, atlas->text)) {
        const engine::Rect r = frame->rect;
        // The pivot is a fraction of the frame, measured from the bottom left, while the feet are
        // given in pixels from the top left, hence the flipped y. For a singer's cell of 344 by
        // 300 it is 172 / 344 = 0.5 and 1 - 286 / 300 = about 0.047. Dividing by the frame's own
        // size keeps the feet on the same pixel when cells differ.
        auto sprite = Sprite::Create(texture, r, {feet.x / r.width, 1.0f - feet.y / r.height}, 100.0f);
        sprite->name = frame->name;
        // Cuts at the last underscore, so earlier ones stay part of the name; a name with none is
        // kept whole. Frames are appended in the order the converter returns them and are not
        // sorted by their number.
        const size_t cut = frame->name.rfind('_');
        out[frame->name.substr(0, cut)].push_back(sprite);
    }
    return out;
}

std::shared_ptr<AnimationClip> ClipOf(const std::string& name, const Frames& frames, float frameTime,
                                      bool loop) {
    // The length counts a full frame time for the last picture as well. Four frames at 0.125 get
    // keys at 0, 0.125, 0.25 and 0.375 in a clip of 0.5 seconds; without the extra step the last
    // one would have no time on screen. No frames give a clip of length 0 without keys.
    auto clip = AnimationClip::Create(name, frameTime * static_cast<float>(frames.size()), loop);
    std::vector<std::pair<float, std::shared_ptr<Sprite>>> keys;
    for (size_t i = 0; i < frames.size(); ++i)
        keys.emplace_back(frameTime * static_cast<float>(i), frames[i]);
    clip->AddSpriteCurve("", "SpriteRenderer", keys);
    return clip;
}

// A singer: a looping idle restarted on every beat; the sings, long sings and misses of the four
// lanes from any state; back to idle on the next beat once a pose has played. A held sing loops
// until its end is asked for.
std::shared_ptr<AnimatorController> SingerController(const std::string& id,
                                                     std::map<std::string, Frames>& anims,
                                                     std::shared_ptr<AnimationClip>& idleClip) {
    auto c = AnimatorController::Create(id);
    c->AddTrigger("Idle");
    c->AddFloat("IdleSpeed", 1.0f);
    // Looking up with [] adds an empty entry when the sheet lacks the animation, which is why the
    // map is not const. The clip is also handed back through `idleClip` for the Character.
    idleClip = ClipOf("Idle", anims["Idle"], 0.125f, true);
    c->AddState("Idle", idleClip).speedParameter = "IdleSpeed";
    // The state leads back to itself, which is what restarts the idle on a beat rather than
    // letting it run on.
    c->AddTransition("Idle", "Idle").If("Idle");
    const struct {
        const char* word;
        float frameTime;
        bool loop;
    } poses[] = {{"Sing", 0.12f, false},
                 {"SingLongStart", 0.1f, true},
                 {"SingLongEnd", 0.15f, false},
                 {"MissNote", 0.18f, false}};
    for (const auto& pose : poses)
        for (int lane = 0; lane < 4; ++lane) {
            // One string serves as sheet animation, trigger and state name, "Sing0" to
            // "MissNote3", so the sheet's names must match these words plus the lane number.
            const std::string name = pose.word + std::to_string(lane);
            c->AddTrigger(name);
            c->AddState(name, ClipOf(name, anims[name], pose.frameTime, pose.loop));
            c->AddAnyStateTransition(name).If(name);
            // The exit time of 1 lets the pose play to its end before a beat can take it back to
            // idle. The looping SingLongStart has no such way out and is left through the trigger
            // of another pose, such as SingLongEnd.
            if (!pose.loop) c->AddTransition(name, "Idle").If("Idle").ExitTime(1.0f);
        }
    c->SetDefaultState("Idle");
    return c;
}

// The companion dances one way on a beat and the other way on the next.
std::shared_ptr<AnimatorController> CompanionController(std::map<std::string, Frames>& anims,
                                                        std::shared_ptr<AnimationClip>& idleClip) {
    // Uses the same trigger and speed parameter names as the singers, so a beat can be sent to
    // either kind alike. There is no exit time here: a beat changes the side even in the middle of
    // a dance.
    auto c = AnimatorController::Create("gf");
    c->AddTrigger("Idle");
    c->AddFloat("IdleSpeed", 1.0f);
    idleClip = ClipOf("DanceLeft", anims["DanceLeft"], 0.1f, false);
    c->AddState("DanceLeft", idleClip).speedParameter = "IdleSpeed";
    c->AddState("DanceRight", ClipOf("DanceRight", anims["DanceRight"], 0.1f, false)).speedParameter =
        "IdleSpeed";
    c->AddTransition("DanceLeft", "DanceRight").If("Idle");
    c->AddTransition("DanceRight", "DanceLeft").If("Idle");
    return c;
}

std::shared_ptr<Sprite> Icon(const std::string& id, const char* file) {
    return engine::Resources::Load<Sprite>("Characters/" + id + "/" + file);
}

}  // namespace

bool BuildCharacter(engine::GameObject& root, const std::string& id) {
    auto look = Looks().find(id);
    if (look == Looks().end()) {
        engine::Debug::LogError("No demo character " + id);
        return false;
    }
    // The sheet is read before anything is added, so a failure leaves `root` without new
    // components.
    auto anims = LoadAnimations(id, look->second.companion);
    if (anims.empty()) return false;

    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    std::shared_ptr<AnimationClip> idleClip;
    auto controller =
        look->second.companion ? CompanionController(anims, idleClip) : SingerController(id, anims, idleClip);
    // Shows the first frame of the resting animation, so the character is visible before the
    // animator has set a sprite.
    const Frames& rest = anims[look->second.companion ? "DanceLeft" : "Idle"];
    if (!rest.empty()) renderer->sprite = rest.front();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);

    auto* c = root.AddComponent<game::Character>();
    c->animator = animator;
    c->idleClip = idleClip;
    c->icon = Icon(id, "icon");
    c->iconDie = Icon(id, "icon_losing");
    c->tag = id;
    c->isBoyfriendTemplate = look->second.isBoyfriend;
    c->isCustomHealthBarColor = true;
    c->healthBarColor = look->second.healthBar;
    c->offsetShowCam = 1.2f;
    return true;
}

void RegisterCharacterPrefabs() {
    for (const auto& [id, look] : Looks()) {
        // A plain copy for the lambda to capture by value: the builder runs later, after the loop
        // variables are gone.
        const std::string name = id;
        engine::Resources::RegisterPrefab("chars/" + name, [name](engine::GameObject& root) {
            root.name = name;
            BuildCharacter(root, name);
        });
    }
}

}  // namespace content
