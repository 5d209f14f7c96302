/*
 * Turns the base match's geometry over for rising notes: the container scrolls towards larger y,
 * and the touch, pass and perfect tests compare heights accordingly. A note is measured from its
 * head at the transform's position down to its tail, with the hit tolerance scaled by the judge
 * scale. Without an upper tap line the pass and perfect tests answer false.
 */
#include "modes/noteup/DTUGameController.h"

#include <algorithm>
#include <cmath>

#include "core/AnalyticsEventLoggers.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/Time.h"
#include "modes/taparea/TapAreaController.h"

namespace game {

namespace {

float Half() { return GameConfig::boxSize * 0.5f; }
// A rising note's tail trails below its head by this much.
float Reach(const BoxBase& box) { return std::max(Half(), box.sizeY - Half()); }
float WorldY(const BoxBase& box) { return box.transform()->position().y; }

int SongIndex() {
    LevelController* level = LevelController::ins.get();
    return level ? level->currentSongId : 0;
}

}  // namespace

// Set in the constructor, so the flag is in place before other methods are called on the finished
// object.
DTUGameController::DTUGameController() { isNoteDownToUp = true; }

float DTUGameController::UpperLineY() const {
    const engine::Transform* line = tTapArea2.get();
    return line ? line->position().y : 0.0f;
}

void DTUGameController::BindPerfectArea() { perfectArea = tTapArea2; }

// The argument is ignored: a request for either line gets the upper one.
engine::Transform* DTUGameController::GetPerfectArea(bool) { return tTapArea2.get(); }

void DTUGameController::SetTapAreaSortingOrder() {
    engine::Transform* lower = tTapArea.get();
    TapAreaController* layers = lower ? lower->gameObject()->GetComponent<TapAreaController>() : nullptr;
    if (!layers) return;
    layers->ChangeLayer1(106);
    layers->ChangeLayer2(105);
}

void DTUGameController::ScrollBoxContainer() {
    engine::GameObject* container = boxsContainer.get();
    if (!container) return;
    engine::Transform* t = container->transform();
    engine::Vector3 p = t->localPosition();
    p.y += boxSpeed * engine::Time::deltaTime;
    t->SetLocalPosition(p);
}

void DTUGameController::ApplySpeedChange() {
    GameController::ApplySpeedChange();
    // Replaces the distance ScrollBoxContainer has added up frame by frame with boxSpeed times
    // scrollTime: at speed 5 and time 4, y becomes 20.
    if (engine::GameObject* container = boxsContainer.get())
        container->transform()->SetLocalPosition({0.0f, boxSpeed * scrollTime, 0.0f});
}

bool DTUGameController::IsTouchOnBox(engine::Vector3 p, BoxBase* box, bool inLongPool, bool hold) {
    if (!box || box->isOpponent) return false;
    if (std::fabs(p.x - box->transform()->localPosition().x) > BoxBase::SIZE_X) return false;
    const float y = WorldY(*box);
    // With a box size of 2 and a sizeY of 6, Half is 1 and Reach 5, so a head at y 10 accepts
    // touches from 5 to 11.
    if (p.y < y - Reach(*box) || p.y > y + Half()) return false;
    // A note already touched counts again only for a held finger on a note in the long pool.
    return (inLongPool && hold) || !box->isTouched;
}

bool DTUGameController::IsTouchNearBox(engine::Vector3 p, BoxBase* box, bool inLongPool, bool hold) {
    if (!box || box->isOpponent) return false;
    if (std::fabs(p.x - box->transform()->localPosition().x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return false;
    const float t = GameConfig::hitTolerance * GetJudgeScale();
    // A long note gets no extra room below its tail. With t 0.5 and the head at 10, a long note
    // with Reach 5 accepts 5 to 10.5, while a short one with Reach 1 accepts 8.5 to 10.5.
    const float t2 = box->IsLongNote() ? 0.0f : t;
    const float y = WorldY(*box);
    if (p.y < y - t2 - Reach(*box) || p.y > y + t) return false;
    return (inLongPool && hold) || !box->isTouched;
}

bool DTUGameController::IsBoxPassTouchArea(BoxBase* box) {
    if (!box || !tTapArea2) return false;
    const float t = GameConfig::hitTolerance * GetJudgeScale();
    // The whole note and its tolerance must have risen past the line: a head at 10 with Reach 1
    // and t 0.5 has passed a line at 8, but not one at 9.
    return UpperLineY() < WorldY(*box) - Reach(*box) - t;
}

bool DTUGameController::isTriggerPerfect(BoxBase* box) {
    // Only the head counts here, not the tail. No state is kept, so each call with the head at or
    // above the line reports the note.
    if (!box || !tTapArea2 || UpperLineY() > WorldY(*box)) return false;
    OnBoxTriggerPrefectLine(box);
    return true;
}

bool DTUGameController::isTriggerExitBottom1(BoxBase* box) {
    engine::Transform* exit = bottom1Transform.get();
    return box && exit && exit->localPosition().y <= WorldY(*box) - box->sizeY;
}

void DTUGameController::addTouchEffect(BoxBase*, engine::Vector3 position, int colorId,
                                       engine::GameObject* effectTemplate) {
    GameController::addTouchEffect(nullptr, position, colorId, effectTemplate);
}

std::string DTUGameController::ProgressionName() const {
    return AnalyticsEventLoggers::NoteUpSongProgression(SongIndex());
}

engine::Routine DTUGameController::GoToHomeCor() { return LeaveAfterAdvert(SCENE_MODE_SELECT); }

}  // namespace game
