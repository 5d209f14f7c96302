#pragma once
// The ball-hop match: the rhythm match's stage, characters, countdown, health, pause, revive and
// results, with the falling lanes replaced by the ball on its road. The ball plays the tiles of
// the must-hit side; the opponent sings the others by itself as the song clock passes them. The
// scene holds the run manager, the ball, the road and a ball-hop song clock.

#include <memory>

#include "match/GameController.h"
#include "modes/hop/IHopMatch.h"

namespace game {

class PebblonGameManager;
class PebblonMusicController;
class Player;

class PebblonGameController : public engine::ComponentOf<PebblonGameController, GameController>, public IHopMatch {
public:
    static constexpr const char* kProgressionPrefix = "pebblon_song_index_";
    static constexpr const char* kSongListScene = "LevelSelectPebblon";
    static constexpr float kStageScale = 1.3f;
    // Rating texts float this far above the characters' feet, at this scale.
    static constexpr float kRatingTextLift = 1.7f;
    static constexpr float kRatingTextScale = 1.5f;
    static constexpr float kCameraMoveSeconds = 0.5f;

    bool isMustHit = true;
    // The height the rating texts are placed from (the characters' feet), set in the scene.
    engine::Ref<engine::Transform> characterFootTrans;

    // The scene's run manager (falls back to PebblonGameManager::ins).
    engine::Ref<PebblonGameManager> gameManager;

    void StartMatch() override;
    engine::Routine LoadMapData(std::shared_ptr<Song> song) override;
    void OnMapPlaced() override;
    engine::Routine LoadTapArea() override;
    void OnLevelSetupDone() override;
    void UpdateMatch() override;
    void PauseGame() override;
    void Revival(bool free) override;
    void PreGameOver() override;
    void EndSong() override;
    void ApplyLuckyStarBoost() override;
    void TrackLevelStart() override;
    void TrackLevelFail() override;
    void TrackLevelComplete() override;
    engine::Routine GoToHomeCor() override;
    void MissPressButton(int lane, bool withUpperLine) override;
    // The stage root moves in x and y, each on its own tween; back to the middle with no character
    // or while the focus is locked.
    void FocusCharacter(Character* character) override;
    // Pooled; a new one hangs under the stage root, above the characters' feet.
    TextScoreBonusEffect* TakeRatingText() override;
    // Only the stage root is scaled, and its position with it: there are no lines or tap areas.
    void ScaleLayout(float oldSize, float newSize) override;

    // Every sprite of the stage, inactive ones too, shows only inside the scene's sprite masks.
    void MaskMapSprites();
    HopTile* GetOpNoteByTime(float time, bool mustHit);
    HopTile* GetNextNote(bool mustHit);
    HopTile* GetNextNoteTemp(bool mustHit);

    // The camera step for one tile: once per tile, towards the side the song moves to.
    using GameController::OnBoxTriggerPrefectLine;
    virtual void OnBoxTriggerHopTile(HopTile* tile);

    // IHopMatch
    GameState CurrentState() const override { return gameState; }
    bool IsMustHit() const override { return isMustHit; }
    std::shared_ptr<engine::Sprite> NoteIcon(int direction) const override;
    void OnBoxTriggerPrefectLine(HopTile* tile) override { OnBoxTriggerHopTile(tile); }
    void MissPressButton(int lane) override;
    void PlayCharacterSing(int noteId, bool isPlayer) override;
    void PlayCharacterSingLongStart(int noteId, bool isPlayer) override;
    void PlayCharacterSingLongEnd(int noteId, bool isPlayer) override;
    void PlayCharacterMiss(int noteId, bool isPlayer) override;
    void TruePressButton(bool isOpponent) override { GameController::TruePressButton(isOpponent); }
    void countBoxPass(bool isPlayer) override { GameController::countBoxPass(isPlayer); }
    void IncreaseHealth(int notes) override;
    int GetScoreTouchedBonus(RatingKind rating) const override { return GameController::GetScoreTouchedBonus(rating); }
    int CurrentScore() const override { return score; }
    void updateScore(int value) override { GameController::updateScore(value); }
    void PlayBoxTouchedEffectTextByState(RatingKind rating) override {
        GameController::PlayBoxTouchedEffectTextByState(rating);
    }

    PebblonMusicController* hopClock() const;
    PebblonGameManager* manager() const;
    Player* ball() const;

private:
    Character* SideCharacter(bool mustHitSide, const std::string& tag) const;
    void SingOpponentTile(const HopTile& tile);
};

}  // namespace game
