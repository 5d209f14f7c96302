#include "match/GameController.h"

#include <algorithm>

#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "core/GameStatic.h"
#include "core/GameStatics.h"

namespace game {

namespace {
const bool kResetRegistered = (RegisterStaticReset([] { GameController::THIS = nullptr; }), true);
}  // namespace

GameController* SceneMatch() {
    GameStatic* statics = GameStatic::ins.get();
    return statics ? statics->gameController.get() : nullptr;
}

void GameController::Awake() {
    THIS = this;
}

bool GameController::IsBoxPassTouchArea(BoxBase*) {
    return false;
}
bool GameController::isTriggerPerfect(BoxBase*) {
    return false;
}
bool GameController::isTriggerExitBottom1(BoxBase*) {
    return false;
}
engine::Transform* GameController::GetPerfectArea(bool) {
    return tTapArea.get();
}
engine::GameObject* GameController::GetBoxsContainer(bool) {
    return boxsContainer.get();
}
bool GameController::IsOpNoteSameWithPlayer() {
    return isOpNoteSameWithPlayer;
}

void GameController::TruePressButton(bool) {}
void GameController::HandleTouchSuccessNote(BoxBase*) {}
RatingKind GameController::PlayBoxTouchedEffectText(BoxBase*) {
    return RatingKind::BAD;
}
void GameController::OnTouchedBox(BoxBase*) {}
void GameController::updateScore(int value) {
    score = value;
}
void GameController::AddScore(int points) {
    updateScore(score + points);
}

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

void GameController::countBoxPass(bool isPlayer) {
    ++passedBoxCount;
    if (isPlayer) ++passedPlayerNoteCount;
}

void GameController::MissNote(int, int) {}
void GameController::HandleMissNote(BoxBase*) {}

void GameController::PlayTouchAnim(int, bool) {}
void GameController::StartLoopTouchAnim(int, bool) {}
void GameController::StopLoopTouchAnime(int, bool) {}
void GameController::addTouchEffect(BoxBase*, engine::Vector3, int, engine::GameObject*) {}

void GameController::LoadCustomCharacterHealthBar(Character* player, Character* opponent) {
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    if (player && player->isCustomHealthBarColor && bar->myHealthImage)
        bar->myHealthImage->color = player->healthBarColor;
    if (opponent && opponent->isCustomHealthBarColor && bar->opHealthImage)
        bar->opHealthImage->color = opponent->healthBarColor;
}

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
