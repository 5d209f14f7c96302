#pragma once
// What the charts, the song clock and the chart events reach of the match controller. The match
// controller derives from it; code of this layer finds the live one through Current() and calls
// only these operations.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class Character;
class HealthBar;
class MapData;
class MusicController;
class NoteEventItem;

class IMatchLink {
public:
    // The match's bonus-row budget: NUMBER_NOTE_BONUS per TOTAL_NOTE_ABS_PER_SONG chart notes.
    static constexpr int NUMBER_NOTE_BONUS = 150;
    static constexpr int TOTAL_NOTE_ABS_PER_SONG = 400;

    virtual ~IMatchLink() = default;

    // The live match: the one registered with SetCurrent, else the match controller of the scene
    // (`GameController.THIS`, then `GameStatic.gameController`) when it derives from this; none
    // outside a match, and none once it is destroyed.
    static IMatchLink* Current();
    // For a match that is not the scene's controller (a test's stand-in); `match` must also derive
    // from IMatchLink, anything else clears the registration.
    static void SetCurrent(engine::Component* match);

    // The stage of the match (`mapData`), or none before one is loaded.
    virtual MapData* GetMapData() const = 0;
    // The match's song clock, or none.
    virtual MusicController* GetMusicController() const = 0;
    // Note speed in world units per second (`boxSpeed`).
    virtual float GetBoxSpeed() const = 0;
    // Jumps the match ahead to a music time (`SkipTime`): music, notes and the row cursor.
    virtual void SkipTime(float seconds) = 0;
    // `startGame(mode)`: 0 after a revive, 1 normal, 2 without the audio check.
    virtual void startGame(int mode) = 0;
    // Carries out a matched music-time rule (`HandleEvent`): the stage direction.
    virtual void HandleEvent(const NoteEventItem& rule) = 0;

    // What the stage objects reach: the stage root the placed stages hang under (`background`),
    // the health bar and the difficulty's health (`maxHealth`, 0 or less: the stage decides), the
    // characters' health-bar colours, and the beat listeners of a stage and of one character.
    virtual engine::GameObject* GetStageRoot() const = 0;
    virtual HealthBar* GetHealthBar() const = 0;
    virtual float GetMaxHealth() const = 0;
    virtual void LoadCustomCharacterHealthBar(Character* player, Character* opponent) = 0;
    virtual void AddTick(MapData* stage) = 0;
    virtual void RemoveTick(MapData* stage) = 0;
    virtual void SubscribeBeat(Character* character) = 0;
};

}  // namespace game
