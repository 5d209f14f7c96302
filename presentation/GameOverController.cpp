/*
 * Runs the panel shown after a lost song: it chooses between the plain replay button and the
 * advert one, and carries out the replay. Both buttons lead to ReplayRoutine and share
 * isReplayPress, so one panel starts one replay. The replay itself is done by the result scene's
 * controller, which is asked to start loading first and to replay after a delay. A stage's own
 * animation, if handed over, replaces the panel's visuals and is destroyed with the panel.
 */
#include "presentation/GameOverController.h"

#include <string>

#include "core/DataTransaction.h"
#include "core/GameResultSceneController.h"
#include "core/GameStatic.h"
#include "core/LevelController.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "presentation/ResultPanelRules.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AdsManager.h"

namespace game {

namespace {

constexpr const char* kGameOverEndSound = "gameOverEnd";
constexpr const char* kConfirmTrigger = "Confirm";
constexpr float kReplayDelay = 1.0f;

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// Ties operation names to methods on top of the base class's table; a renamed method must keep its
// string if something refers to it by name.
const engine::OperationTable* GameOverController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("OnBtnReplayClick", &GameOverController::OnBtnReplayClick),
                              engine::Op("OnClickBtnUnlockAndReplay", &GameOverController::OnClickBtnUnlockAndReplay),
                              engine::Op("ReplayLevel", &GameOverController::ReplayLevel)});
    return &table;
}

void GameOverController::OnEnable() {
    const DataTransaction* handover = DataTransaction::instance.get();
    if (!handover || !handover->animCustomGameOver) return;
    for (const auto& visual : listGameOverObject) SetActive(visual.get(), false);
}

void GameOverController::Start() {
    RefreshButtons();
    ResultPanelRules::PostStoryScoreWhenDue();
}

void GameOverController::RefreshButtons() {
    const LevelController* level = LevelController::ins.get();
    // Without a level the mode falls back to free play, where the missing song counts as open, so
    // the plain replay button appears.
    const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
    if (ResultPanelRules::IsFreePlayMode(mode)) {
        const auto song = level ? level->GetCurrentSong() : nullptr;
        const bool unlocked = !song || ResultPanelRules::IsSongOpen(*song);
        SetActive(btnReplay.get(), unlocked);
        SetActive(btnUnlockAndReplay.get(), !unlocked);
        // A locked song is never null here, because unlocked is true when there is no song.
        if (!unlocked)
            if (engine::Text* remain = txtNumAdsRemain.get())
                remain->text = "x" + std::to_string(ResultPanelRules::AdsStillNeeded(*song));
        return;
    }
    // Outside free play, the advert button replaces the plain one just for a story week being
    // tried.
    const bool tryWeek = IsStoryGameMode(mode) && level && level->isTryWeek;
    SetActive(btnReplay.get(), !tryWeek);
    SetActive(btnUnlockAndReplay.get(), tryWeek);
}

void GameOverController::OnDestroy() {
    DataTransaction* handover = DataTransaction::instance.get();
    if (!handover || !handover->animCustomGameOver) return;
    if (engine::GameObject* go = handover->animCustomGameOver->gameObject()) engine::Destroy(go);
    // Cleared so that the next panel to read the handover does not take the destroyed animation
    // for a live one.
    handover->animCustomGameOver = nullptr;
}

void GameOverController::OnBtnReplayClick() {
    if (isReplayPress) return;
    StartCoroutine(ReplayRoutine());
    isReplayPress = true;
}

engine::Routine GameOverController::ReplayRoutine() {
    if (AudioManager2* audio = AudioManager2::Instance()) {
        audio->StopBGM();
        audio->PlaySFX(kGameOverEndSound, "", -1.0f);
    }
    if (engine::Animator* anim = animator.get()) anim->SetTrigger(kConfirmTrigger);
    // Loading starts before the wait, so it overlaps with the confirm animation and sound instead
    // of following them.
    if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->StartLoadNextLevel();
    co_await engine::Wait(kReplayDelay);
    ReplayLevel();
}

void GameOverController::ReplayLevel() {
    if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->ReplayLevel();
}

void GameOverController::OnClickBtnUnlockAndReplay() {
    const LevelController* level = LevelController::ins.get();
    const auto song = level ? level->GetCurrentSong() : nullptr;
    AdsManager* ads = AdsManager::ins.get();
    if (!song || !ads) {
        ResultPanelRules::ReportNoAdvert();
        return;
    }
    // The advert can outlast the panel. The song is captured by value, so the watched advert is
    // still recorded then, while the replay is dropped.
    engine::Ref<GameOverController> self(this);
    ads->ShowRewardedAd(
        [self, song] {
            ResultPanelRules::RecordWatchedAdvert(*song);
            // Every watched advert replays the song; a replay already on its way is not doubled.
            if (!self || self->isReplayPress) return;
            self->StartCoroutine(self->ReplayRoutine());
            self->isReplayPress = true;
        },
        [] { ResultPanelRules::ReportNoAdvert(); }, nullptr, true);
}

// Shows the badge by finding the first direct child with its name, so the badge objects must sit
// right below this object. A boost without a badge returns before the search, which keeps badge
// from being null in the comparison.
void GameOverController::ShowBoostItemAutoUse(BoostType boost) {
    const char* badge = nullptr;
    switch (boost) {
        case BoostType::Health: badge = kHealthBadge; break;
        case BoostType::GhostTap: badge = kGhostTapBadge; break;
        case BoostType::LuckyStar: badge = kLuckyStarBadge; break;
        default: return;
    }
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name == badge) {
            child->gameObject()->SetActive(true);
            return;
        }
}

}  // namespace game
