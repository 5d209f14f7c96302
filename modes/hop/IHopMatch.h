#pragma once
// What the ball and the road ask of the ball-hop match: the side they play, the note icons, and
// the steps of a landing (sing, miss, heal, count, camera). The match implements it; tests stand a
// recording fake in its place.

#include <memory>

#include "chart/HopLevelData.h"
#include "engine/render/Sprite.h"
#include "match/GameState.h"
#include "match/RatingKind.h"

namespace game {

class IHopMatch {
public:
    virtual ~IHopMatch() = default;
    virtual GameState CurrentState() const = 0;
    // The side whose tiles become platforms.
    virtual bool IsMustHit() const = 0;
    // The icon of a note direction 0 to 3, or null.
    virtual std::shared_ptr<engine::Sprite> NoteIcon(int direction) const = 0;
    virtual void OnBoxTriggerPrefectLine(HopTile* tile) = 0;
    virtual void MissPressButton(int lane) = 0;
    virtual void PlayCharacterSing(int noteId, bool isPlayer) = 0;
    virtual void PlayCharacterSingLongStart(int noteId, bool isPlayer) = 0;
    virtual void PlayCharacterSingLongEnd(int noteId, bool isPlayer) = 0;
    virtual void PlayCharacterMiss(int noteId, bool isPlayer) = 0;
    virtual void TruePressButton(bool isOpponent) = 0;
    virtual void countBoxPass(bool isPlayer) = 0;
    virtual void IncreaseHealth(int notes) = 0;
    // Scoring a landing: the bonus of its rating (with the combo before it), the score, and the
    // rating's count, combo and text.
    virtual int GetScoreTouchedBonus(RatingKind rating) const = 0;
    virtual int CurrentScore() const = 0;
    virtual void updateScore(int score) = 0;
    virtual void PlayBoxTouchedEffectTextByState(RatingKind rating) = 0;
};

}  // namespace game
