// The operations of judgement, scoring, health, the song's end and stage direction as far as the
// match's frame, setup and touches need them. They answer neutral values or do the least that
// keeps a song running from spawn to the tap line; their own parts of the match fill them in.

#include <algorithm>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "core/GameStatics.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "match/GameController.h"
#include "menus/SceneLoading.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AdsManager.h"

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

// --- Song end and leaving the scene -------------------------------------------------------------

void GameController::EndSong() {
    engine::Debug::Log("Song end. Start bonus time");
    gameState = GameState::PRE_GAME_OVER;
    if (MusicController* clock = musicController.get()) clock->PauseMusic();
}

void GameController::PreGameOver() {}
void GameController::gameOver() { gameState = GameState::GAME_OVER; }

void GameController::GoToHome() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
    if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
    StartCoroutine(GoToHomeCor());
}

engine::Routine GameController::GoToHomeCor() {
    co_await engine::Wait(1.0f);
    LevelController* level = LevelController::ins.get();
    std::string scene = level && level->IsStoryMode() ? SCENE_MODE_SELECT : SCENE_LEVEL_SELECT;
    if (level && !level->eventId.empty()) scene = level->eventId;
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        engine::SceneManager::LoadScene(scene);
        co_return;
    }
    ads->ShowAdsAndLoading(
        true,
        [scene](bool shown) {
            if (!shown) engine::SceneManager::LoadScene(scene);
        },
        [scene] { engine::SceneManager::LoadScene(scene); });
}

void GameController::StartLoadNextLevel() {
    if (pendingSceneLoad) return;
    pendingSceneLoad = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameName());
    if (pendingSceneLoad) pendingSceneLoad->allowSceneActivation = false;
}

// --- Stage direction ----------------------------------------------------------------------------

void GameController::FocusCharacter(Character*) {}

void GameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    // Once per note.
    if (!box || box->isTriggerPerfect) return;
    CheckFocusCharacterChange(box);
    box->isTriggerPerfect = true;
}

engine::Routine GameController::RunAnimation(engine::Ref<engine::GameObject>) { co_return; }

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
