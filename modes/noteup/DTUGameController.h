#pragma once
// The match of the note-up scene ("GameDownToUp"): the four-lane match played upside down. Notes
// rise from below the screen towards the upper tap line, which is the perfect line here; every
// test that asks in the base whether a note is below a line asks here whether it is above it.
// Scoring, health, misses, revive, game over and the result are the base match's.
//
// Runs with the scene flag `isNoteDownToUp`, with which the base already spawns every note rising
// and places the upper tap line.

#include "match/GameController.h"

namespace game {

class DTUGameController : public engine::ComponentOf<DTUGameController, GameController> {
  public:
    DTUGameController();

    void BindPerfectArea() override;
    engine::Transform* GetPerfectArea(bool upper) override;
    void SetTapAreaSortingOrder() override;
    void ScrollBoxContainer() override;
    void ApplySpeedChange() override;
    // The finger's height is not used: a touch anywhere in a lane's column plays it.
    bool IsPressLine(float) override { return true; }
    bool IsTouchOnBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold) override;
    bool IsTouchNearBox(engine::Vector3 point, BoxBase* box, bool inLongPool, bool hold) override;
    bool IsBoxPassTouchArea(BoxBase* box) override;
    bool isTriggerPerfect(BoxBase* box) override;
    bool isTriggerExitBottom1(BoxBase* box) override;
    // The splash always plays the right way up.
    void addTouchEffect(BoxBase* box, engine::Vector3 position, int colorId,
                        engine::GameObject* effectTemplate) override;
    std::string ProgressionName() const override;
    engine::Routine GoToHomeCor() override;

  protected:
    // The upper line's world y (0 without one).
    float UpperLineY() const;
};

}  // namespace game
