// Touch input and the hit tests against the tap line. Keys held on the lanes join the frame's
// touches as fingers (KeyLanes), so they take this same path. A note is found under a finger by the
// finger's x and the tap line's y, never by the finger's y; where the finger is only decides
// whether it may press at all (the lower half of the world).

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/MapData.h"
#include "core/GameConfig.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "match/GameController.h"
#include "progression/lucky/LuckyItemManager.h"

namespace game {

namespace {

// Null stands both for a ref that no longer resolves and for an object without a BoxBase, so
// callers need just one check.
BoxBase* BoxOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.get();
    return go ? go->GetComponent<BoxBase>() : nullptr;
}

// The note's top above its head: a short note reaches half a box up, a long one its length less
// half a box.
float TopOf(const BoxBase& box) {
    // With a boxSize of 2, a note of sizeY 6 reaches 5 above its head, while one of sizeY 1 still
    // reaches 1, because the max keeps the top from sinking under half a box.
    const float bs = GameConfig::boxSize;
    return std::max(bs / 2.0f, box.sizeY - bs / 2.0f);
}

float WorldY(const BoxBase& box) { return box.transform()->position().y; }

// Notes are matched by boxID, not by object; refs that give no note are passed over.
bool Holds(const std::vector<engine::Ref<engine::GameObject>>& list, const BoxBase& box) {
    for (const auto& ref : list)
        if (const BoxBase* other = BoxOf(ref); other && other->boxID == box.boxID) return true;
    return false;
}

}  // namespace

// Goes through the plain pool, the special pools and then the long pool, and ends the whole walk
// as soon as fn returns false. The flag handed to fn tells which pool the note came from, not what
// kind of note it is; the hold tests depend on it.
template <class Fn>
void GameController::ForEachNoteInPlay(bool withShort, Fn&& fn) {
    auto walk = [&fn](ObjectPool& pool, bool inLongPool) {
        for (size_t i = 0; i < pool.usedObjects.size(); ++i)
            if (BoxBase* box = BoxOf(pool.usedObjects[i]))
                if (!fn(box, inLongPool)) return false;
        return true;
    };
    if (withShort) {
        if (!walk(boxSquarePool, false)) return;
        for (auto& [key, pool] : specialBoxPoolHash)
            if (!walk(pool, false)) return;
    }
    walk(boxSquareLongPool, true);
}

// Without a line object the answer is 0, so callers go on comparing against world y 0.
float GameController::LineY(bool upper) {
    engine::Transform* line = GetPerfectArea(upper);
    return line ? line->position().y : 0.0f;
}

// Without a camera the point comes back unconverted, still in screen units.
engine::Vector2 GameController::ScreenToWorld(engine::Vector2 screen) const {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return screen;
    const engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {w.x, w.y};
}

// --- The frame's touches ------------------------------------------------------------------------

void GameController::HandleTouch() {
    if (readPointer) HandlePointer();
    else HandleTouchScreen();
}

// The partner is pressed with the same finger, but only if it is still untouched and IsMustTouch
// says so. Both notes go into the list even when PressBox turns the press down for a finger in the
// upper half.
void GameController::PressWithPartner(BoxBase* box, int touchIndex, engine::Vector3 point, engine::Vector2 finger,
                                      std::vector<engine::Ref<engine::GameObject>>* into) {
    PressBox(box, touchIndex, point, finger);
    if (into) into->emplace_back(box->gameObject());
    BoxBase* partner = box->relationshipBox.get();
    if (partner && !partner->isTouched && partner->IsMustTouch()) {
        PressBox(partner, touchIndex, point, finger);
        if (into) into->emplace_back(partner->gameObject());
    }
}

const std::vector<engine::Touch>& GameController::FrameTouches() {
    // Each lane's point on the tap line, where a key's finger rests.
    std::array<engine::Vector2, KeyLanes::kLanes> laneScreen{};
    const engine::Camera* camera = mainCamera.get();
    const float lineY = LineY(false);
    // Key positions are turned into screen points here because HandleTouchScreen converts each
    // touch back to the world, keys and fingers alike. A lane without an anchor, or a frame
    // without a camera, leaves the point at (0, 0).
    for (size_t lane = 0; lane < laneScreen.size() && lane < defaulBoxPos.size(); ++lane) {
        const engine::Transform* anchor = defaulBoxPos[lane].get();
        if (!anchor || !camera) continue;
        const engine::Vector3 s = camera->WorldToScreenPoint({anchor->position().x, lineY, 0.0f});
        laneScreen[lane] = {s.x, s.y};
    }
    return keyLanes_.Merge(engine::Input::touches(), laneScreen);
}

void GameController::HandleTouchScreen() {
    const std::vector<engine::Touch>& touches = FrameTouches();
    if (touches.empty()) {
        // The ended phase of the last frame has ended their touches already.
        heldBoxes.clear();
        return;
    }
    // Gathers the notes pressed or held by this frame's touches, to be compared with heldBoxes
    // after the loop.
    frameList_.clear();
    engine::GameObject* container = boxsContainer.get();
    const float containerY = container ? container->transform()->localPosition().y : 0.0f;
    for (size_t index = 0; index < touches.size(); ++index) {
        const engine::Touch& touch = touches[index];
        const engine::Vector2 finger = ScreenToWorld(touch.position);
        const engine::Vector3 point = TouchProbe(finger, containerY);
        const int touchIndex = static_cast<int>(index);
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                // The result is a reference to touched_, which the next search overwrites, so it
                // must be used up before searching again.
                const std::vector<BoxBase*>& found = getBoxTouched(point, false, false);
                if (!found.empty()) {
                    BoxBase* first = found.front();
                    // A press that finds a note records its lane here. The note is then in
                    // frameList_, so HandleEmptyTap returns at once and the same tap is not
                    // recorded twice.
                    if (CountsPressedLanes()) matchRecorder().OnPressedLane(first->lane);
                    PressWithPartner(first, 0, point, finger, &frameList_);
                }
                HandleEmptyTap(finger, frameList_);
                break;
            }
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: {
                // A hold looks through the long pool only and accepts notes that are already
                // touched, without which a long note would be lost right after its press.
                const std::vector<BoxBase*>& found = getBoxTouched(point, true, true);
                for (size_t i = 0; i < found.size(); ++i) {
                    BoxBase* box = found[i];
                    HoldBox(box, touchIndex, point);
                    frameList_.emplace_back(box->gameObject());
                    if (BoxBase* partner = box->relationshipBox.get()) HoldBox(partner, touchIndex, point);
                }
                break;
            }
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: {
                // With hold set, touched long notes are found again so that they can be released,
                // and the wider near search is left out.
                const std::vector<BoxBase*>& found = getBoxTouched(point, false, true);
                for (size_t i = 0; i < found.size(); ++i) {
                    BoxBase* box = found[i];
                    // Read before the release, so the partner is still reached if releasing the
                    // note changes the link.
                    BoxBase* partner = box->relationshipBox.get();
                    ReleaseBox(box, touchIndex);
                    if (partner) ReleaseBox(partner, touchIndex);
                }
                break;
            }
        }
    }
    // A note no finger holds any more ends its touch (once: touchEnd does nothing a second time).
    for (const auto& ref : heldBoxes)
        if (BoxBase* box = BoxOf(ref); box && !Holds(frameList_, *box)) box->touchEnd();
    // Swapping makes this frame's list the one the next frame compares with, and both vectors keep
    // their storage.
    std::swap(heldBoxes, frameList_);
    frameList_.clear();
}

// The mouse is one finger with index 0. Here heldBoxes is filled on the press and kept until the
// button goes up, whereas the touch screen rebuilds it each frame.
void GameController::HandlePointer() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 finger = ScreenToWorld({mouse.x, mouse.y});
    engine::GameObject* container = boxsContainer.get();
    const float containerY = container ? container->transform()->localPosition().y : 0.0f;
    const engine::Vector3 point = TouchProbe(finger, containerY);
    if (engine::Input::GetMouseButtonDown(0)) {
        const std::vector<BoxBase*>& found = getBoxTouched(point, false, false);
        if (!found.empty()) PressWithPartner(found.front(), 0, point, finger, &heldBoxes);
        HandleEmptyTap(finger, heldBoxes);
    } else if (engine::Input::GetMouseButton(0)) {
        const std::vector<BoxBase*>& found = getBoxTouched(point, true, true);
        for (size_t i = 0; i < found.size(); ++i) {
            HoldBox(found[i], 0, point);
            if (BoxBase* partner = found[i]->relationshipBox.get()) HoldBox(partner, 0, point);
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        // The list is moved out and heldBoxes emptied before any release runs, so a release that
        // reads or changes heldBoxes cannot disturb this loop. The notes come from the press, not
        // from a new search, so they are released even when the pointer has slid off them.
        std::swap(frameList_, heldBoxes);
        heldBoxes.clear();
        for (const auto& ref : frameList_)
            if (BoxBase* box = BoxOf(ref)) ReleaseBox(box, 0);
        frameList_.clear();
    }
}

// The y is a distance, the same above and below the container: with the container at 3, a finger
// at -2 and one at 8 both give 5.
engine::Vector3 GameController::TouchProbe(engine::Vector2 finger, float containerY) const {
    return {finger.x, std::fabs(containerY - finger.y), 0.0f};
}

// --- The note search ----------------------------------------------------------------------------

const std::vector<BoxBase*>& GameController::getBoxTouched(engine::Vector3 point, bool longOnly, bool hold) {
    // Searches in two passes: the exact bounds first, then, for a press that found nothing, the
    // wider bounds. An exact hit therefore beats a near one whatever their priorities. The buffer
    // is a member shared by all searches.
    touched_.clear();
    const engine::Vector3 tested{point.x, LineY(isNoteDownToUp), point.z};
    ForEachNoteInPlay(!longOnly, [&](BoxBase* box, bool inLongPool) {
        if (IsTouchOnBox(tested, box, inLongPool, hold)) touched_.push_back(box);
        return true;
    });
    // Holds and releases never get the wider bounds, and notes marked isMustTouchExactly stay out
    // of them on a press too.
    if (!hold && touched_.empty()) {
        ForEachNoteInPlay(!longOnly, [&](BoxBase* box, bool inLongPool) {
            if (!box->isMustTouchExactly && IsTouchNearBox(tested, box, inLongPool, false)) touched_.push_back(box);
            return true;
        });
    }
    // Smaller priority first, then the note nearest the line (the lower one, or the higher one when
    // notes rise), then the order of the walk. The order is strict, and the insertion sort keeps
    // equal notes in walk order without a buffer.
    for (size_t i = 1; i < touched_.size(); ++i) {
        // For falling notes, A (priority 1, y 3), B (priority 0, y 5) and C (priority 1, y 2) end
        // as B, C, A: B wins on priority, and C is lower than A. When notes rise, the order is B,
        // A, C. A press takes only the front one.
        BoxBase* box = touched_[i];
        const int priority = box->priorityCheckTouch;
        const float y = box->transform()->localPosition().y;
        size_t j = i;
        while (j > 0) {
            BoxBase* before = touched_[j - 1];
            const float by = before->transform()->localPosition().y;
            const bool later = before->priorityCheckTouch > priority ||
                               (before->priorityCheckTouch == priority && (isNoteDownToUp ? by < y : by > y));
            if (!later) break;
            touched_[j] = before;
            --j;
        }
        touched_[j] = box;
    }
    return touched_;
}

bool GameController::IsTouchOnBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold) {
    if (!box) return false;
    // The finger's world x is compared with the note's local x, which agrees only while the note's
    // parents neither shift nor scale x.
    const float x = box->transform()->localPosition().x;
    if (point.x < x - BoxBase::SIZE_X || point.x > x + BoxBase::SIZE_X) return false;
    const float y = WorldY(*box);
    // The position is the centre of the head. With a boxSize of 2, a note of sizeY 6 at y 0 covers
    // -1 to 5, both ends included.
    if (point.y < y - GameConfig::boxSize / 2.0f || point.y > y + TopOf(*box)) return false;
    if (box->isOpponent) return false;
    // A held long note is already touched, so it has to pass before the isTouched test below.
    if (inLongPool && hold) return true;
    return !box->isTouched;
}

bool GameController::IsTouchNearBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold) {
    if (!box) return false;
    // The tolerance is a distance, so it grows with the note speed to keep about the same span of
    // time.
    const float t = GameConfig::hitTolerance * GetJudgeScale();
    const float x = box->transform()->localPosition().x;
    const float reach = BoxBase::SIZE_X + BoxBase::EXTRA_X;
    if (point.x < x - reach || point.x > x + reach) return false;
    const float y = WorldY(*box);
    // A long note gets the extra reach below its head but none above its tail; a short one gets it
    // at both ends.
    const float e = box->IsLongNote() ? 0.0f : t;
    if (point.y < y - t || point.y > y + e + TopOf(*box)) return false;
    if (box->isOpponent) return false;
    if (inLongPool && hold) return true;
    return !box->isTouched;
}

// --- Presses, holds and empty taps --------------------------------------------------------------

void GameController::PressBox(BoxBase* box, int, engine::Vector3, engine::Vector2 finger) {
    if (!box || !IsPressLine(finger.y)) return;
    // The line follows the note's own direction, while the search uses the controller's.
    const float lineY = LineY(box->isNoteDownToUp);
    if (!box->isOpponent) {
        engine::GameObject* container = boxsContainer.get();
        // The offset is line minus note: a line at -3 and a note at -2 give -1, meaning the note
        // is still above the line.
        box->touchedBox(lineY - WorldY(*box), container ? container->transform()->localPosition().y : 0.0f);
    }
    // Set for an opponent's note as well, and when a partner is pressed too, the partner is the
    // one that stays.
    pressedBox = box->gameObject();
}

void GameController::HoldBox(BoxBase* box, int, engine::Vector3) {
    if (!box || !box->canTouchLong) return;
    const float lineY = LineY(box->isNoteDownToUp);
    const float y = WorldY(*box);
    // The sign is turned for rising notes, so the value is positive once the head has passed the
    // line: a falling head at -4 over a line at -3 gives 1, and so does a rising head at 4 over a
    // line at 3.
    box->longTouchedBox(box->isNoteDownToUp ? y - lineY : lineY - y);
}

void GameController::HandleEmptyTap(engine::Vector2 finger, const std::vector<engine::Ref<engine::GameObject>>& held) {
    if (!held.empty() || !IsPressLine(finger.y)) return;
    // A lucky item on the tap line takes the tap first, and then it costs nothing.
    if (LuckyItemManager* lucky = LuckyItemManager::ins.get()) {
        if (lucky->HandleTouch({finger.x, LineY(isNoteDownToUp), 0.0f}, isNoteDownToUp)) {
            PlayTouchAnim(GetLanePress(finger.x), isNoteDownToUp);
            return;
        }
    }
    const int lane = GetLanePress(finger.x);
    matchRecorder().OnPressedLane(lane);
    // GetLanePress gives -1 when no lane has an anchor, hence the range check. A tap is not
    // charged as a miss while an untouched note lies past the tap area.
    if (lane >= 0 && lane < static_cast<int>(defaulBoxPos.size()) &&
        !HasMissedBoxPastTapArea({finger.x, finger.y, 0.0f}))
        MissPressButton(lane, isNoteDownToUp);
}

// There is no limit on the distance, so a tap far outside still gets the nearest lane. The strict
// comparison gives a tie to the lower index: with anchors at -3, -1, 1 and 3, x = 0 yields lane 1.
int GameController::GetLanePress(float x) const {
    int best = -1;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < defaulBoxPos.size(); ++i) {
        engine::Transform* anchor = defaulBoxPos[i].get();
        if (!anchor) continue;
        const float d = std::fabs(x - anchor->position().x);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

bool GameController::IsPressLine(float y) { return y <= 0.0f; }

// The point plays no part: one untouched player note past the area, in whichever lane, is enough.
// Returning false from the callback stops the walk at the first.
bool GameController::HasMissedBoxPastTapArea(engine::Vector3) {
    bool missed = false;
    ForEachNoteInPlay(true, [&](BoxBase* box, bool) {
        if (box->isOpponent || box->isTouched || !IsBoxPassTouchArea(box)) return true;
        engine::Debug::LogVerbose("have box miss press " + box->gameObject()->name);
        missed = true;
        return false;
    });
    return missed;
}

// --- Line tests ---------------------------------------------------------------------------------

bool GameController::IsBoxPassTouchArea(BoxBase* box) {
    engine::Transform* line = tTapArea.get();
    if (!box || !line) return false;
    const float t = GameConfig::hitTolerance * GetJudgeScale();
    // The whole note, tail and tolerance included, must be below the line. With a top of 2.5 and a
    // tolerance of 0.5, a note at y -4 has passed a line at -0.5 but not one at -1.
    return WorldY(*box) + TopOf(*box) + t < line->position().y;
}

// More than a test: each call that finds the note at or below its line runs
// OnBoxTriggerPrefectLine, and nothing here remembers an earlier call.
bool GameController::isTriggerPerfect(BoxBase* box) {
    if (!box || LineY(box->isNoteDownToUp) < WorldY(*box)) return false;
    OnBoxTriggerPrefectLine(box);
    return true;
}

bool GameController::isTriggerExitBottom1(BoxBase* box) {
    engine::Transform* line = bottom1Transform.get();
    // True once the note is its full length below the line: with the line at -5 and sizeY 2, from
    // y -7 down.
    return box && line && box->sizeY <= line->localPosition().y - WorldY(*box);
}

bool GameController::isTriggerEnterBottom1(BoxBase* box) {
    engine::Transform* line = bottom1Transform.get();
    return box && line && line->localPosition().y >= WorldY(*box);
}

bool GameController::isTriggerEnterTop(BoxBase* box) {
    engine::Transform* line = topTransform.get();
    return box && line && line->localPosition().y >= WorldY(*box);
}

// The distance is how far below its line the note must at least be; a negative one would accept
// notes still above it.
bool GameController::IsBoxOverLine(BoxBase* box, float distance) {
    return box && WorldY(*box) <= LineY(box->isNoteDownToUp) - distance;
}

bool GameController::IsBoxTouchLine(BoxBase* box) {
    if (!box) return false;
    const float line = LineY(box->isNoteDownToUp);
    const float y = WorldY(*box);
    // The plain tolerance is used here, without the speed scale of the near search.
    return line - GameConfig::hitTolerance <= y && y <= line + GameConfig::hitTolerance;
}

float GameController::GetJudgeScale() const {
    // At a baseSpeed of 10 and a boxSpeed of 15 the rate is 1.5, subject to the cap. There is no
    // lower bound, so slower notes shrink the tolerance. A baseSpeed of 0 or less counts as rate
    // 1, which avoids the division.
    const float rate = baseSpeed > 0.0f ? boxSpeed / baseSpeed : 1.0f;
    return std::min(GameConfig::maxJudgeScale, rate);
}

}  // namespace game
