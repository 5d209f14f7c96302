#pragma once
// The match of the two-player scene ("GameTwoJondal"): two people play one song on one phone, one
// at each end. The chart's two sides become two streams: one falls through the lower half onto
// the lower tap line, the other rises through the upper half onto the upper one, and each player
// taps only the notes of their own half. A note's stream is its `isNoteDownToUp` flag. Nobody
// loses health: hits and wrong taps move the health share of TwoJondalGamePlay, the song always
// runs to its end, and then the winner is decided and the two-player result scene opens.
//
// Runs with the scene flag `isTwoJondalMode`; everything not overridden here is the base match's.

#include <memory>
#include <string>
#include <vector>

#include "match/GameController.h"
#include "modes/duel/TwoJondalGamePlay.h"

namespace engine {
class SpriteMask;
}

namespace game {

class TwoJondalGameController : public engine::ComponentOf<TwoJondalGameController, GameController> {
  public:
    ENGINE_OPERATIONS;

    static constexpr const char* kProgressionPrefix = "2jondal_song_index_";

    // The rising stream's lane positions, note container and exit line (the falling stream uses
    // the inherited ones).
    std::vector<engine::Ref<engine::Transform>> defaulBoxPos2;
    engine::Ref<engine::GameObject> boxsContainer2;
    engine::Ref<engine::Transform> bottom2Transform;
    // Hides each stream outside its half: the rising notes show inside it, the falling outside.
    engine::Ref<engine::SpriteMask> spriteMask;

    std::shared_ptr<TwoJondalGamePlay> twoJondalGamePlay;

    TwoJondalGameController();

    // --- Set-up ---------------------------------------------------------------------------------
    void InitLayoutDefaults() override;
    engine::Routine LoadMapData(std::shared_ptr<Song> song) override;
    std::shared_ptr<MatchRecorder> CreateMatchRecorder(const std::string& songId, int week, const std::string& weekId,
                                                       int difficulty) override;
    void OnLevelSetupDone() override;
    void LoadCustomHealthBar(MapData*) override {}
    void LoadCustomTimeBar() override {}
    void SetTapAreaSortingOrder() override;
    void ScaleLayout(float oldSize, float newSize) override;
    // The two records, from the chart's sides and the stage's two characters.
    void BuildPlayers();

    // --- Geometry -------------------------------------------------------------------------------
    engine::Transform* GetPerfectArea(bool upper) override;
    engine::GameObject* GetBoxsContainer(bool upper) override;
    const std::vector<engine::Ref<engine::Transform>>& GetDefaultBoxPos(bool rising) override;
    void ScrollBoxContainer() override;
    void ApplySpeedChange() override;
    void ClearPools(bool destroy) override;
    bool IsOpNoteSameWithPlayer() override { return true; }

    // --- Touches --------------------------------------------------------------------------------
    bool IsPressLine(float) override { return true; }
    const std::vector<BoxBase*>& getBoxTouched(engine::Vector3 point, bool longOnly, bool hold) override;
    bool IsTouchOnBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold) override;
    bool IsTouchNearBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold) override;
    void PressBox(BoxBase* box, int touchIndex, engine::Vector3 point, engine::Vector2 finger) override;
    void HandleTouchSuccessNote(BoxBase* box) override;
    void TruePressButton(bool isOpponent) override;
    void HandleEmptyTap(engine::Vector2 finger, const std::vector<engine::Ref<engine::GameObject>>& held) override;
    void MissPressButton(int lane, bool upper) override;
    void HandleMissNote(BoxBase* box) override;
    // An untouched note of that half has passed its line: a wrong tap right after it is forgiven.
    bool HasMissedBoxPastTapArea(bool upper);

    // --- Line tests, focus and lane feedback, per side -------------------------------------------
    bool IsBoxPassTouchArea(BoxBase* box) override;
    bool isTriggerPerfect(BoxBase* box) override;
    bool isTriggerExitBottom1(BoxBase* box) override;
    void OnBoxTriggerPrefectLine(BoxBase* box) override;
    void PlayTouchAnim(int lane, bool upper) override;
    void StartLoopTouchAnim(int lane, bool upper) override;
    void StopLoopTouchAnime(int lane, bool upper) override;

    // --- End and leaving ------------------------------------------------------------------------
    void ShowWinResult() override;
    void ShowResult(GameResultKind kind) override;
    void StoreResult(GameResultKind) override {}
    void ResumeGame() override;
    void OnStartAnimationsDone() override;
    engine::Routine GoToHomeCor() override;
    std::string ProgressionName() const override;

    void OnReplayButtonClicked();
    void UpdateTwoJondalHealthBar();
    std::string GetLocalPlayerNumber() const;
    std::string GetOtherPlayerNumber() const;
    // The first player owns the notes whose stream differs from the side choice.
    static bool IsFirstPlayerNote(const BoxBase& box);

  protected:
    // The finger's world point as it is: its height chooses the half, and so the stream.
    engine::Vector3 TouchProbe(engine::Vector2 finger, float) const override { return {finger.x, finger.y, 0.0f}; }
    bool CountsPressedLanes() const override { return false; }

  private:
    std::vector<BoxBase*> found_;  // reused by every search, so a frame allocates nothing
    bool barWarned_ = false;        // the scene's bar is not the two-player bar: said once
    bool focusOnOpponent_ = false;  // the side the camera last turned to
    float lastFocusTime_ = -1.0e9f;
};

}  // namespace game
