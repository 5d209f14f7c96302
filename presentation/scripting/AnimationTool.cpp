/*
 * Turns animation events, which arrive as a name plus at most one argument, into calls on the
 * running match and its helpers. The operation table maps event names to methods, and nearly every
 * method first goes through Match or Stage, which give null when there is no match with a stage,
 * so the method returns early. Methods that differ only in target share a private worker: Shake,
 * Zoom, ChangeInMap, ChangeInMapPath and ChangeSinger. Text arguments are parsed completely before
 * anything is forwarded, and asset arguments are narrowed from a plain object reference by As or
 * Shared. The character swap is read afresh from the level controller at each use, not cached.
 */
#include "presentation/scripting/AnimationTool.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/NoteMappingData.h"
#include "core/GameMode.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Transform.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "match/GameController.h"
#include "modes/scripted/PlayerHealth2.h"
#include "presentation/PreGameOverController.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/puzzle/TextGameController.h"
#include "progression/ActionEvent.h"
#include "progression/GameActivity.h"
#include "progression/GameActivityCenter.h"

namespace game {

namespace {

// ChangeInMap and ChangeSinger take these as plain ints, since the enum is local to this file. In
// both, the girlfriend is the final else, so a new slot needs its own branch or it would act on
// her.
enum Slot { kPlayerSlot = 0, kOpponentSlot = 1, kGirlfriendSlot = 2 };
// Picks the match call in Shake. Scale is the final else there, so a further kind needs a branch
// of its own.
enum ShakeKind { kShakePosition, kShakeRotation, kShakeScale };

// Without a level controller the answer is false, so a match started without one treats the sides
// as not swapped.
bool Swapped() {
    const LevelController* level = LevelController::ins.get();
    return level && level->isSwapCharacter;
}

// Leaves `out` untouched when the text is not a number. The value is parsed as a double and
// narrowed to float.
bool ReadNumber(std::string_view text, float& out) {
    double value = 0;
    if (!engine::JsonNode::ParseNumber(text, value)) return false;
    out = static_cast<float>(value);
    return true;
}

// "duration,strength" with both numbers.
bool IsShakePart(std::string_view part) {
    // The split is at the first comma and everything after it must read as one number, so "0.5,3"
    // passes and "0.5" or "0.5," does not. The parsed values are thrown away: this only checks the
    // form, and the match receives the text itself.
    const size_t comma = part.find(',');
    float a = 0, b = 0;
    return comma != std::string_view::npos && ReadNumber(part.substr(0, comma), a) &&
           ReadNumber(part.substr(comma + 1), b);
}

// The first two ':'-separated parts; further parts are ignored.
bool SplitTwo(std::string_view spec, std::string_view& first, std::string_view& second) {
    // "1,2:3,4:9" gives "1,2" and "3,4"; "1,2" alone is refused. Both results are views into the
    // caller's text, so they must not outlive it.
    const size_t colon = spec.find(':');
    if (colon == std::string_view::npos) return false;
    first = spec.substr(0, colon);
    second = spec.substr(colon + 1);
    second = second.substr(0, second.find(':'));
    return true;
}

// Null both for an empty reference and for an object of another type, so callers need a single
// check for the two cases.
template <class T>
T* As(const engine::Ref<engine::Object>& ref) {
    return dynamic_cast<T*>(ref.get());
}

// The shared owner of an asset the event names; none for an asset nothing owns.
template <class T>
std::shared_ptr<T> Shared(const engine::Ref<engine::Object>& ref) {
    // A raw pointer can't simply be wrapped in a new shared_ptr, as that would make a second owner
    // and a double delete. weak_from_this finds the existing owner, and lock gives null when there
    // is none.
    T* asset = As<T>(ref);
    return asset ? asset->weak_from_this().lock() : nullptr;
}

// One line per scripted change of health or score, so a run's log shows what the stage did.
void LogChange(const char* operation, const std::string& what) {
    engine::Debug::Log(std::string("AnimationTool.") + operation + ": " + what);
}

// Read after the change has been applied, so the log shows the resulting health and not the amount
// asked for. A match without a health bar still gets its log line.
std::string HealthOf(const GameController& match) {
    const HealthBar* bar = match.healthBar.get();
    return bar ? engine::JsonNode::FormatNumber(bar->currentHealth) : std::string("(no health bar)");
}

}  // namespace

// The strings are the names events bind by, so renaming a method is harmless while changing a
// string breaks the events that use it. A name listed twice has one entry per argument kind, such
// as int and float, which is why the C++ methods carry suffixes like Float and Path and the
// strings do not.
const engine::OperationTable* AnimationTool::Operations() const {
    using T = AnimationTool;
    // Built on the first call and shared by all tools afterwards. The parent's table is passed in,
    // so the operations of the base class stay reachable.
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("ChangeMainPlayerHealth", &T::ChangeMainPlayerHealth),
         engine::Op("ChangeMainPlayerHealth", &T::ChangeMainPlayerHealthFloat),
         engine::Op("ChangeBfHealth", &T::ChangeBfHealth),
         engine::Op("AddGameScore", &T::AddGameScore),
         engine::Op("AddGameScore", &T::AddGameScoreFloat),
         engine::Op("ScreenShakePosition", &T::ScreenShakePosition),
         engine::Op("ScreenShakeRotation", &T::ScreenShakeRotation),
         engine::Op("ScreenShakeScale", &T::ScreenShakeScale),
         engine::Op("SetMapZoom", &T::SetMapZoom),
         engine::Op("SetCameraZoom", &T::SetCameraZoom),
         engine::Op("FocusCharacter", &T::FocusCharacter),
         engine::Op("LockFocusCharacter", &T::LockFocusCharacter),
         engine::Op("UnlockFocusCharacter", &T::UnlockFocusCharacter),
         engine::Op("FocusGameObject", &T::FocusGameObject),
         engine::Op("UnFocusGameObjectIn", &T::UnFocusGameObjectIn),
         engine::Op("ChangeTapArea", &T::ChangeTapArea),
         engine::Op("ChangeMyPlayerInMap", &T::ChangeMyPlayerInMap),
         engine::Op("ChangeMyPlayerInMap", &T::ChangeMyPlayerInMapPath),
         engine::Op("ChangeOpPlayerInMap", &T::ChangeOpPlayerInMap),
         engine::Op("ChangeOpPlayerInMap", &T::ChangeOpPlayerInMapPath),
         engine::Op("ChangeGirlFriendInMap", &T::ChangeGirlFriendInMap),
         engine::Op("ChangeMyPlayer", &T::ChangeMyPlayer),
         engine::Op("ChangeOpponentPlayer", &T::ChangeOpponentPlayer),
         engine::Op("ChangeGirlfriendPlayer", &T::ChangeGirlfriendPlayer),
         engine::Op("MappingNote", &T::MappingNote),
         engine::Op("PlaySound", &T::PlaySound),
         engine::Op("PlayBGMusic", &T::PlayBGMusic),
         engine::Op("ShowTextGameController", &T::ShowTextGameController),
         engine::Op("ChangeListSongWeekStoryMode", &T::ChangeListSongWeekStoryMode),
         engine::Op("FireActionEvent", &T::FireActionEvent),
         engine::Op("ChangePlayerHealth2", &T::ChangePlayerHealth2),
         engine::Op("SetPlayerHealth2", &T::SetPlayerHealth2)});
    return &table;
}

// --- The guard ----------------------------------------------------------------------------------

GameController* AnimationTool::Match(const char* operation) {
    // A non-null result also promises that mapData is set, and FocusCharacter dereferences it on
    // that promise. The warning names just the first operation that failed; later ones on the same
    // tool return null silently, so an animation that fires events repeatedly does not flood the
    // log.
    GameController* match = SceneMatch();
    if (match && match->mapData) return match;
    if (!warnedNoMatch_) {
        warnedNoMatch_ = true;
        engine::Debug::LogWarning(std::string("AnimationTool.") + operation + " on " + gameObject()->name +
                                  ": no match with a stage is running; this tool's events do nothing here");
    }
    return nullptr;
}

// For operations that need the stage alone. The null check on the match must come first, and the
// warning has already been given by Match.
MapData* AnimationTool::Stage(const char* operation) {
    GameController* match = Match(operation);
    return match ? match->mapData.get() : nullptr;
}

// The stage keeps its characters by side, and the swap decides which side the player has: opPlayer
// when swapped, myPlayer otherwise. OpponentCharacter is the mirror image, so the two must be
// changed together.
Character* AnimationTool::PlayerCharacter(const MapData& stage) const {
    return (Swapped() ? stage.opPlayer : stage.myPlayer).get();
}

Character* AnimationTool::OpponentCharacter(const MapData& stage) const {
    return (Swapped() ? stage.myPlayer : stage.opPlayer).get();
}

// --- Health and score ---------------------------------------------------------------------------

void AnimationTool::ChangeMainPlayerHealth(int change) {
    GameController* match = Match("ChangeMainPlayerHealth");
    if (!match) return;
    // Only harm is scaled; healing passes in full. With a ratio of 0.5, a change of -5 becomes
    // -2.5, is cut to -2, and DecreaseHP gets 2. A change of 5 reaches it as -5, since DecreaseHP
    // counts loss as positive.
    if (change < 0) change = static_cast<int>(std::trunc(match->bfDamageReceivedRatio * static_cast<float>(change)));
    match->DecreaseHP(static_cast<float>(-change));
    LogChange("ChangeMainPlayerHealth", "health " + HealthOf(*match));
}

void AnimationTool::ChangeMainPlayerHealthFloat(float change) {
    GameController* match = Match("ChangeMainPlayerHealth");
    if (!match) return;
    // The fraction is kept here, unlike in the int form: -5 at a ratio of 0.5 gives DecreaseHP
    // 2.5.
    if (change < 0) change *= match->bfDamageReceivedRatio;
    match->DecreaseHP(-change);
    LogChange("ChangeMainPlayerHealth", "health " + HealthOf(*match));
}

void AnimationTool::ChangeBfHealth(float change) {
    GameController* match = Match("ChangeBfHealth");
    if (!match) return;
    const bool swapped = Swapped();
    // Scaling must come before the sign is turned, because the test reads the change from the bf
    // side. At a ratio of 0.5, swapped and +10 becomes 5, then -5, so DecreaseHP gets 5; not
    // swapped and -10 also ends as 5. Swapped and -10 is not scaled and ends as -10, a heal for
    // the player.
    if ((change > 0 && swapped) || (change < 0 && !swapped)) change *= match->bfDamageReceivedRatio;
    if (swapped) change = -change;
    match->DecreaseHP(-change);
    LogChange("ChangeBfHealth", "health " + HealthOf(*match));
    // Done after DecreaseHP, so a reason recorded during that call is cleared too. The two
    // ChangeMainPlayerHealth forms leave the reason alone.
    if (PreGameOverController* lead = PreGameOverController::Instance.get()) lead->gameOverReason = GameOverReason::NONE;
}

void AnimationTool::AddGameScore(int score) {
    GameController* match = Match("AddGameScore");
    if (!match) return;
    // The argument goes to updateScore as it is; nothing is added to the current score here.
    match->updateScore(score);
    LogChange("AddGameScore", "score " + std::to_string(match->score));
}

void AnimationTool::AddGameScoreFloat(float factor) {
    GameController* match = Match("AddGameScore");
    if (!match) return;
    // The product is cut toward zero: a score of 1001 and a factor of 0.5 give 500.5, so
    // updateScore gets 500.
    match->updateScore(static_cast<int>(std::trunc(static_cast<float>(match->score) * factor)));
    LogChange("AddGameScore", "score " + std::to_string(match->score));
}

// --- Shakes and zooms ---------------------------------------------------------------------------

bool AnimationTool::ReadShakeSpec(const std::string& spec, std::string& stage, std::string& camera) {
    std::string_view first, second;
    // The outputs are written only once both parts have passed, so a refused text leaves the
    // caller's strings as they were.
    if (!SplitTwo(spec, first, second) || !IsShakePart(first) || !IsShakePart(second)) return false;
    stage = first;
    camera = second;
    return true;
}

bool AnimationTool::ReadZoomSpec(const std::string& spec, float& zoom, float& seconds) {
    std::string_view first, second;
    // The checks run left to right, so "1.2:x" returns false with `zoom` already set to 1.2.
    // Callers must ignore both outputs on false, as Zoom does.
    return SplitTwo(spec, first, second) && ReadNumber(first, zoom) && ReadNumber(second, seconds);
}

// Shared by the three shake operations. `operation` serves only the messages, while `kind` selects
// the call, so a new wrapper has to pass a matching pair.
void AnimationTool::Shake(const char* operation, const std::string& spec, int kind) {
    GameController* match = Match(operation);
    if (!match) return;
    std::string stage, camera;
    if (!ReadShakeSpec(spec, stage, camera)) {
        engine::Debug::LogWarning(std::string("AnimationTool.") + operation + ": '" + spec +
                                  "' is not 'duration,strength:duration,strength'; nothing shakes");
        return;
    }
    if (kind == kShakePosition) match->ScreenShakePosition(stage, camera);
    else if (kind == kShakeRotation) match->ScreenShakeRotation(stage, camera);
    else match->ScreenShakeScale(stage, camera);
}

void AnimationTool::ScreenShakePosition(const std::string& spec) { Shake("ScreenShakePosition", spec, kShakePosition); }
void AnimationTool::ScreenShakeRotation(const std::string& spec) { Shake("ScreenShakeRotation", spec, kShakeRotation); }
void AnimationTool::ScreenShakeScale(const std::string& spec) { Shake("ScreenShakeScale", spec, kShakeScale); }

// `camera` chooses between the camera zoom and the map zoom; the parsing, the warning and the log
// line are common to both.
void AnimationTool::Zoom(const char* operation, const std::string& spec, bool camera) {
    GameController* match = Match(operation);
    if (!match) return;
    float zoom = 0, seconds = 0;
    if (!ReadZoomSpec(spec, zoom, seconds)) {
        engine::Debug::LogWarning(std::string("AnimationTool.") + operation + ": '" + spec +
                                  "' is not 'zoom:duration' in numbers; the zoom stays");
        return;
    }
    if (camera) match->SetCameraZoom(zoom, seconds);
    else match->SetMapZoom(zoom, seconds);
    LogChange(operation, "zoom " + spec);
}

void AnimationTool::SetMapZoom(const std::string& spec) { Zoom("SetMapZoom", spec, false); }
void AnimationTool::SetCameraZoom(const std::string& spec) { Zoom("SetCameraZoom", spec, true); }

// --- Camera focus -------------------------------------------------------------------------------

void AnimationTool::FocusCharacter(int who) {
    GameController* match = Match("FocusCharacter");
    if (!match) return;
    const MapData& stage = *match->mapData;
    // These numbers are not the Slot values: 0 is the girlfriend here, but kPlayerSlot there.
    // Passing a Slot to this method would frame the wrong character.
    Character* character = who == 0   ? stage.girlFriendPlayer.get()
                           : who == 1 ? PlayerCharacter(stage)
                                      : OpponentCharacter(stage);
    match->FocusCharacter(character);
}

void AnimationTool::LockFocusCharacter() {
    if (GameController* match = Match("LockFocusCharacter")) match->LockFocusCharacter();
}

void AnimationTool::UnlockFocusCharacter() {
    if (GameController* match = Match("UnlockFocusCharacter")) match->UnlockFocusCharacter();
}

void AnimationTool::FocusGameObject(engine::Ref<engine::Object> object) {
    GameController* match = Match("FocusGameObject");
    if (!match) return;
    if (auto* go = As<engine::GameObject>(object)) match->FocusObject(go);
    else engine::Debug::LogWarning("AnimationTool.FocusGameObject: no object to frame");
}

void AnimationTool::UnFocusGameObjectIn(float seconds) {
    // Only stores the duration on the match; no focus call is made from here.
    if (GameController* match = Match("UnFocusGameObjectIn")) match->followDuration = seconds;
}

void AnimationTool::ChangeTapArea(engine::Ref<engine::Object> tapAreaTemplate) {
    // A reference that holds no GameObject goes on to the match as null, whereas FocusGameObject
    // stops at that case with a warning.
    if (GameController* match = Match("ChangeTapArea")) match->ChangeTapArea(As<engine::GameObject>(tapAreaTemplate));
}

// --- Characters ---------------------------------------------------------------------------------

void AnimationTool::ChangeInMap(const char* operation, engine::GameObject* object, int slot) {
    MapData* stage = Stage(operation);
    if (!stage) return;
    if (!object) {
        engine::Debug::LogWarning(std::string("AnimationTool.") + operation + ": no character object; the stage keeps its own");
        return;
    }
    // The slots mean the stage's own sides, and the swap is not consulted here, in contrast to
    // ChangeSinger, where the same slot follows the player.
    if (slot == kPlayerSlot) stage->ChangeMyPlayerInMap(object);
    else if (slot == kOpponentSlot) stage->ChangeOpPlayerInMap(object);
    else stage->ChangeGirlfriendInMap(object);
}

// The path is looked up from the stage's transform, so it is relative to the stage and not to the
// object that carries this tool. The found object then takes the same route as one passed
// directly.
void AnimationTool::ChangeInMapPath(const char* operation, const std::string& path, int slot) {
    MapData* stage = Stage(operation);
    if (!stage) return;
    engine::Transform* found = stage->transform()->Find(path);
    if (!found) {
        engine::Debug::LogWarning(std::string("AnimationTool.") + operation + ": the stage has no object at '" + path + "'");
        return;
    }
    ChangeInMap(operation, found->gameObject(), slot);
}

void AnimationTool::ChangeMyPlayerInMap(engine::Ref<engine::Object> object) {
    ChangeInMap("ChangeMyPlayerInMap", As<engine::GameObject>(object), kPlayerSlot);
}
void AnimationTool::ChangeMyPlayerInMapPath(const std::string& path) {
    ChangeInMapPath("ChangeMyPlayerInMap", path, kPlayerSlot);
}
void AnimationTool::ChangeOpPlayerInMap(engine::Ref<engine::Object> object) {
    ChangeInMap("ChangeOpPlayerInMap", As<engine::GameObject>(object), kOpponentSlot);
}
void AnimationTool::ChangeOpPlayerInMapPath(const std::string& path) {
    ChangeInMapPath("ChangeOpPlayerInMap", path, kOpponentSlot);
}
void AnimationTool::ChangeGirlFriendInMap(engine::Ref<engine::Object> object) {
    ChangeInMap("ChangeGirlFriendInMap", As<engine::GameObject>(object), kGirlfriendSlot);
}

void AnimationTool::ChangeSinger(const char* operation, engine::Ref<engine::Object> controller, int who) {
    // Logged before the guard, so the event leaves a trace even when no match runs. The same text
    // then names the operation in the warning from Match.
    engine::Debug::Log(operation);
    MapData* stage = Stage(operation);
    if (!stage) return;
    // Resolved through the swap: kPlayerSlot reaches opPlayer while the sides are swapped.
    Character* singer = who == kPlayerSlot     ? PlayerCharacter(*stage)
                        : who == kOpponentSlot ? OpponentCharacter(*stage)
                                               : stage->girlFriendPlayer.get();
    std::shared_ptr<engine::AnimatorController> asset = Shared<engine::AnimatorController>(controller);
    // A missing singer, an argument of another type and an asset without a shared owner all end
    // here without a message, and the current animator stays.
    if (singer && asset) singer->ChangeAnimator(std::move(asset));
}

void AnimationTool::ChangeMyPlayer(engine::Ref<engine::Object> controller) {
    ChangeSinger("Change my player", std::move(controller), kPlayerSlot);
}
void AnimationTool::ChangeOpponentPlayer(engine::Ref<engine::Object> controller) {
    ChangeSinger("ChangeOpponentPlayer", std::move(controller), kOpponentSlot);
}
void AnimationTool::ChangeGirlfriendPlayer(engine::Ref<engine::Object> controller) {
    ChangeSinger("ChangeGirlfriendPlayer", std::move(controller), kGirlfriendSlot);
}

// --- Note mapping -------------------------------------------------------------------------------

void AnimationTool::MergeNoteMapping(const NoteMappingData* source, NoteMappingData* target) {
    if (!source || !target) return;
    // The three fields together form the key, so entries that share an id but differ in tag or
    // note type exist side by side.
    auto sameKey = [](const NoteMappingItem& a, const NoteMappingItem& b) {
        return a.id == b.id && a.tag == b.tag && a.noteType == b.noteType;
    };
    // Every runtime entry that a source entry matches goes (however many match), then the source
    // entries follow in their order.
    std::vector<NoteMappingItem>& runtime = target->listRuntime;
    // Removal has to finish before the insert, or the new entries would match themselves and go
    // too. For example, runtime A, B, A merged with source A2 of the same key as A becomes B, A2.
    std::erase_if(runtime, [&](const NoteMappingItem& entry) {
        return std::any_of(source->list.begin(), source->list.end(),
                           [&](const NoteMappingItem& incoming) { return sameKey(entry, incoming); });
    });
    // Source entries are not compared with each other, so two with the same key are both added.
    // Merging the same source again does not grow the list, because its earlier entries are
    // removed first. The inserted range is `list` and the target is `listRuntime`, so the insert
    // does not read from the vector it is growing, even if both arguments are the same object.
    runtime.insert(runtime.end(), source->list.begin(), source->list.end());
}

void AnimationTool::MappingNote(engine::Ref<engine::Object> mapping) {
    MapData* stage = Stage("MappingNote");
    // An argument of another type arrives in MergeNoteMapping as null, as does an absent mapping
    // on the stage, and either leaves things unchanged.
    if (stage) MergeNoteMapping(As<NoteMappingData>(mapping), stage->noteMappingData.get());
}

// --- Sound, the word puzzle, the week's songs and actions ---------------------------------------

void AnimationTool::PlaySound(engine::Ref<engine::Object> clip) {
    // The match is not used beyond this check; it keeps a stage shown without a match silent.
    if (!Match("PlaySound")) return;
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(Shared<engine::AudioClip>(clip), "");
}

void AnimationTool::PlayBGMusic(engine::Ref<engine::Object> clip) {
    if (!Match("PlayBGMusic")) return;
    AudioManager2* audio = AudioManager2::Instance();
    if (!audio) return;
    // An event without a usable clip is the way to stop the music, so an empty argument is
    // meaningful here and gives no warning.
    if (auto asset = Shared<engine::AudioClip>(clip)) audio->PlayBGMusic(std::move(asset), true);
    else audio->StopBGM();
}

void AnimationTool::ShowTextGameController(int seconds) {
    if (!Match("ShowTextGameController")) return;
    // Stages without the puzzle ignore the event.
    if (TextGameController* puzzle = TextGameController::ins.get()) puzzle->Play(seconds);
}

void AnimationTool::ChangeListSongWeekStoryMode(const std::string& spec) {
    if (!Match("ChangeListSongWeekStoryMode")) return;
    LevelController* level = LevelController::ins.get();
    // Outside story modes the event is ignored without a message, so one stage animation can serve
    // both kinds of mode.
    if (!level || !IsStoryGameMode(level->gameMode)) return;
    level->ChangeListSongWeek(spec);
    // Raised after the list has been handed over, and whatever ChangeListSongWeek made of the
    // text.
    level->needUpdateListSong = true;
}

void AnimationTool::FireActionEvent(engine::Ref<engine::Object> actionEvent) {
    if (!Match("FireActionEvent")) return;
    // A shared owner is needed because the activity takes over a reference to the action, beyond
    // the lifetime of this call's argument.
    std::shared_ptr<ActionEvent> action = Shared<ActionEvent>(actionEvent);
    if (!action) {
        engine::Debug::LogWarning("AnimationTool.FireActionEvent: no action asset; nothing is fired");
        return;
    }
    // With no activity centre the event is dropped, without the warning that a missing asset gets.
    if (GameActivityCenter* bus = GameActivityCenter::Instance())
        bus->PushActivity(std::make_shared<AnimationActionEvent>(std::move(action)));
}

// The counter itself checks that the match plays, so these forward without the match guard.
void AnimationTool::ChangePlayerHealth2(int delta) {
    // A stage without this counter ignores the event silently, since the one-time warning belongs
    // to Match, which is not called here.
    if (PlayerHealth2* health = PlayerHealth2::ins.get()) health->Change(delta);
}

void AnimationTool::SetPlayerHealth2(int hp) {
    if (PlayerHealth2* health = PlayerHealth2::ins.get()) health->SetHP(hp);
}

}  // namespace game
