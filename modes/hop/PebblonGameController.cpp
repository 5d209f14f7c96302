/*
 * Runs a match in which the ball's landings take the place of pressed notes. Loading goes through
 * the base first, then fits the stage to the road, settles which tiles are the player's and lets
 * the manager set up the game. While playing, UpdateMatch asks the song clock for opponent tiles
 * that are due, makes the character sing and turns the view to whoever sings next. The overrides
 * for pause, loss, revival and song end run the base step and then stop or put back the ball, so
 * the ball follows the match state.
 */
#include "modes/hop/PebblonGameController.h"

#include "chart/BoxBase.h"
#include "chart/Character.h"
#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "core/AnalyticsEventLoggers.h"
#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "modes/hop/HopModeConfig.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Player.h"
#include "presentation/PreGameOverController.h"
#include "presentation/ratings/TextScoreBonusEffect.h"
#include "services/AdsManager.h"

namespace game {

namespace {
// Gives 0 when there is no level controller, so the tracking events below are then logged under
// index 0.
int CurrentSongIndex() {
    const LevelController* level = LevelController::ins.get();
    return level ? level->currentSongId : 0;
}
}  // namespace

// The base class holds the clock under its general type; the result is null when none is set or it
// is not a ball-hop clock, and callers treat that as no clock.
PebblonMusicController* PebblonGameController::hopClock() const {
    return dynamic_cast<PebblonMusicController*>(musicController.get());
}

PebblonGameManager* PebblonGameController::manager() const {
    // A manager set on this component wins over the shared instance.
    return gameManager ? gameManager.get() : PebblonGameManager::ins.get();
}

Player* PebblonGameController::ball() const {
    PebblonGameManager* m = manager();
    return m ? m->player.get() : nullptr;
}

// The mode is set before the base start so that the match record and everything else the start
// makes see the ball-hop mode.
void PebblonGameController::StartMatch() {
    if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::PebblonFreePlay;
    GameController::StartMatch();
}

engine::Routine PebblonGameController::LoadMapData(std::shared_ptr<Song> song) {
    // The steps below work on the stage and the song data, so they wait until the base load has
    // finished.
    co_await GameController::LoadMapData(std::move(song));
    if (MapData* stage = mapData.get()) {
        engine::Transform* t = stage->transform();
        t->SetLocalScale(t->localScale() * kStageScale);
    }
    MaskMapSprites();
    if (Player* p = ball()) p->ChangeSpeed();
    // The player's side stays true for the whole match; playing the other character is done by
    // exchanging the sides of the tiles instead.
    isMustHit = true;
    const LevelController* level = LevelController::ins.get();
    PebblonMusicController* clock = hopClock();
    const std::shared_ptr<Song> current = level ? level->GetCurrentSong() : nullptr;
    // Two equal flags need no exchange: a swapped character on data that is already swapped is
    // right as it stands. Only when one is set and the other is not are the sides exchanged, and
    // this comes before InitGame so that the game is set up on the final sides.
    if (level && clock && clock->hopData && current && level->isSwapCharacter != current->isDataSwap)
        clock->hopData->SwapTileSides();
    if (PebblonGameManager* m = manager()) m->InitGame();
    isIntroZoomDone = true;
}

// Sets the mask on the renderers found at this moment; sprites added to the stage later have to be
// masked on their own.
void PebblonGameController::MaskMapSprites() {
    MapData* stage = mapData.get();
    if (!stage) return;
    for (engine::SpriteRenderer* sprite : stage->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
}

void PebblonGameController::OnMapPlaced() {
    if (MapData* stage = mapData.get()) {
        // With the lists emptied, nothing is left in them to play at the start, the end or a loss.
        stage->listStartAnimation.clear();
        stage->listEndAnimation.clear();
        stage->listLoseAnimation.clear();
    }
}

// There is no tap area to load here, but the caller awaits a routine, so this one only lets a
// frame pass.
engine::Routine PebblonGameController::LoadTapArea() { co_await engine::NextFrame(); }

void PebblonGameController::OnLevelSetupDone() {
    GameController::OnLevelSetupDone();
    IgnoreEventTouchNote();
}

// No notes fall, scroll or are touched here: the ball plays the player's tiles by itself, and the
// match only sings the opponent's, at most one a frame, once the song clock has passed them.
void PebblonGameController::UpdateMatch() {
    if (gameState != GameState::PLAYING) return;
    PebblonMusicController* clock = hopClock();
    if (!clock) return;
    // The end is tested before any tile is taken, so opponent tiles still waiting when the song
    // ends are not sung.
    if (clock->CheckEndSong()) {
        EndSong();
        return;
    }
    // The clock looks for tiles whose side differs from the one passed, so the player's side is
    // given to get the opponent's tile. When several are due, each call takes one and the rest
    // follow on later calls.
    HopTile* tile = GetOpNoteByTime(clock->GetCurrentTimePlay(), isMustHit);
    if (!tile) return;
    SingOpponentTile(*tile);
    TruePressButton(true);
    OnBoxTriggerHopTile(tile);
}

void PebblonGameController::SingOpponentTile(const HopTile& tile) {
    // Tiles up to two split steps long count as short and are only sung. If a step were 0.1, a
    // length of 0.2 would be short and 0.3 long. Of a long note's pieces, the first also starts
    // the hold and the last ends it, while those between just sing.
    const bool isShort = tile.length <= 2.0f * HopModeConfig::splitStep;
    if (!isShort && !tile.isContinuation) PlayCharacterSingLongStart(tile.noteId, false);
    else if (!isShort && tile.isLast) PlayCharacterSingLongEnd(tile.noteId, false);
    PlayCharacterSing(tile.noteId, false);
}

// The result can be null, for a missing stage or an unknown tag; FocusCharacter answers that by
// bringing the stage back to its centre.
Character* PebblonGameController::SideCharacter(bool mustHitSide, const std::string& tag) const {
    const MapData* stage = mapData.get();
    if (!stage) return nullptr;
    Character* c = mustHitSide ? stage->FirstMyPlayer(tag) : stage->FirstOpPlayer(tag);
    if (!c) engine::Debug::LogError("The stage has no character for the tag \"" + tag + "\"");
    return c;
}

// Decides whether a tile turns the view. The flag on the tile lets it be judged once, even when it
// is triggered again.
void PebblonGameController::OnBoxTriggerHopTile(HopTile* tile) {
    if (!tile || tile->isFocusHandled) return;
    const float now = engine::Time::timeSinceLevelLoad;
    const bool gapPassed = now - lastFocusChangeTime > GameConfig::minFocusChangeTime;
    const HopTile* shown = nullptr;
    if (!tile->previous || (tile->next && tile->next->mustHit != tile->mustHit && gapPassed)) {
        // On the opening tile, or on the last one before the side changes, the view goes to the
        // next tile's singer ahead of time. A change of side needs the minimum time since the last
        // turn; the opening tile does not.
        shown = tile->next ? tile->next : tile;
    } else if (tile->mustHit != isFocusOnOpponent || !gapPassed) {
        // One flag is true for the player and the other for the opponent, so unequal values mean
        // that the view is already on this tile's side: mustHit true with isFocusOnOpponent false
        // is the player, already shown. The tile is marked all the same.
        tile->isFocusHandled = true;
        return;
    } else {
        shown = tile;
    }
    isFocusOnOpponent = !shown->mustHit;
    FocusCharacter(SideCharacter(shown->mustHit, shown->tag));
    lastFocusChangeTime = now;
    tile->isFocusHandled = true;
}

// This and the two lookups after it pass the request to the clock; with no ball-hop clock they
// give null, the same answer as when no tile is found.
HopTile* PebblonGameController::GetOpNoteByTime(float time, bool mustHit) {
    PebblonMusicController* clock = hopClock();
    return clock ? clock->GetOpNoteByTime(time, mustHit) : nullptr;
}

HopTile* PebblonGameController::GetNextNote(bool mustHit) {
    PebblonMusicController* clock = hopClock();
    return clock ? clock->GetNextNote(mustHit) : nullptr;
}

HopTile* PebblonGameController::GetNextNoteTemp(bool mustHit) {
    PebblonMusicController* clock = hopClock();
    return clock ? clock->GetNextNoteTemp(mustHit) : nullptr;
}

// Pans by moving the stage root, not a camera. While an object holds the focus, the call changes
// nothing, not even the remembered character.
void PebblonGameController::FocusCharacter(Character* character) {
    if (isFocusingObject) return;
    timeSinceFocus = 0.0f;
    focusedCharacter = character;
    engine::GameObject* root = background.get();
    if (!root) return;
    engine::Transform* stageRoot = root->transform();
    // The running pan is stopped before the position is read below, so that the new one starts
    // from where the stage stands and the two do not pull against each other.
    engine::tween::Kill(engine::TweenId(static_cast<const engine::Object*>(stageRoot)));
    // With nobody to show, or with the focus locked, the stage goes back to x 0 and y 0.
    if (!character || isFocusLocked) {
        engine::tween::MoveX(stageRoot, 0.0f, kCameraMoveSeconds);
        engine::tween::MoveY(stageRoot, 0.0f, kCameraMoveSeconds);
        return;
    }
    const float x = FocusX(*character);
    const engine::Transform* focus = character->GetFocusTransform();
    const float y = focus ? focus->position().y : character->GetFootPosition().y;
    const engine::Vector3 at = stageRoot->position();
    // Moving the stage by the negative of the character's position brings the character to the
    // centre: with the stage at 1 and the character at 3, the stage goes to -2 and the character,
    // moving with it, to 0.
    engine::tween::MoveX(stageRoot, at.x - x, kCameraMoveSeconds);
    engine::tween::MoveY(stageRoot, at.y - y, kCameraMoveSeconds);
}

// Made under the stage root, so a text moves with the stage the camera pans; it stands at the
// template's x and z, above the characters' feet, where the road in front does not cover it.
TextScoreBonusEffect* PebblonGameController::TakeRatingText() {
    // A text from the pool is given back as it is; place and scale are set only when a new one is
    // made.
    if (engine::GameObject* free = textTouchEffPool.Get()) return free->GetComponent<TextScoreBonusEffect>();
    engine::GameObject* root = background.get();
    TextScoreBonusEffect* effect = NewRatingText(root ? root->transform() : nullptr);
    if (!effect) return nullptr;
    const MapData* stage = mapData.get();
    const engine::Component* source = stage ? stage->textScoreBonusEffect.get() : nullptr;
    // Without a template the text is placed from the origin, and without a foot transform its
    // height is measured from the template's y.
    const engine::Vector3 at = source ? source->transform()->position() : engine::Vector3::zero();
    const engine::Transform* foot = characterFootTrans.get();
    engine::Transform* t = effect->transform();
    t->SetPosition({at.x, (foot ? foot->position().y : at.y) + kRatingTextLift, at.z});
    t->SetLocalScale({kRatingTextScale, kRatingTextScale, kRatingTextScale});
    return effect;
}

void PebblonGameController::ScaleLayout(float oldSize, float newSize) {
    engine::GameObject* root = background.get();
    // Written as a negation so that a NaN size is refused along with zero and negative ones,
    // before the division.
    if (!root || !(oldSize > 0.0f)) return;
    // Scale and position take the same ratio, so the layout keeps its proportions: going from size
    // 5 to 6 multiplies both by 1.2.
    const float r = newSize / oldSize;
    engine::Transform* t = root->transform();
    t->SetLocalScale(t->localScale() * r);
    t->SetLocalPosition(t->localPosition() * r);
}

// Only a pause that took effect puts the ball back: a pause asked for after the song was lost or
// won leaves the ball where it fell.
void PebblonGameController::PauseGame() {
    GameController::PauseGame();
    if (gameState != GameState::PAUSE) return;
    if (Player* p = ball()) p->Revive();
}

void PebblonGameController::Revival(bool free) {
    // Read before the base call, which may change the state; a revival outside a lost game leaves
    // the ball alone.
    const bool wasLost = gameState == GameState::GAME_OVER;
    GameController::Revival(free);
    if (wasLost)
        if (Player* p = ball()) p->Revive();
}

void PebblonGameController::PreGameOver() {
    GameController::PreGameOver();
    if (Player* p = ball()) p->StopMoving();
}

void PebblonGameController::EndSong() {
    GameController::EndSong();
    if (Player* p = ball()) p->StopMoving();
}

void PebblonGameController::ApplyLuckyStarBoost() {
    GameController::ApplyLuckyStarBoost();
    if (PebblonGameManager* m = manager()) m->StartGame();
}

void PebblonGameController::TrackLevelStart() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelStart(
        AnalyticsEventLoggers::BallHopSongProgression(CurrentSongIndex()));
}

void PebblonGameController::TrackLevelFail() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelFail(
        AnalyticsEventLoggers::BallHopSongProgression(CurrentSongIndex()), score);
}

void PebblonGameController::TrackLevelComplete() {
    AnalyticsEventLoggers::instance.CustomGameEventLogger().OnLevelComplete(
        AnalyticsEventLoggers::BallHopSongProgression(CurrentSongIndex()), score);
}

engine::Routine PebblonGameController::GoToHomeCor() {
    co_await engine::Wait(1.0f);
    // The event is cleared on every way out, before the choice between an ad and loading the scene
    // directly.
    if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        engine::SceneManager::LoadScene(kSongListScene);
        co_return;
    }
    ads->ShowAdsAndLoading(
        true, [](bool shown) {
            // This callback loads the song list only when no ad was shown; after a shown ad, the
            // loading is left to the callback below.
            if (!shown) engine::SceneManager::LoadScene(kSongListScene);
        },
        [] { engine::SceneManager::LoadScene(kSongListScene); });
}

// A landing beside the platform: the lead-in's cause is set first (no lane is recorded and no
// press animation plays), then the health penalty unless the ghost tap is on.
void PebblonGameController::MissPressButton(int lane) {
    if (PreGameOverController* lead = PreGameOverController::Instance.get())
        lead->gameOverReason = GameOverReason::WRONG_NOTE;
    // The cause above is already set at this point, so ghost tap spares the health but not the
    // recorded reason.
    if (GameModifiers::ghostTap) return;
    int damage = 0;
    // A positive damage set on the match goes before the stage's own value and is cut to a whole
    // number, so 2.9 costs 2. With neither, the miss is still applied with damage 0.
    if (damageReceivedWhenMissNote > 0.0f) damage = engine::Mathf::TruncToInt(damageReceivedWhenMissNote);
    else if (MapData* stage = mapData.get()) damage = stage->hpReduceWhenPressWrong;
    ApplyMiss(lane, damage);
}

// The flag makes no difference here. The call goes through the virtual one-argument form, so an
// override of that form, such as the challenge's live update, also runs for this one.
void PebblonGameController::MissPressButton(int lane, bool /*withUpperLine*/) { MissPressButton(lane); }

std::shared_ptr<engine::Sprite> PebblonGameController::NoteIcon(int direction) const {
    const engine::GameObject* note = boxSquareTemplate.get();
    const BoxBase* box = note ? note->GetComponent<BoxBase>() : nullptr;
    // A template without a BoxBase, or a direction outside its icon list, gives null, which leaves
    // the platform without an icon.
    if (!box || direction < 0 || direction >= static_cast<int>(box->iconSpriteList.size())) return nullptr;
    return box->iconSpriteList[static_cast<size_t>(direction)];
}

// The four character calls here use the stage's current player and opponent, not the lookup by tag
// that the focus uses, and do nothing when the stage or the character is absent.
void PebblonGameController::PlayCharacterSing(int noteId, bool isPlayer) {
    const MapData* stage = mapData.get();
    if (Character* c = stage ? (isPlayer ? stage->myPlayer.get() : stage->opPlayer.get()) : nullptr) c->Sing(noteId);
}

void PebblonGameController::PlayCharacterSingLongStart(int noteId, bool isPlayer) {
    const MapData* stage = mapData.get();
    if (Character* c = stage ? (isPlayer ? stage->myPlayer.get() : stage->opPlayer.get()) : nullptr)
        c->SingLongStart(noteId);
}

void PebblonGameController::PlayCharacterSingLongEnd(int noteId, bool isPlayer) {
    const MapData* stage = mapData.get();
    if (Character* c = stage ? (isPlayer ? stage->myPlayer.get() : stage->opPlayer.get()) : nullptr)
        c->SingLongEnd(noteId);
}

void PebblonGameController::PlayCharacterMiss(int noteId, bool isPlayer) {
    const MapData* stage = mapData.get();
    if (Character* c = stage ? (isPlayer ? stage->myPlayer.get() : stage->opPlayer.get()) : nullptr) c->MissNote(noteId);
}

void PebblonGameController::IncreaseHealth(int notes) {
    // A scene without a health bar simply skips the gain.
    if (HealthBar* bar = healthBar.get()) bar->Increase(notes);
}

}  // namespace game
