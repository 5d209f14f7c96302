// The match's stage direction by chart events: the dispatcher of due music-time rules and its
// effects (camera and stage zoom, named animations, character changes, lyrics, screen shakes and
// scroll-speed changes), and the rule clean-up of the modes that take over touched and missed
// tagged notes.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "chart/Character.h"
#include "chart/DataEventHandler.h"
#include "chart/EventHandler.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/NoteEventItem.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "match/GameController.h"
#include "presentation/widgets/TextAnimation.h"

namespace game {

namespace {

// Zoom amounts are offsets added to 1 and not factors: a camera amount of 0.03 divides the base
// size by 1.03, and an amount of 0 means the plain base size.
constexpr float kDefaultStageZoom = 0.015f;
constexpr float kDefaultCameraZoom = 0.03f;
// The stage's zoom tween has an id of its own, so that a zoom on the beat stops only the zoom
// before it and never a shake of the stage midway, which would leave the stage off its place.
constexpr const char* kMapZoomId = "MapZoom";
// Shared by the slide and the Kill before it, so at most one scroll-speed slide runs at a time.
constexpr const char* kScrollSpeedId = "ChangeScrollSpeed";
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

// The result is a view into the caller's characters, so it must not outlive them. Text that is all
// blanks comes back empty.
std::string_view Trimmed(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF, and plain char may be signed,
    // hence the unsigned char here and in TrimmedLower.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string TrimmedLower(std::string_view text) {
    std::string out(Trimmed(text));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// An empty value takes the default; any other must be a number, else nothing (the event is
// abandoned).
std::optional<float> ZoomValue(const std::string& text, float fallback) {
    // Empty and "0" differ: empty gives the fallback, while "0" is read as a real amount of no
    // zoom.
    if (text.empty()) return fallback;
    float value = 0.0f;
    if (!NumberText::ParseFloat(text, value)) return std::nullopt;
    return value;
}

// A value that is missing or cannot be read counts as the default.
float NumberOr(const std::string& text, float fallback) {
    float value = 0.0f;
    return NumberText::ParseFloat(text, value) ? value : fallback;
}

// The zero defaults mean no shake, since ShakeTarget refuses a duration or a strength of 0.
struct ShakeSpec {
    float duration = 0.0f;
    float strength = 0.0f;
};

// "duration,strength"; a part that is absent or cannot be read is 0.
ShakeSpec ReadShake(const std::string& spec) {
    // "0.3,0.05" gives duration 0.3 and strength 0.05. A lone "0.3" leaves the strength at 0, so
    // nothing shakes.
    const std::vector<std::string> parts = StringUtils::Split(spec, ',');
    ShakeSpec out;
    out.duration = NumberOr(parts.empty() ? std::string() : parts[0], 0.0f);
    out.strength = NumberOr(parts.size() > 1 ? parts[1] : std::string(), 0.0f);
    return out;
}

// Shakes one transform on the chosen channels. The index keeps the ids of the stage (0) and the
// camera (1) apart, as in "ScreenShake0position" and "ScreenShake1position", so shaking one does
// not end the other's shake.
void ShakeTarget(engine::Transform* target, int index, const ShakeSpec& spec, bool position, bool rotation,
                 bool scale) {
    // Written as a negated comparison so that a NaN duration is refused too. A negative strength
    // is let through.
    if (!target || !(spec.duration > 0.0f) || spec.strength == 0.0f) return;
    const std::string id = "ScreenShake" + std::to_string(index);
    // An earlier shake is completed, not killed, so that its OnComplete puts the target back at
    // rest. This must come before the pose is read below; otherwise an offset from the middle of a
    // shake would be saved as the rest pose and stay for good.
    if (position) engine::tween::Complete(engine::TweenId(id + "position"));
    if (rotation) engine::tween::Complete(engine::TweenId(id + "rotation"));
    if (scale) engine::tween::Complete(engine::TweenId(id + "scale"));
    const engine::Ref<engine::Transform> ref(target);
    // The pose to return to. Each OnComplete holds its own copy, and the Ref lets it skip a target
    // that is gone by then.
    const engine::Vector3 at = target->localPosition();
    const engine::Vector3 angles = target->localEulerAngles();
    const engine::Vector3 size = target->localScale();
    if (position)
        engine::tween::ShakePosition(target, spec.duration, spec.strength, kShakeVibrato, kShakeRandomness, true)
            .SetId(engine::TweenId(id + "position"))
            .OnComplete([ref, at] {
                if (engine::Transform* t = ref.get()) t->SetLocalPosition(at);
            });
    // Rotation works in angles, so the strength is scaled by 90: a strength of 0.1 shakes the
    // position by 0.1 but the rotation by 9.
    if (rotation)
        engine::tween::ShakeRotation(target, spec.duration, spec.strength * 90.0f, kShakeVibrato, kShakeRandomness,
                                     true)
            .SetId(engine::TweenId(id + "rotation"))
            .OnComplete([ref, angles] {
                if (engine::Transform* t = ref.get()) t->SetLocalEulerAngles(angles);
            });
    if (scale)
        engine::tween::ShakeScale(target, spec.duration, spec.strength, kShakeVibrato, kShakeRandomness, true)
            .SetId(engine::TweenId(id + "scale"))
            .OnComplete([ref, size] {
                if (engine::Transform* t = ref.get()) t->SetLocalScale(size);
            });
}

// The character kind of a Change_Character event: 0 the player side, 1 the opponent side, 2 the
// girlfriend.
int CharacterKind(const std::string& which) {
    // Names are compared as they are, without trimming or lowering. Text that is neither a listed
    // name nor a number gives 0, so "bf" needs no case of its own. A number is returned unchecked;
    // ChangeCharacterEvent rejects those outside 0 to 2.
    if (which == "gf" || which == "girlfriend") return 2;
    if (which == "dad" || which == "opponent") return 1;
    int kind = 0;
    return NumberText::ParseInt(which, kind) ? kind : 0;
}

}  // namespace

// --- The dispatcher -----------------------------------------------------------------------------

void GameController::HandleEvent(const NoteEventItem& rule) {
    // The rule's own calls first, whatever it directs: they name operations the stage's
    // components offer, and a copy keeps exactly those.
    engine::Event<> calls = rule.onTrigger;
    calls.Invoke();
    const std::string& value1 = rule.mappingEventData1;
    const std::string& value2 = rule.mappingEventData2;
    const MusicController* clock = musicController.get();
    // One beat is the length of the zoom tweens; without a clock it is 0.
    const float beat = clock ? clock->timePerBeat : 0.0f;
    switch (rule.triggerType) {
        case NoteEventType::Add_Camera_Zoom:
        case NoteEventType::Add_Map_Zoom: {
            const std::optional<float> stage = ZoomValue(value1, kDefaultStageZoom);
            const std::optional<float> camera = ZoomValue(value2, kDefaultCameraZoom);
            // Both values are read before anything moves, so one unreadable value cancels the
            // stage zoom and the camera zoom together. The rule's own calls have already run by
            // then.
            if (!stage || !camera) return;
            // Since 1 - c/(c+1) equals 1/(c+1), the stage factor becomes stage + 1/(1+c), which
            // offsets the camera's own magnification. With the defaults it is 0.015 + 1/1.03,
            // about 0.986; seen through a camera zoomed by 1.03, the stage looks about 1.015 times
            // its base size.
            SetMapZoom(*stage - *camera / (*camera + 1.0f), beat);
            if (rule.triggerType == NoteEventType::Add_Camera_Zoom) SetCameraZoom(*camera, beat);
            return;
        }
        case NoteEventType::Play_Animation: PlayAnimationEvent(value1, value2); return;
        case NoteEventType::Change_Character: ChangeCharacterEvent(value1, value2); return;
        case NoteEventType::Lyric: LyricEvent(value1, value2); return;
        case NoteEventType::Screen_Shake: {
            // Without a handler only the position shakes; rotation and scale need their switch
            // turned on.
            const DataEventHandler* switches = DataEventHandler::ins.get();
            ScreenShake(value1, value2, switches ? switches->isShakePostion : true,
                        switches && switches->isShakeRotation, switches && switches->isShakeScale);
            return;
        }
        case NoteEventType::Change_Scroll_Speed: ChangeScrollSpeedEvent(value1, value2); return;
        // Such a rule has still made its onTrigger calls above.
        case NoteEventType::None: return;
    }
}

// With the swap on, the player side is the stage's opPlayer, and OpponentSide mirrors this. A
// missing LevelController counts as not swapped, and without a stage the result is null, so
// callers must check it.
Character* GameController::PlayerSide() const {
    const MapData* stage = mapData.get();
    if (!stage) return nullptr;
    const LevelController* level = LevelController::ins.get();
    return (level && level->isSwapCharacter ? stage->opPlayer : stage->myPlayer).get();
}

Character* GameController::OpponentSide() const {
    const MapData* stage = mapData.get();
    if (!stage) return nullptr;
    const LevelController* level = LevelController::ins.get();
    return (level && level->isSwapCharacter ? stage->myPlayer : stage->opPlayer).get();
}

void GameController::PlayAnimationEvent(const std::string& animation, const std::string& who) {
    engine::Debug::Log("Anim to play: " + animation + " charcter " + who);
    const std::string name = TrimmedLower(who);
    int number = 0;
    const bool isNumber = NumberText::ParseInt(who, number);
    Character* character = nullptr;
    // The numbering here is not that of CharacterKind: 1 is the player side and 2 the girlfriend,
    // while everything else, including 0, empty text and unknown names, means the opponent side.
    if (name == "bf" || name == "boyfriend" || (isNumber && number == 1)) character = PlayerSide();
    else if (name == "gf" || name == "girlfriend" || (isNumber && number == 2))
        character = mapData ? mapData.get()->girlFriendPlayer.get() : nullptr;
    else character = OpponentSide();
    if (!character) {
        engine::Debug::LogWarning("Can not find character to play animation");
        return;
    }
    character->PlayAnimationByName(animation);
}

void GameController::ChangeCharacterEvent(const std::string& which, const std::string& name) {
    const int kind = CharacterKind(which);
    engine::Debug::Log("Auto Change_Character: " + which + " to " + name + " Char type " + std::to_string(kind));
    MapData* stage = mapData.get();
    if (!stage || kind < 0 || kind > 2) return;
    const LevelController* level = LevelController::ins.get();
    const bool swapped = level && level->isSwapCharacter;
    Character* current = nullptr;
    std::vector<engine::Ref<Character>>* list = nullptr;
    if (kind == 2) {
        current = stage->girlFriendPlayer.get();
        list = &stage->girlFriendPlayers;
    } else if ((kind == 0) != swapped) {
        current = stage->myPlayer.get();
        list = &stage->myPlayers;
    } else {
        current = stage->opPlayer.get();
        list = &stage->opPlayers;
    }
    if (!current) return;
    if (current->gameObject()->name == name) return;
    // The character on stage may not be in the list yet. Adding it before it is hidden lets a
    // later event find it by name and bring it back.
    if (std::none_of(list->begin(), list->end(), [current](const engine::Ref<Character>& c) { return c.get() == current; }))
        list->emplace_back(current);
    // This search ignores case and outer blanks, unlike the exact comparison above, and the first
    // match in the list wins.
    const std::string wanted = TrimmedLower(name);
    Character* target = nullptr;
    for (const engine::Ref<Character>& c : *list)
        if (c && TrimmedLower(c->gameObject()->name) == wanted) {
            target = c.get();
            break;
        }
    // Nothing on stage has been touched up to here, so an unknown name leaves the current
    // character showing.
    if (!target) {
        engine::Debug::Log("Can not find character name " + wanted);
        return;
    }
    target->gameObject()->SetActive(true);
    // The alpha has to be copied before the current character's is set to 0, or the newcomer would
    // be invisible too. A character that was half faded hands on that same fade.
    target->SetAlpha(current->GetAlpha());
    current->SetAlpha(0.0f);
    current->gameObject()->SetActive(false);
    if (kind == 0) stage->ChangeMyPlayerInMap(target->gameObject());
    else if (kind == 1) stage->ChangeOpPlayerInMap(target->gameObject());
    else stage->ChangeGirlfriendInMap(target->gameObject());
}

void GameController::LyricEvent(const std::string& textObject, const std::string& text) {
    MapData* stage = mapData.get();
    TextAnimation* lyric = nullptr;
    if (stage && !textObject.empty())
        if (engine::Transform* child = stage->transform()->Find(textObject))
            lyric = child->gameObject()->GetComponent<TextAnimation>();
    // Fallback for an empty name, a child that is not found or a child without the component:
    // whichever TextAnimation the stage yields is used.
    if (!lyric && stage) lyric = stage->gameObject()->GetComponentInChildren<TextAnimation>(true);
    if (!lyric) {
        engine::Debug::LogWarning("Can not find TextAnimation component InGameShowText");
        return;
    }
    lyric->Play(text);
}

void GameController::ChangeScrollSpeedEvent(const std::string& multiplier, const std::string& seconds) {
    const float m = NumberOr(multiplier, 1.0f);
    const float t = NumberOr(seconds, 0.0f);
    // The multiplier applies to SongSpeed() and not to the current boxSpeed, so repeated events do
    // not compound: at a song speed of 2, two events of 1.5 both ask for 3.
    const float speed = UsableSpeed(m * SongSpeed(), "A scroll-speed event");
    engine::Debug::Log("Change scroll speed from " + NumberText::Float(boxSpeed) + " to " + NumberText::Float(speed) +
                       "in " + NumberText::Float(t));
    // The last change wins: a slide still running would pull the speed back every frame.
    engine::tween::Kill(engine::TweenId(kScrollSpeedId));
    // Missing or unreadable seconds were read as 0 and land here too, so the speed changes at
    // once.
    if (t <= 0.0f) {
        ChangeSpeed(speed);
        return;
    }
    engine::Ref<GameController> self(this);
    // The slide starts from the present boxSpeed and passes every step through ChangeSpeed, the
    // same route as the immediate change. Both lambdas check the Ref, since the tween may outlast
    // the controller.
    engine::tween::To([self] { return self ? self->boxSpeed : 0.0f; },
                      [self](float v) {
                          if (GameController* c = self.get()) c->ChangeSpeed(v);
                      },
                      speed, t)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .SetId(engine::TweenId(kScrollSpeedId));
}

// --- Zoom and shake -----------------------------------------------------------------------------

void GameController::SetCameraZoom(float zoom, float seconds) {
    engine::Camera* camera = mainCamera.get();
    // An amount of -1 would divide by zero below.
    if (!camera || zoom + 1.0f == 0.0f) return;
    engine::tween::Kill(engine::TweenId(static_cast<const engine::Object*>(camera)));
    // The target size is worked out from cameraBaseSize, so successive zooms do not add up. With a
    // base of 5, an amount of 0.25 gives 4; a smaller orthographic size shows less of the scene
    // and so looks closer.
    engine::tween::OrthoSize(camera, cameraBaseSize / (zoom + 1.0f), seconds)
        .SetId(engine::TweenId(static_cast<const engine::Object*>(camera)));
}

void GameController::SetMapZoom(float zoom, float seconds) {
    MapData* stage = mapData.get();
    if (!stage) return;
    engine::tween::Kill(engine::TweenId(kMapZoomId));
    mapZoom = zoom + 1.0f;
    // A factor of 0 cannot be a scale (nor divided by): the stage keeps its size.
    if (mapZoom == 0.0f) return;
    // A negative factor shrinks by its magnitude instead of mirroring the stage: an amount of -3
    // gives a factor of -2 and half the base scale, while 0.5 gives a factor of 1.5 and one and a
    // half times the base.
    const float scale = mapZoom < 0.0f ? -mapBaseScale / mapZoom : mapZoom * mapBaseScale;
    engine::tween::Scale(stage->transform(), scale, seconds).SetId(engine::TweenId(kMapZoomId));
}

void GameController::ScreenShake(const std::string& stageSpec, const std::string& cameraSpec, bool position,
                                 bool rotation, bool scale) {
    MapData* stage = mapData.get();
    engine::Camera* camera = mainCamera.get();
    // Each target has its own spec, so an empty stage spec with "0.2,0.1" for the camera shakes
    // the camera alone.
    ShakeTarget(stage ? stage->transform() : nullptr, 0, ReadShake(stageSpec), position, rotation, scale);
    ShakeTarget(camera ? camera->transform() : nullptr, 1, ReadShake(cameraSpec), position, rotation, scale);
}

// This and the two methods below fix a single channel themselves and do not consult the
// DataEventHandler switches that HandleEvent reads.
void GameController::ScreenShakePosition(const std::string& stageSpec, const std::string& cameraSpec) {
    ScreenShake(stageSpec, cameraSpec, true, false, false);
}
void GameController::ScreenShakeRotation(const std::string& stageSpec, const std::string& cameraSpec) {
    ScreenShake(stageSpec, cameraSpec, false, true, false);
}
void GameController::ScreenShakeScale(const std::string& stageSpec, const std::string& cameraSpec) {
    ScreenShake(stageSpec, cameraSpec, false, false, true);
}

// --- Modes that take over touched and missed tagged notes ---------------------------------------

void GameController::IgnoreEventTouchNote() {
    EventHandler* events = EventHandler::ins.get();
    if (!events) return;
    for (NoteEventItem& rule : events->noteEvents) {
        const bool touchOrMiss = rule.eventType == EventKind::TOUCHED_NOTE || rule.eventType == EventKind::MISS_NOTE;
        // An untagged rule and one with an empty tag alike answer untagged notes: both stay.
        if (touchOrMiss && rule.noteTag && !rule.noteTag->empty()) {
            // The rule is changed in place in the shared list and its former kind is not kept, so
            // nothing here can undo it. A second call does no more, because a kind of NONE no
            // longer passes the test above.
            rule.ignoreGenerateNote = true;
            rule.eventType = EventKind::NONE;
        }
    }
}

}  // namespace game
