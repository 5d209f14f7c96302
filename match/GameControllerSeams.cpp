// The operations of judgement, scoring, health and stage direction as far as the
// match's frame, setup and touches need them. They answer neutral values or do the least that
// keeps a song running from spawn to the tap line; their own parts of the match fill them in.

#include <algorithm>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "engine/Routine.h"
#include "match/GameController.h"
#include "presentation/GameUI.h"
#include "presentation/triggers/InGameAnimationControl.h"

namespace game {

// --- Judgement and scoring ----------------------------------------------------------------------

RatingKind GameController::JudgeBox(BoxBase*) { return RatingKind::BAD; }
RatingKind GameController::PlayBoxTouchedEffectText(BoxBase* box) { return JudgeBox(box); }
engine::Component* GameController::TakeRatingText() { return nullptr; }

int GameController::GetScoreTouchedBonus(RatingKind rating) const {
    switch (rating) {
        case RatingKind::PERFECT:
            return combo + SCORE_TOUCHED_PERFECT - 1;
        case RatingKind::GOOD:
            return SCORE_TOUCHED_GOOD;
        case RatingKind::COOL:
            return SCORE_TOUCHED_COOL;
        default:
            return 0;
    }
}

void GameController::AddScore(int points) { updateScore(score + points); }
void GameController::updateScore(int value) { score = value; }

void GameController::countBoxPass(bool isPlayer) {
    ++passedBoxCount;
    if (isPlayer) ++passedPlayerNoteCount;
}

void GameController::TruePressButton(bool) {}
void GameController::HandleTouchSuccessNote(BoxBase*) {}
void GameController::OnTouchedBox(BoxBase* box) {
    if (box && !onTouchBox.empty()) onTouchBox.Invoke(box);
}

// --- Health and misses --------------------------------------------------------------------------

void GameController::MissNote(int lane, int damage) { ApplyMiss(lane, damage); }
void GameController::MissPressButton(int, bool) {}
void GameController::ApplyMiss(int, int) {}
void GameController::HandleMissNote(BoxBase*) {}

// --- Stage direction ----------------------------------------------------------------------------

void GameController::FocusCharacter(Character*) {}

void GameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    // Once per note.
    if (!box || box->isTriggerPerfect) return;
    CheckFocusCharacterChange(box);
    box->isTriggerPerfect = true;
}

engine::Routine GameController::RunAnimation(engine::Ref<engine::GameObject>) { co_return; }

// Plays the steps a skip left, passes over the played ones, then goes on as the sequence would.
engine::Routine GameController::ResumeAnimationSequence() {
    std::vector<engine::Ref<engine::GameObject>> steps = currentAnimationList;
    for (const engine::Ref<engine::GameObject>& ref : steps) {
        engine::GameObject* step = ref.get();
        if (!step) continue;
        const auto* control = step->GetComponent<InGameAnimationControl>();
        if (control && control->isPlayed) step->SetActive(false);
        else co_await RunAnimation(ref);
    }
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    if (afterAnimationAction) afterAnimationAction();
}

void GameController::HandleEvent(const NoteEventItem&) {}

// --- Beat listeners -----------------------------------------------------------------------------

void GameController::SubscribeBeat(Character* character) {
    MusicController* clock = musicController.get();
    if (!character || !clock) return;
    for (const auto& [c, id] : beatListeners_.list)
        if (c.get() == character) return;
    engine::Ref<Character> target(character);
    const int id = clock->AddBPMTickListener([target](int bpm) {
        if (Character* c = target.get()) c->Idle(bpm);
    });
    beatListeners_.list.emplace_back(target, id);
}

void GameController::UnsubscribeBeat(Character* character) {
    if (!character) return;
    MusicController* clock = musicController.get();
    std::erase_if(beatListeners_.list, [&](const std::pair<engine::Ref<Character>, int>& l) {
        if (l.first.get() != character) return false;
        if (clock) clock->RemoveBPMTickListener(l.second);
        return true;
    });
}

namespace {

// The stage's characters in the order they listen to the beat, each once.
std::vector<Character*> BeatCharacters(const MapData& stage) {
    std::vector<Character*> out;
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
    for (Character* c : BeatCharacters(*stage)) SubscribeBeat(c);
    for (engine::GameObject* o : BeatObjects(*stage)) {
        clock->listTick.emplace_back(o);
        // A clock that has started registers new entries itself no more.
        if (clock->started()) clock->Add(o);
    }
}

void GameController::RemoveTick(MapData* stage) {
    MusicController* clock = musicController.get();
    if (!stage || !clock) return;
    for (Character* c : BeatCharacters(*stage)) UnsubscribeBeat(c);
    for (engine::GameObject* o : BeatObjects(*stage))
        std::erase_if(clock->listTick,
                      [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
}

}  // namespace game
