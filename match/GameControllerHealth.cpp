// Health and misses: a player's note that passes the line untouched and a press on an empty lane
// both count as a miss. Health is lost only through DecreaseHP, which the revive's invincibility
// and the debug switch hold back; the miss itself (count, broken combo, muted vocals, miss pose)
// happens either way. At 0 the health bar raises its death event, which the match answers with
// PreGameOver, inside the Decrease call.

#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "core/GameModifiers.h"
#include "engine/Math.h"
#include "match/GameController.h"
#include "presentation/GameUI.h"
#include "presentation/PreGameOverController.h"
#include "progression/lucky/LuckyItemManager.h"

namespace game {

void GameController::MissNote(int lane, int damage) {
    if (PreGameOverController* lead = PreGameOverController::Instance.get())
        lead->gameOverReason = GameOverReason::MISS_NOTE;
    ApplyMiss(lane, damage);
}

void GameController::MissPressButton(int lane, bool withUpperLine) {
    PlayTouchAnim(lane, withUpperLine);
    // While the tutorial waits for the note it points at, a tap beside it is a try, not a miss.
    if (gameState == GameState::PAUSE_TUTORIAL) return;
    // With the ghost-tap boost or a lucky shield a wrong press costs nothing at all.
    if (GameModifiers::ghostTap) return;
    if (LuckyItemManager* lucky = LuckyItemManager::ins.get(); lucky && lucky->IsNotLoseHpWhenTouchWrong()) return;
    int damage = 0;
    if (damageReceivedWhenMissNote > 0.0f) damage = engine::Mathf::TruncToInt(damageReceivedWhenMissNote);
    else if (MapData* stage = mapData.get()) damage = stage->hpReduceWhenPressWrong;
    ApplyMiss(lane, damage);
    // Recorded after the loss, which may already have started the lead-in; that reads the cause
    // only a frame later.
    if (PreGameOverController* lead = PreGameOverController::Instance.get()) {
        lead->wrongTouchedLane = lane;
        lead->gameOverReason = GameOverReason::WRONG_NOTE;
    }
}

void GameController::ApplyMiss(int lane, int damage) {
    DecreaseHP(static_cast<float>(damage));
    MapData* stage = mapData.get();
    if (Character* player = stage ? stage->myPlayer.get() : nullptr) player->MissNote(lane);
    if (MusicController* clock = musicController.get())
        if (MusicPlayer* music = clock->musicPlayer.get()) music->SetVolume(true, 0.0f);
    ++missCount;
    matchRecorder().MissCount = missCount;
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
    combo = 0;
    if (!onMissOrWrongTapBox.empty()) onMissOrWrongTapBox.Invoke(nullptr);
}

void GameController::DecreaseHP(float damage) {
    if (notDie || IsUnDying()) return;
    LuckyItemManager* lucky = LuckyItemManager::ins.get();
    if (lucky && lucky->IsNotLoseHpWhenMissNote()) return;
    if (HealthBar* bar = healthBar.get()) bar->Decrease(damage);
    // A loss may bring a lucky star down (asked after the bar, so its chance reads the new health).
    if (damage > 0.0f && lucky) lucky->GenerateLuckyItem(LuckyItemType::LuckyStar);
}

bool GameController::IsUnDying() const {
    MusicController* clock = musicController.get();
    return (clock ? clock->GetCurrentTimePlay() : 0.0f) < invincibleUntil;
}

}  // namespace game
