#pragma once
// The lock on an extra mode's entry of mode select: the mode stays closed until the player has
// unlocked the story week it needs (a remote value, capped by the last week). A locked entry shows
// its lock, turns grey, and a tap shows the warning naming the week to clear instead of opening
// the mode. Decided once, when the locker starts.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "menus/MenuPopups.h"

namespace game {

class ModeLocker : public engine::ComponentOf<ModeLocker> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<SomethingWentWrong> modeWarning;
    engine::Ref<engine::Button> button;  // the entry's own button, taken on start

    virtual int GetRequiredWeek() const { return 0; }
    virtual void ShowLockedWarning();

    // Locked while the story progress (the base game's) has not passed the required week.
    bool IsModeLocked() const;
    // The singer of the required week's first song, else "Week 3rd".
    std::string GetRequiredWeekLabel() const;

    void Start() override;

protected:
    // min(the configured week, the last week).
    static int Capped(int configured);
    void Warn(const std::string& text);
};

// The six mode entries: each says which week it needs and what the mode is.
template <class Self>
class ModeLockerOf : public engine::ComponentOf<Self, ModeLocker> {
public:
    int GetRequiredWeek() const override { return ModeLocker::Capped(Self::ConfiguredWeek()); }
    void ShowLockedWarning() override {
        this->Warn("Clear " + this->GetRequiredWeekLabel() + " in STORY MODE to unlock.\n----------------\n<color=#1AA200>" +
                   Self::kPitch + "</color>");
    }
};

class TwoJondalModeLocker : public ModeLockerOf<TwoJondalModeLocker> {
public:
    static constexpr const char* kPitch = "2 Player vs offline in single screen.";
    static int ConfiguredWeek();
};
class PebblonModeLocker : public ModeLockerOf<PebblonModeLocker> {
public:
    static constexpr const char* kPitch = "Hop the ball follow the music.";
    static int ConfiguredWeek();
};
class ShottingGameModeLocker : public ModeLockerOf<ShottingGameModeLocker> {
public:
    static constexpr const char* kPitch = "Hold and drag the Gun follow the rhythm (music)";
    static int ConfiguredWeek();
};
class NodeUpModeLocker : public ModeLockerOf<NodeUpModeLocker> {
public:
    static constexpr const char* kPitch = "Music note will move from bottom to top.";
    static int ConfiguredWeek();
};
class CharacterTestModeLocker : public ModeLockerOf<CharacterTestModeLocker> {
public:
    static constexpr const char* kPitch = "Play test your character";
    static int ConfiguredWeek();
};
class ChallengeModeLocker : public ModeLockerOf<ChallengeModeLocker> {
public:
    static constexpr const char* kPitch = "Hard mode with multi target, dare you to play.";
    static int ConfiguredWeek();
};

}  // namespace game
