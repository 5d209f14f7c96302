/*
 * Plays a match between two players who share one screen split at y 0: notes with isNoteDownToUp
 * rise to the upper line, the others fall to the lower one. LoadMapData waits for the inherited
 * load and then builds the tally, twoJondalGamePlay, without which hits and misses are not
 * counted. Taps look up their notes in getBoxTouched; judged hits reach the tally in
 * HandleTouchSuccessNote and wrong taps in MissPressButton, and both refresh the shared bar. At
 * the end ShowWinResult decides the winner and hands the tally on before the result scene is
 * loaded.
 */
#include "modes/duel/TwoJondalGameController.h"

#include <algorithm>
#include <cmath>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "core/AnalyticsEventLoggers.h"
#include "core/DataTransaction.h"
#include "core/GameConfig.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/SpriteMask.h"
#include "modes/duel/TwoJondalHealthBar.h"
#include "modes/duel/TwoJondalMatchRecorder.h"
#include "modes/taparea/TapAreaController.h"
#include "platform/Haptics.h"
#include "services/AdsManager.h"

namespace game {

namespace {

// Half a note along the scroll, and how far its tail reaches beyond its head.
float Half() { return GameConfig::boxSize * 0.5f; }
// The head takes half a note of the length, the rest is tail. With boxSize 1 a long note of sizeY
// 4 reaches 3.5, and a short one of sizeY 1 reaches 0.5, which is also the least it can be.
float Reach(const BoxBase& box) { return std::max(Half(), box.sizeY - Half()); }
float WorldY(const BoxBase& box) { return box.transform()->position().y; }
float LocalY(const engine::Transform* t) { return t ? t->localPosition().y : 0.0f; }

// Without a level controller the local side counts as player 1.
bool SelectsPlayer1() {
    LevelController* level = LevelController::ins.get();
    return !level || level->isSelectPlayer1;
}

int SongIndex() {
    LevelController* level = LevelController::ins.get();
    return level ? level->currentSongId : 0;
}

void Sort(std::vector<BoxBase*>& found, bool upper) {
    // Smaller priority first; then the note nearest its tap line: the higher on the rising side,
    // the lower on the falling side. Insertion sort: the list is short and needs no buffer.
    for (size_t i = 1; i < found.size(); ++i) {
        BoxBase* box = found[i];
        const float y = box->transform()->localPosition().y;
        size_t j = i;
        while (j > 0) {
            BoxBase* before = found[j - 1];
            const float by = before->transform()->localPosition().y;
            // Both comparisons are strict, so equal notes keep the order they were found in. On
            // the rising side, notes of equal priority at y 2 and y 5 end up as 5, 2; on the
            // falling side as 2, 5.
            const bool later = before->priorityCheckTouch > box->priorityCheckTouch ||
                               (before->priorityCheckTouch == box->priorityCheckTouch && (upper ? by < y : by > y));
            if (!later) break;
            found[j] = before;
            --j;
        }
        found[j] = box;
    }
}

// Walks by index and reads the size anew each round, so the loop stays valid even if fn makes the
// list grow. Empty references and objects without a note component are skipped.
template <class Fn>
void ForEachNote(ObjectPool& pool, bool inLongPool, Fn&& fn) {
    for (size_t i = 0; i < pool.usedObjects.size(); ++i)
        if (engine::GameObject* go = pool.usedObjects[i].get())
            if (BoxBase* box = go->GetComponent<BoxBase>()) fn(box, inLongPool);
}

}  // namespace

const engine::OperationTable* TwoJondalGameController::Operations() const {
    // Built once, on the first call, on top of the inherited table, so the base's operations stay
    // reachable by name.
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnReplayButtonClicked", &TwoJondalGameController::OnReplayButtonClicked)});
    return &table;
}

TwoJondalGameController::TwoJondalGameController() {
    isTwoJondalMode = true;
    // Room for 16 notes up front spares the touch lookup from allocating during play in the usual
    // case.
    found_.reserve(16);
}

// --- Set-up -------------------------------------------------------------------------------------

void TwoJondalGameController::InitLayoutDefaults() {
    // The two lines mirror each other around y 0, which is why the sign of a finger's y is enough
    // to tell the sides apart.
    tapLineY = -GameConfig::twoPlayerTapLineY;
    upperTapLineY = GameConfig::twoPlayerTapLineY;
    baseSpeed = GameConfig::twoPlayerBaseBoxSpeed;
}

engine::Routine TwoJondalGameController::LoadMapData(std::shared_ptr<Song> song) {
    // BuildPlayers reads the clock, the stage and boxSpeed, so it has to wait until the inherited
    // load is done.
    co_await GameController::LoadMapData(std::move(song));
    BuildPlayers();
}

std::shared_ptr<MatchRecorder> TwoJondalGameController::CreateMatchRecorder(const std::string& songId, int week,
                                                                            const std::string& weekId,
                                                                            int difficulty) {
    // The match gets the duel's own recorder type, filled with the same song and week data it is
    // asked for.
    auto record = std::make_shared<TwoJondalMatchRecorder>();
    record->SongId = songId;
    record->Week = week;
    record->WeekId = weekId;
    record->DifficultMode = static_cast<Difficulty>(difficulty);
    return record;
}

void TwoJondalGameController::OnLevelSetupDone() {
    GameController::OnLevelSetupDone();
    IgnoreEventTouchNote();
}

void TwoJondalGameController::SetTapAreaSortingOrder() {
    for (engine::Transform* line : {tTapArea.get(), tTapArea2.get()}) {
        // A line that is absent or carries no TapAreaController is skipped, and the other one is
        // still set.
        TapAreaController* layers = line ? line->gameObject()->GetComponent<TapAreaController>() : nullptr;
        if (!layers) continue;
        layers->ChangeLayer1(99);
        layers->ChangeLayer2(98);
    }
}

void TwoJondalGameController::ScaleLayout(float oldSize, float newSize) {
    GameController::ScaleLayout(oldSize, newSize);
    // From size 5 to size 6 the ratio is 1.2 and an exit at y 10 moves to 12. An old size of zero
    // or less gives 1, which avoids the division and leaves things where they are.
    const float r = oldSize > 0.0f ? newSize / oldSize : 1.0f;
    if (engine::Transform* exit = bottom2Transform.get()) exit->SetLocalPosition(exit->localPosition() * r);
    if (engine::SpriteMask* mask = spriteMask.get()) {
        engine::Transform* t = mask->transform();
        t->SetLocalScale(t->localScale() * r);
        t->SetLocalPosition(t->localPosition() * r);
    }
}

// Builds the tally from the chart's note counts. The first player is the local one, whatever
// number it carries: when player 2 is selected, the first entry is named "Player 2" and the second
// "Player 1".
void TwoJondalGameController::BuildPlayers() {
    MusicController* clock = musicController.get();
    MapData* stage = mapData.get();
    // A load that left no clock or no stage leaves the tally empty too; the methods that use it
    // check for that.
    if (!clock || !stage) return;
    // The index picks whose notes count as "my" in the detail: 0 for player 1, 1 for player 2.
    const SongDetail detail = clock->GetSongDetail(SelectsPlayer1() ? 0 : 1, boxSpeed);
    Character* mine = stage->myPlayer.get();
    Character* theirs = stage->opPlayer.get();
    auto first = std::make_unique<TwoJondalPlayer>("Player " + GetLocalPlayerNumber(), "P" + GetLocalPlayerNumber(),
                                                   detail.myTouchUnits, detail.myNoteCount,
                                                   mine ? mine->icon : nullptr);
    auto second = std::make_unique<TwoJondalPlayer>("Player " + GetOtherPlayerNumber(), "P" + GetOtherPlayerNumber(),
                                                    detail.opTouchUnits, detail.opNoteCount,
                                                    theirs ? theirs->icon : nullptr);
    twoJondalGamePlay = std::make_shared<TwoJondalGamePlay>(std::move(first), std::move(second));
    UpdateTwoJondalHealthBar();
}

std::string TwoJondalGameController::GetLocalPlayerNumber() const { return SelectsPlayer1() ? "1" : "2"; }

std::string TwoJondalGameController::GetOtherPlayerNumber() const { return SelectsPlayer1() ? "2" : "1"; }

// With player 1 selected the falling notes are the first player's (false != true) and the rising
// ones the second's. With player 2 selected it is the other way round.
bool TwoJondalGameController::IsFirstPlayerNote(const BoxBase& box) { return box.isNoteDownToUp != SelectsPlayer1(); }

void TwoJondalGameController::UpdateTwoJondalHealthBar() {
    if (!twoJondalGamePlay) return;
    auto* bar = dynamic_cast<TwoJondalHealthBar*>(healthBar.get());
    if (!bar) {
        // The flag limits the error to one line, since this method runs again after every hit and
        // wrong tap.
        if (!barWarned_) engine::Debug::LogError("The two-player scene's health bar is not a TwoJondalHealthBar");
        barWarned_ = true;
        return;
    }
    // The bar is fed the first player's share alone.
    bar->UpdateBar(twoJondalGamePlay->GetFirstPlayerHealth());
}

// --- Geometry -----------------------------------------------------------------------------------

engine::Transform* TwoJondalGameController::GetPerfectArea(bool upper) { return upper ? tTapArea2.get() : tTapArea.get(); }

engine::GameObject* TwoJondalGameController::GetBoxsContainer(bool upper) {
    return upper ? boxsContainer2.get() : boxsContainer.get();
}

const std::vector<engine::Ref<engine::Transform>>& TwoJondalGameController::GetDefaultBoxPos(bool rising) {
    return rising ? defaulBoxPos2 : defaulBoxPos;
}

void TwoJondalGameController::ScrollBoxContainer() {
    GameController::ScrollBoxContainer();
    if (engine::GameObject* up = boxsContainer2.get()) {
        engine::Transform* t = up->transform();
        engine::Vector3 p = t->localPosition();
        // Mirrors the falling side: at speed 10 and a frame of 0.02 s the rising container climbs
        // by 0.2.
        p.y += boxSpeed * engine::Time::deltaTime;
        t->SetLocalPosition(p);
    }
}

void TwoJondalGameController::ApplySpeedChange() {
    GameController::ApplySpeedChange();
    // Sets the place outright from the scroll time instead of adding a step, so the new speed
    // holds for the whole way scrolled so far. Speed 8 and scroll time 3 give y 24.
    if (engine::GameObject* up = boxsContainer2.get())
        up->transform()->SetLocalPosition({0.0f, boxSpeed * scrollTime, 0.0f});
}

void TwoJondalGameController::ClearPools(bool destroy) {
    GameController::ClearPools(destroy);
    // Back to the origin, or the next notes would inherit the distance the last run had scrolled.
    if (engine::GameObject* up = boxsContainer2.get()) up->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// --- Touches ------------------------------------------------------------------------------------

const std::vector<BoxBase*>& TwoJondalGameController::getBoxTouched(engine::Vector3 point, bool longOnly, bool hold) {
    // The list is shared between calls, so a caller has to finish with the returned reference
    // before asking again.
    found_.clear();
    // A finger at exactly y 0 belongs to the upper side.
    const bool upper = point.y >= 0.0f;
    engine::Transform* line = GetPerfectArea(upper);
    // The finger's height only picks the side. The test point takes its x from the finger and its
    // y from the tap line, so a player may tap anywhere in the lane's column.
    const engine::Vector3 probe{point.x, line ? line->position().y : 0.0f, point.z};
    auto walk = [&](auto&& test) {
        auto visit = [&](BoxBase* box, bool inLongPool) {
            if (box->isNoteDownToUp == upper && test(box, inLongPool)) found_.push_back(box);
        };
        if (!longOnly) {
            ForEachNote(boxSquarePool, false, visit);
            for (auto& [key, pool] : specialBoxPoolHash) ForEachNote(pool, false, visit);
        }
        ForEachNote(boxSquareLongPool, true, visit);
    };
    walk([&](BoxBase* box, bool inLongPool) { return IsTouchOnBox(probe, box, inLongPool, hold); });
    // A second, wider search for new presses that hit nothing exactly. Notes marked
    // isMustTouchExactly are left out of it, and a hold does not get it.
    if (!hold && found_.empty())
        walk([&](BoxBase* box, bool inLongPool) {
            return !box->isMustTouchExactly && IsTouchNearBox(probe, box, inLongPool, false);
        });
    Sort(found_, upper);
    return found_;
}

bool TwoJondalGameController::IsTouchOnBox(engine::Vector3 p, BoxBase* box, bool inLongPool, bool hold) {
    if (!box) return false;
    if (std::fabs(p.x - box->transform()->localPosition().x) > BoxBase::SIZE_X) return false;
    const float y = WorldY(*box);
    // The tail trails behind the head: below it on a rising note, above it on a falling one. With
    // boxSize 1, sizeY 4 and the head at y 3, a rising note covers -0.5 to 3.5 and a falling one
    // 2.5 to 6.5.
    const bool inside = box->isNoteDownToUp ? (y - Reach(*box) <= p.y && p.y <= y + Half())
                                            : (y - Half() <= p.y && p.y <= y + Reach(*box));
    if (!inside) return false;
    // A note already touched is found again only by a hold on the long pool; otherwise one note
    // could be pressed twice.
    return (inLongPool && hold) || !box->isTouched;
}

bool TwoJondalGameController::IsTouchNearBox(engine::Vector3 p, BoxBase* box, bool inLongPool, bool hold) {
    if (!box) return false;
    if (std::fabs(p.x - box->transform()->localPosition().x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return false;
    const float t = GameConfig::hitTolerance * GetJudgeScale();
    // The tail end of a long note gets no extra tolerance. With boxSize 1, t 0.25 and a rising
    // head at y 3, a short note of sizeY 1 covers 2.25 to 3.75, while a long one of sizeY 4 covers
    // -0.5 to 3.75.
    const float t2 = box->IsLongNote() ? 0.0f : t;
    const float y = WorldY(*box);
    const bool inside = box->isNoteDownToUp ? (y - t2 - Reach(*box) <= p.y && p.y <= y + t)
                                            : (y - t <= p.y && p.y <= y + t2 + Reach(*box));
    if (!inside) return false;
    return (inLongPool && hold) || !box->isTouched;
}

// Touch index, point and finger are unused: the press is measured by where the note stands against
// its own side's line.
void TwoJondalGameController::PressBox(BoxBase* box, int, engine::Vector3, engine::Vector2) {
    if (!box) return;
    engine::Transform* line = GetPerfectArea(box->isNoteDownToUp);
    engine::GameObject* container = GetBoxsContainer(box->isNoteDownToUp);
    // The first value is signed. A line at -3 and a note at -2.8 give -0.2, so a negative value
    // means the note is still above the line.
    box->touchedBox((line ? line->position().y : 0.0f) - WorldY(*box),
                    container ? container->transform()->localPosition().y : 0.0f);
    pressedBox = box->gameObject();
}

void TwoJondalGameController::HandleTouchSuccessNote(BoxBase* box) {
    // Without a tally the hit is neither judged nor shown.
    if (!box || !twoJondalGamePlay) return;
    const int units = box->TotalTouchedNotes();
    const RatingKind rating = JudgeBox(box);
    // The side the note belongs to earns the hit, not the finger that made it.
    if (IsFirstPlayerNote(*box)) twoJondalGamePlay->AddFirstPlayerHit(units, rating);
    else twoJondalGamePlay->AddSecondPlayerHit(units, rating);
    engine::Transform* line = GetPerfectArea(box->isNoteDownToUp);
    // The effect is placed on the tap line at the note's x, so an early or late hit still flashes
    // on the line.
    addTouchEffect(box, {box->transform()->position().x, line ? line->position().y : 0.0f, 0.0f}, box->lane,
                   box->touchEffTemplate.get());
    UpdateTwoJondalHealthBar();
}

void TwoJondalGameController::TruePressButton(bool) {
    // Brings the volume back up after HandleMissNote has set it to 0.
    if (MusicController* clock = musicController.get())
        if (MusicPlayer* player = clock->musicPlayer.get()) player->SetVolume(true, 1.0f);
    // Both sides are players here: every correct press is felt.
    platform::Haptics::MediumImpact();
    timeSinceFocus = 0.0f;
}

void TwoJondalGameController::HandleEmptyTap(engine::Vector2 finger,
                                             const std::vector<engine::Ref<engine::GameObject>>& held) {
    // A finger that holds notes is busy, so its tap is no wrong press.
    if (!held.empty()) return;
    const int lane = GetLanePress(finger.x);
    const bool upper = finger.y >= 0.0f;
    // A tap costs nothing outside the lanes, nor while an untouched note of the same side has
    // already gone past its line.
    if (lane >= 0 && lane < static_cast<int>(defaulBoxPos.size()) && !HasMissedBoxPastTapArea(upper))
        MissPressButton(lane, upper);
}

// Looks through all three kinds of pools for an active, untouched note of the side that is beyond
// reach. The first one found is kept for the log line.
bool TwoJondalGameController::HasMissedBoxPastTapArea(bool upper) {
    BoxBase* missed = nullptr;
    auto look = [&](BoxBase* box, bool) {
        if (!missed && box->gameObject()->activeInHierarchy() && box->isNoteDownToUp == upper && !box->isTouched &&
            IsBoxPassTouchArea(box))
            missed = box;
    };
    ForEachNote(boxSquarePool, false, look);
    for (auto& [key, pool] : specialBoxPoolHash) ForEachNote(pool, false, look);
    ForEachNote(boxSquareLongPool, true, look);
    if (!missed) return false;
    engine::Debug::LogVerbose("have box miss press " + missed->gameObject()->name);
    return true;
}

void TwoJondalGameController::MissPressButton(int lane, bool upper) {
    PlayTouchAnim(lane, upper);
    if (twoJondalGamePlay) {
        // Same split as IsFirstPlayerNote: with player 1 selected the upper side is the second
        // player's, with player 2 selected the first's.
        if (upper == SelectsPlayer1()) twoJondalGamePlay->AddSecondPlayerMiss();
        else twoJondalGamePlay->AddFirstPlayerMiss();
    }
    UpdateTwoJondalHealthBar();
}

void TwoJondalGameController::HandleMissNote(BoxBase* box) {
    if (!box) return;
    // Muting comes before the stage check, so it happens even when no character can show the miss.
    // The next correct press undoes it.
    if (MusicController* clock = musicController.get())
        if (MusicPlayer* player = clock->musicPlayer.get()) player->SetVolume(true, 0.0f);
    MapData* stage = mapData.get();
    if (!stage) return;
    // The character of the side that let the note go shows the miss; the tally is not changed
    // here.
    Character* singer = IsFirstPlayerNote(*box) ? stage->myPlayer.get() : stage->opPlayer.get();
    if (singer) singer->MissNote(box->lane);
}

// --- Line tests ---------------------------------------------------------------------------------

bool TwoJondalGameController::IsBoxPassTouchArea(BoxBase* box) {
    if (!box) return false;
    engine::Transform* line = GetPerfectArea(box->isNoteDownToUp);
    if (!line) return false;
    const float t = GameConfig::hitTolerance * GetJudgeScale();
    const float y = WorldY(*box);
    const float lineY = line->position().y;
    // The whole note, tail included, must be past the line by more than the tolerance. With a
    // reach of 0.5 and t 0.25, a rising note passes a line at 3 once y exceeds 3.75, and a falling
    // one passes a line at -3 below -3.75.
    return box->isNoteDownToUp ? lineY < y - Reach(*box) - t : y + Reach(*box) + t < lineY;
}

bool TwoJondalGameController::isTriggerPerfect(BoxBase* box) {
    if (!box) return false;
    engine::Transform* line = GetPerfectArea(box->isNoteDownToUp);
    if (!line) return false;
    const float y = WorldY(*box);
    const float lineY = line->position().y;
    // The head's centre counts, and standing exactly on the line is enough.
    if (box->isNoteDownToUp ? lineY > y : lineY < y) return false;
    // May be called again for the same note while it is past the line; the note's own
    // isTriggerPerfect flag makes the repeats harmless.
    OnBoxTriggerPrefectLine(box);
    return true;
}

// Serves both directions despite the name. A rising note leaves once it is its full length beyond
// the exit: with the exit at 10 and sizeY 4, at y 14. Without an exit transform the answer is
// false.
bool TwoJondalGameController::isTriggerExitBottom1(BoxBase* box) {
    if (!box) return false;
    const float y = WorldY(*box);
    if (box->isNoteDownToUp) {
        engine::Transform* exit = bottom2Transform.get();
        return exit && LocalY(exit) <= y - box->sizeY;
    }
    engine::Transform* exit = bottom1Transform.get();
    return exit && LocalY(exit) >= y + box->sizeY;
}

// The camera turns to the side whose notes come next, no more often than the configured time and
// only for a next note far enough ahead. The vocals are not muted at the line in this mode.
void TwoJondalGameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    // Each note gets one chance to turn the camera; the flag is set even if the stage turns out to
    // be absent.
    if (!box || box->isTriggerPerfect) return;
    box->isTriggerPerfect = true;
    MapData* stage = mapData.get();
    if (!stage) return;
    const float now = engine::Time::timeSinceLevelLoad;
    const bool gapPassed = now - lastFocusTime_ > GameConfig::twoPlayerMinFocusChangeTime;
    BoxBase* next = box->nextBox.get();
    // A note with no predecessor turns the camera without waiting for time or distance, which
    // gives the song its first focus.
    const bool turn = !box->previousBox.get() ||
                      (next && next->isOpponent != box->isOpponent && gapPassed &&
                       next->transform()->localPosition().y - box->transform()->localPosition().y >
                           GameConfig::twoPlayerMinFocusChangeDistance);
    bool side = box->isOpponent;
    if (turn) {
        // The last note has no successor, so its own side is used.
        side = (next ? next : box)->isOpponent;
    } else if (focusOnOpponent_ == box->isOpponent || !gapPassed) {
        return;
    }
    focusOnOpponent_ = side;
    Character* singer = side ? stage->FirstOpPlayer(box->noteTag) : stage->FirstMyPlayer(box->noteTag);
    if (singer) FocusCharacter(singer);
    // The time is also taken when no singer was found for the tag, so the wait starts anew either
    // way.
    lastFocusTime_ = now;
}

// --- Lane feedback: the side's own line only -----------------------------------------------------

void TwoJondalGameController::PlayTouchAnim(int lane, bool upper) {
    // The base dips the lower line and, when asked, the upper one too; here one side at a time.
    if (upper) std::swap(listTouchEffect, listNoteTargetEffect);
    // The base is told to leave the upper line alone; with the two lists exchanged, what it takes
    // for the lower line is the upper one.
    GameController::PlayTouchAnim(lane, false);
    // Undoes the exchange. Any return between the two swaps would leave the sides crossed for
    // later taps.
    if (upper) std::swap(listTouchEffect, listNoteTargetEffect);
}

// Uses the same exchange as PlayTouchAnim, so the loop runs on the tapped side's line.
void TwoJondalGameController::StartLoopTouchAnim(int lane, bool upper) {
    if (upper) std::swap(listTouchEffect, listNoteTargetEffect);
    GameController::StartLoopTouchAnim(lane, false);
    if (upper) std::swap(listTouchEffect, listNoteTargetEffect);
}

// Must pick the side the same way as StartLoopTouchAnim, or the loop on the other line would be
// stopped.
void TwoJondalGameController::StopLoopTouchAnime(int lane, bool upper) {
    if (upper) std::swap(listTouchEffect, listNoteTargetEffect);
    GameController::StopLoopTouchAnime(lane, false);
    if (upper) std::swap(listTouchEffect, listNoteTargetEffect);
}

// --- End and leaving ----------------------------------------------------------------------------

void TwoJondalGameController::ShowWinResult() {
    // Once a result is out, the winner is not decided again and the win is not reported twice.
    if (isResultShown) return;
    if (twoJondalGamePlay) twoJondalGamePlay->DecideWinner();
    ReportMatchWon();
    // Handed over after the winner is decided and before the inherited call, which may already
    // lead to the result scene.
    if (DataTransaction* handover = DataTransaction::Instance()) handover->twoJondalGamePlay = twoJondalGamePlay;
    GameController::ShowWinResult();
}

void TwoJondalGameController::ShowResult(GameResultKind kind) {
    if (isResultShown) return;
    // Set before anything else, so a further call to this method or to ShowWinResult returns at
    // once.
    isResultShown = true;
    // The result is stored before the scene change that will show it.
    StoreResult(kind);
    if (twoJondalGamePlay)
        engine::Debug::Log("Two-player song " + songID + " over: first player's share " +
                           TwoJondalHealthBar::ShareText(twoJondalGamePlay->GetFirstPlayerHealth()) + ", result " +
                           std::to_string(twoJondalGamePlay->Result()));
    engine::SceneManager::LoadScene(SCENE_TWO_JONDAL_GAME_RESULT);
}

void TwoJondalGameController::ResumeGame() {
    GameController::ResumeGame();
    // Hidden after the inherited resume, so the banner does not cover a player's side during play.
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
}

void TwoJondalGameController::OnStartAnimationsDone() {
    GameController::OnStartAnimationsDone();
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
}

engine::Routine TwoJondalGameController::GoToHomeCor() { return LeaveAfterAdvert(SCENE_LEVEL_SELECT_TWO_JONDAL); }

// Without a level controller the name is built for song index 0.
std::string TwoJondalGameController::ProgressionName() const {
    return AnalyticsEventLoggers::TwoPlayerSongProgression(SongIndex());
}

// Replay loads the scene afresh instead of resetting this match, so the tally and the camera state
// start over with a new controller.
void TwoJondalGameController::OnReplayButtonClicked() { LoadScene(SCENE_GAME_TWO_JONDAL); }

}  // namespace game
