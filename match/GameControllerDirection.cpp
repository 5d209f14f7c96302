// The match's stage direction around the singers: the camera framing whoever sings, the object
// framing and following of stage scripts, slow motion, the start, end and lose animation steps and
// the stage's beat listeners.

#include <algorithm>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "chart/YoutubeVideoPlayer.h"
#include "core/CoroutineUtil.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "match/GameController.h"
#include "platform/VideoPlayer.h"
#include "presentation/GameUI.h"
#include "presentation/dialogue/Dialog.h"
#include "presentation/triggers/InGameAnimationControl.h"

namespace game {

namespace {

// The framing works by sliding the stage background rather than a camera, so each focus move,
// object framing and return to the centre is a tween of the same transform, all with this
// duration.
constexpr float kCameraMoveSeconds = 0.5f;
constexpr float kSlowMotionScale = 0.5f;

// The null test comes first because a null pointer would otherwise match any reference in the list
// that has become empty.
bool Contains(const std::vector<engine::Ref<Character>>& list, const Character* c) {
    return c && std::any_of(list.begin(), list.end(), [c](const engine::Ref<Character>& r) { return r.get() == c; });
}

// The side's first singer of a note tag.
Character* SingerOf(const MapData& stage, bool opponent, const std::string& tag) {
    return opponent ? stage.FirstOpPlayer(tag) : stage.FirstMyPlayer(tag);
}

// Seconds an animated step lasts: the first clip of its controller at its current state's speed.
float StepSeconds(const engine::Animator& animator) {
    const auto& controller = animator.runtimeAnimatorController();
    // A step without a controller or a first clip counts as 0 seconds, so RunAnimation shows it,
    // waits for nothing and hides it again.
    if (!controller || controller->animationClips().empty() || !controller->animationClips().front()) return 0.0f;
    const float length = controller->animationClips().front()->length;
    // A clip of 3 seconds at speed 1.5 gives 2 seconds. The negated test below also catches
    // negative speeds and NaN, which a plain comparison with 0 would let through as a wait length.
    float speed = animator.GetCurrentAnimatorStateInfo().speed;
    // A state at speed 0 would hold the whole sequence for ever.
    if (!(speed > 0.0f)) {
        engine::Debug::LogWarning("Animation step " + animator.gameObject()->name +
                                  " plays at a speed that is not above 0; it lasts its clip's length");
        speed = 1.0f;
    }
    return length / speed;
}

// Accepts null because the callers pass a reference read again after a wait, and the step may have
// been destroyed by then.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// --- Camera focus -------------------------------------------------------------------------------

void GameController::FocusCharacter(Character* character) {
    // While a script frames an object, singer requests are dropped and not queued. Even the focus
    // timer stays as it is until UpdateFollowObject clears the flag.
    if (isFocusingObject) return;
    timeSinceFocus = 0.0f;
    engine::GameObject* root = background.get();
    engine::Transform* stageRoot = root ? root->transform() : nullptr;
    // A move still running would fight the new one over the same transform. The id is built from
    // the base-class pointer here and in FocusObject, so both refer to the same tweens.
    if (stageRoot) engine::tween::Kill(engine::TweenId(static_cast<const engine::Object*>(stageRoot)));
    // No character, or a locked focus, brings the stage back to x 0 and leaves its height alone.
    // focusedCharacter keeps its last value, so the note check still compares against that singer.
    if (!character || isFocusLocked) {
        if (stageRoot) engine::tween::MoveX(stageRoot, 0.0f, kCameraMoveSeconds);
        return;
    }
    // Recorded before the background is tested, since CheckFocusCharacterChange relies on it even
    // when there is no stage to move.
    focusedCharacter = character;
    if (!stageRoot) return;
    // The stage moves by the opposite of the singer's position: with the stage at x 1 and the
    // singer's focus x at 3, it goes to -2, which brings a singer that moves with the stage to x
    // 0. A singer without a focus transform gives y 0, and then the stage returns to height 0.
    const float x = FocusX(*character);
    const engine::Transform* focus = character->GetFocusTransform();
    const float y = focus ? focus->position().y : 0.0f;
    const engine::Vector3 at = stageRoot->position();
    engine::tween::Move(stageRoot, {at.x - x, y == 0.0f ? 0.0f : at.y - y, 0.0f}, kCameraMoveSeconds);
}

// An explicit focus transform wins. Otherwise an edge of the character is used: with the player's
// centre at 4 and the opponent's at -4, the player is framed by the left edge and the opponent by
// the right one. Equal centres, a missing main singer or a character that is neither of the two
// fall back to the right edge.
float GameController::FocusX(Character& character) const {
    if (const engine::Transform* focus = character.GetFocusTransform()) return focus->position().x;
    const MapData* stage = mapData.get();
    Character* player = stage ? stage->myPlayer.get() : nullptr;
    Character* opponent = stage ? stage->opPlayer.get() : nullptr;
    // The edge that faces the other singer.
    bool rightOfOther = false;
    if (player && opponent) {
        const float px = player->GetCenterPosition().x, ox = opponent->GetCenterPosition().x;
        rightOfOther = (&character == player && px > ox) || (&character == opponent && ox > px);
    }
    return (rightOfOther ? character.GetLeftPosition() : character.GetRightPosition()).x;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    // Once per note.
    if (!box || box->isTriggerPerfect) return;
    // The volume drops to 0 when this note and the one linked before it are both untouched as this
    // one crosses the line. A single untouched note after a touched one, or one without a previous
    // link, does not mute.
    BoxBase* previous = box->previousBox.get();
    if (!box->isTouched && previous && !previous->isTouched)
        if (MusicController* clock = musicController.get())
            if (MusicPlayer* player = clock->musicPlayer.get()) player->SetVolume(true, 0.0f);
    CheckFocusCharacterChange(box);
    box->isTriggerPerfect = true;
}

// Works in two stages. First it looks ahead and moves to the next note's singer when that one
// differs and is far enough away; failing that, it checks whether the current note's own singer
// still needs the camera.
void GameController::CheckFocusCharacterChange(BoxBase* box) {
    MapData* stage = mapData.get();
    if (!box || !stage) return;
    Character* focused = focusedCharacter.get();
    // The side is worked out afresh from the focused character for each note, because scripts can
    // call FocusCharacter in between without touching this flag. With nobody focused it reads as
    // the player's side.
    isFocusOnOpponent = focused && (focused == stage->opPlayer.get() || Contains(stage->opPlayers, focused));
    const float now = engine::Time::timeSinceLevelLoad;
    // Limits how often the camera switches. Only the opening note's change skips this test.
    const bool gapPassed = now - lastFocusChangeTime > GameConfig::minFocusChangeTime;
    BoxBase* next = box->nextBox.get();
    // Links of notes that left the screen read as none, so the song's first note is the first one
    // to come here without a previous note.
    bool change = !box->previousBox && !notesHaveFocused_;
    // The look-ahead needs a different side or tag, the elapsed gap and enough distance. With a
    // minimum distance of 2, notes at local heights 1 and 4 qualify, while 1 and 2.5 do not, so
    // quick exchanges don't swing the camera.
    if (!change && next)
        change = (next->isOpponent != box->isOpponent || next->noteTag != box->noteTag) && gapPassed &&
                 next->transform()->localPosition().y - box->transform()->localPosition().y >
                     GameConfig::minFocusChangeDistance;
    notesHaveFocused_ = true;
    if (change) {
        // The opening note frames the singer of the note after it if there is one, and a lone note
        // frames its own singer.
        const BoxBase& by = next ? *next : *box;
        isFocusOnOpponent = by.isOpponent;
        FocusCharacter(SingerOf(*stage, by.isOpponent, by.noteTag));
        lastFocusChangeTime = now;
        return;
    }
    // No early change was due. The camera stays put if the side already fits and, when somebody is
    // focused, the tags agree too.
    if (focused) {
        Character* singer = stage->FirstMyPlayer(box->gameObject()->tag);  // the first of GetPlayer
        if (singer && focused->tag == singer->tag && isFocusOnOpponent == box->isOpponent) return;
    } else if (isFocusOnOpponent == box->isOpponent) {
        return;
    }
    // A switch refused here leaves lastFocusChangeTime untouched, so a following note can try
    // again as soon as the gap has passed.
    if (!gapPassed) return;
    FocusCharacter(SingerOf(*stage, box->isOpponent, box->noteTag));
    lastFocusChangeTime = now;
    isFocusOnOpponent = box->isOpponent;
}

// The flag has to be set before any later request: from then on FocusCharacter recentres the stage
// even when it is handed a singer. While an object is being framed the recentring itself is
// skipped, but the lock still holds afterwards.
void GameController::LockFocusCharacter() {
    isFocusLocked = true;
    FocusCharacter(nullptr);
}

// Moves nothing by itself; the camera reacts at the next focus request.
void GameController::UnlockFocusCharacter() { isFocusLocked = false; }

void GameController::FocusObject(engine::GameObject* object) {
    engine::GameObject* root = background.get();
    if (!object || !root) return;
    // Set before the move starts, so notes that cross the line during the approach cannot pull the
    // stage back to a singer.
    isFocusingObject = true;
    followedObject = object;
    engine::Transform* stageRoot = root->transform();
    engine::tween::Kill(engine::TweenId(static_cast<const engine::Object*>(stageRoot)));
    const engine::Vector3 at = stageRoot->position(), target = object->transform()->position();
    // A stage at (1, 0) and an object at (5, 2) give the target (-4, -2). Following starts only on
    // completion, because the offset must be measured from the framed position and not from
    // somewhere along the way.
    engine::tween::Move(stageRoot, {at.x - target.x, at.y - target.y, 0.0f}, kCameraMoveSeconds)
        .OnComplete([self = engine::Ref<GameController>(this)] {
            if (GameController* c = self.get()) c->StartFollowObject();
        });
    // Time counts up only in UpdateFollowObject, once following is on, so the approach does not
    // use up followDuration.
    followElapsed = 0.0f;
}

void GameController::StartFollowObject() {
    engine::GameObject* root = background.get();
    engine::GameObject* object = followedObject.get();
    if (!root || !object) return;
    isFollowingObject = true;
    // Taken once, when following begins. The stage is then placed at the object's position plus
    // this offset, which at that moment equals where it already stands, so there is no jump.
    followOffset = root->transform()->position() - object->transform()->position();
}

// Idle until both flags are set: the first when framing is requested, the second when the approach
// has ended.
void GameController::UpdateFollowObject() {
    if (!isFocusingObject || !isFollowingObject) return;
    engine::GameObject* root = background.get();
    engine::GameObject* object = followedObject.get();
    // A duration of -1 follows until the object is gone. With a duration of 2, the frames add up
    // their delta time, and the first call that finds 2 or more ends the following.
    if (root && object && (followDuration == -1.0f || followElapsed < followDuration)) {
        followElapsed += engine::Time::deltaTime;
        root->transform()->SetPosition(object->transform()->position() + followOffset);
        return;
    }
    // Done, or the object is gone: the camera goes back to the centre.
    isFocusingObject = isFollowingObject = false;
    followOffset = {};
    followedObject = nullptr;
    // Back to endless, so a limit given for this object does not carry over to the next one.
    followDuration = -1.0f;
    // Returns on all three axes, since following may have moved the stage in height as well; the
    // singers' recentring touches x alone.
    if (root) engine::tween::Move(root->transform(), {0.0f, 0.0f, 0.0f}, kCameraMoveSeconds);
}

// --- Slow motion --------------------------------------------------------------------------------

void GameController::StartSlowMotion() { engine::Time::timeScale = kSlowMotionScale; }
// Goes to normal speed, not to the scale that was in force before the slow motion, as does
// RestoreTimeScale.
void GameController::FinishSlowMotion() { engine::Time::timeScale = 1.0f; }
void GameController::RestoreTimeScale() { engine::Time::timeScale = 1.0f; }

void GameController::SetSlowMotionInTime(int seconds) {
    // The seconds are counted at the slowed rate: a call with 3 restores normal speed after about
    // 6 real seconds.
    slowMotionTime = static_cast<float>(seconds);
    engine::Time::timeScale = kSlowMotionScale;
    // Game time: twice as long in real time.
    StartCoroutine(CoroutineUtil::PlayAfterTimeCor(slowMotionTime, [self = engine::Ref<GameController>(this)] {
        if (GameController* c = self.get()) c->RestoreTimeScale();
    }));
}

// --- Animation steps ----------------------------------------------------------------------------

engine::Routine GameController::RunAnimation(engine::Ref<engine::GameObject> step) {
    // This raw pointer is used up to the first wait only. The reference parameter lives in the
    // coroutine's frame and is read again after each wait, because the step can be destroyed
    // meanwhile.
    engine::GameObject* go = step.get();
    if (!go) co_return;
    InGameAnimationControl* marker = go->GetComponent<InGameAnimationControl>();
    if (!marker) marker = go->AddComponent<InGameAnimationControl>();
    if (marker->isPlayed) co_return;
    // Marked before it plays, not after. A step interrupted by SkipAnimation therefore counts as
    // played, and ResumeAnimationSequence hides it instead of starting it over.
    marker->isPlayed = true;

    // The order of these component checks decides what a step is: an object with both an Animator
    // and a Dialog runs as an animation.
    if (engine::Animator* animator = go->GetComponent<engine::Animator>()) {
        go->SetActive(true);
        co_await engine::Wait(StepSeconds(*animator));
        SetActive(step.get(), false);
        co_return;
    }
    if (Dialog* dialog = go->GetComponent<Dialog>()) {
        dialog->Load(DialogueResource(), nullptr);
        // The dialogue has no fixed length; the step ends when its box is inactive or destroyed.
        // If Load leaves the box inactive, the wait ends at once.
        co_await engine::WaitUntil([&step] {
            const engine::GameObject* box = step.get();
            return !box || !box->activeSelf();
        });
        co_return;
    }
    if (YoutubeVideoPlayer* video = go->GetComponent<YoutubeVideoPlayer>()) {
        engine::Ref<YoutubeVideoPlayer> player(video);
        // Published while the clip is in use, so other methods of the controller can reach the
        // running player; it is cleared when the step ends.
        animationVideoPlayer = player;
        go->SetActive(true);
        video->Preload();
        // Waits for readiness and a finished seek. A load error or a destroyed player also ends
        // the wait, otherwise the whole sequence would hang on a clip that cannot start.
        co_await engine::WaitUntil([&player] {
            const YoutubeVideoPlayer* p = player.get();
            return !p || p->isYoutubeLoadError || (p->isYoutubeReadyToStart && p->isVideoPlayerSeekComplete);
        });
        if (YoutubeVideoPlayer* p = player.get(); p && !p->isYoutubeLoadError) {
            p->Play();
            co_await engine::Wait(p->GetLength());
        }
        // Reached after a load error too, so a failed player is hidden just like one that has
        // played.
        if (YoutubeVideoPlayer* p = player.get()) {
            p->Pause();
            p->gameObject()->SetActive(false);
        }
        animationVideoPlayer = nullptr;
        co_return;
    }
    if (platform::VideoPlayer* video = go->GetComponent<platform::VideoPlayer>()) {
        go->SetActive(true);
        // The camera is looked up when the step runs and set before playback begins.
        video->targetCamera = engine::Camera::main();
        video->Play();
        co_await engine::Wait(static_cast<float>(video->length()));
        SetActive(step.get(), false);
        co_return;
    }
    // A step with none of the four components is logged and passed over. It is already marked as
    // played, and the sequence goes on with the next one.
    engine::Debug::LogError("Co animation null hoac khong hop le");
}

std::string GameController::DialogueResource() const {
    const MapData* stage = mapData.get();
    // A selected map with the id "mapA", on a stage that allows a change of character, gives
    // "maps/mapADialogue". In other cases a song with the id "song1" gives "maps/song1Dialogue".
    const bool chosenStage = !selectedMapId.empty() && selectedMapId != kDefaultMapId && stage &&
                             stage->isAllowChangeCharacter;
    return "maps/" + (chosenStage ? selectedMapId : songID) + "Dialogue";
}

engine::Routine GameController::ResumeAnimationSequence() {
    // A copy, because currentAnimationList can be replaced by StartSequence while this routine is
    // suspended in a step, which would invalidate the loop.
    const std::vector<engine::Ref<engine::GameObject>> steps = currentAnimationList;
    for (const engine::Ref<engine::GameObject>& step : steps) {
        engine::GameObject* go = step.get();
        if (!go) continue;
        // Steps not yet played run now. Played ones are hidden, which also clears away the step
        // that was on screen when the skip came.
        const InGameAnimationControl* marker = go->GetComponent<InGameAnimationControl>();
        if (!marker || !marker->isPlayed) co_await RunAnimation(step);
        else go->SetActive(false);
    }
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    // The same closing method that PlaySequence calls itself at its end, so a skipped sequence
    // leads to the same place as one watched in full.
    if (afterAnimationAction) afterAnimationAction();
}

void GameController::DebugSwapCharacter() {
    // The level's flag and the live stage are switched together, so that the two agree on who
    // stands where.
    if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = !level->isSwapCharacter;
    if (MapData* stage = mapData.get()) stage->SwapCharacter();
}

// --- Beat listeners -----------------------------------------------------------------------------

void GameController::SubscribeBeat(Character* character) {
    MusicController* clock = musicController.get();
    if (!character || !clock) return;
    // A character has at most one listener, however many stages or lists name it; a second one
    // would make it idle twice per beat.
    for (const auto& [c, id] : beatListeners_.list)
        if (c.get() == character) return;
    engine::Ref<Character> target(character);
    // The listener holds a reference instead of a pointer, so a tick that arrives after the
    // character was destroyed does nothing. The returned id is kept because removal needs it.
    const int id = clock->AddBPMTickListener([target](int bpm) {
        if (Character* c = target.get()) c->Idle(bpm);
    });
    beatListeners_.list.emplace_back(target, id);
}

void GameController::UnsubscribeBeat(Character* character) {
    if (!character) return;
    MusicController* clock = musicController.get();
    // The entry goes even when there is no clock to notify; otherwise the duplicate test in
    // SubscribeBeat would refuse the character later.
    std::erase_if(beatListeners_.list, [&](const std::pair<engine::Ref<Character>, int>& l) {
        if (l.first.get() != character) return false;
        if (clock) clock->RemoveBPMTickListener(l.second);
        return true;
    });
}

namespace {

// The stage's characters in the order they listen to the beat, each once: a girlfriend who is
// also the opponent listens once.
std::vector<Character*> BeatCharacters(const MapData& stage) {
    std::vector<Character*> out;
    // Nulls are dropped and the first appearance keeps its place: a player listed both as myPlayer
    // and in myPlayers stays at the front.
    auto add = [&out](Character* c) {
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    add(stage.myPlayer.get());
    add(stage.opPlayer.get());
    for (const auto& c : stage.myPlayers) add(c.get());
    for (const auto& c : stage.opPlayers) add(c.get());
    add(stage.girlFriendPlayer.get());
    return out;
}

// AddTick and RemoveTick both take their objects from here, so they name the same ones as long as
// the stage's list is unchanged between the calls. The stage's own object comes first.
std::vector<engine::GameObject*> BeatObjects(const MapData& stage) {
    std::vector<engine::GameObject*> out{stage.gameObject()};
    for (const auto& o : stage.listTick)
        if (o) out.push_back(o.get());
    return out;
}

}  // namespace

void GameController::AddTick(MapData* stage) {
    MusicController* clock = musicController.get();
    if (!stage || !clock) return;
    // Characters listen through callbacks with ids, while objects are entries in the clock's own
    // list, hence the two separate loops.
    for (Character* c : BeatCharacters(*stage)) SubscribeBeat(c);
    for (engine::GameObject* o : BeatObjects(*stage)) {
        clock->listTick.emplace_back(o);
        // A clock that has started registers new entries itself no more.
        if (clock->started()) clock->Add(o);
    }
}

// Takes the stage's characters and objects out of the clock's lists. An object entered there more
// than once loses all its entries.
void GameController::RemoveTick(MapData* stage) {
    MusicController* clock = musicController.get();
    if (!stage || !clock) return;
    for (Character* c : BeatCharacters(*stage)) UnsubscribeBeat(c);
    for (engine::GameObject* o : BeatObjects(*stage))
        std::erase_if(clock->listTick,
                      [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
}

}  // namespace game
