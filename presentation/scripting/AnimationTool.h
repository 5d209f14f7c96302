#pragma once
// The receiver of a stage animation's events: each public operation is bound by name from an
// animation event with at most one argument (an int, a float, a text or an asset or scene object;
// several names have a form per argument kind) and forwards the request to the running match, its
// stage and characters, the note mapping, the audio manager, the word puzzle or the activity bus.
//
// It keeps no state of its own but for its one warning: a stage can play these events where no
// match runs (a preview in the shop), so every operation first asks for a match with a stage and
// otherwise does nothing, saying so once per tool. Text arguments that do not read ("a:b" where
// numbers belong) are one warning each and change nothing.
//
// Text formats: shakes are "stage part:camera part", each part "duration,strength"; zooms are
// "zoom:duration"; numbers use '.' as the decimal point.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace game {

class Character;
class GameController;
class MapData;
class NoteMappingData;

class AnimationTool : public engine::ComponentOf<AnimationTool> {
public:
    ENGINE_OPERATIONS;

    // Health: a positive change heals, a negative one hurts and is scaled by the match's
    // bfDamageReceivedRatio (the int form truncates the scaled change toward zero).
    void ChangeMainPlayerHealth(int change);
    void ChangeMainPlayerHealthFloat(float change);
    // A change for the bf side: under the character swap the bf side is the opponent, so the
    // change turns round; the damage ratio applies exactly when the change hurts the player.
    // Clears the pending game-over reason.
    void ChangeBfHealth(float change);
    // The int form sets the score; the float form multiplies it.
    void AddGameScore(int score);
    void AddGameScoreFloat(float factor);
    void ScreenShakePosition(const std::string& spec);
    void ScreenShakeRotation(const std::string& spec);
    void ScreenShakeScale(const std::string& spec);
    void SetMapZoom(const std::string& spec);
    void SetCameraZoom(const std::string& spec);
    // 0 the girlfriend, 1 the player's character, anything else the opponent's (swap respected).
    void FocusCharacter(int who);
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    void FocusGameObject(engine::Ref<engine::Object> object);
    void UnFocusGameObjectIn(float seconds);
    void ChangeTapArea(engine::Ref<engine::Object> tapAreaTemplate);
    void ChangeMyPlayerInMap(engine::Ref<engine::Object> object);
    void ChangeMyPlayerInMapPath(const std::string& path);
    void ChangeOpPlayerInMap(engine::Ref<engine::Object> object);
    void ChangeOpPlayerInMapPath(const std::string& path);
    void ChangeGirlFriendInMap(engine::Ref<engine::Object> object);
    // New animation controllers for the singers.
    void ChangeMyPlayer(engine::Ref<engine::Object> controller);
    void ChangeOpponentPlayer(engine::Ref<engine::Object> controller);
    void ChangeGirlfriendPlayer(engine::Ref<engine::Object> controller);
    void MappingNote(engine::Ref<engine::Object> mapping);
    void PlaySound(engine::Ref<engine::Object> clip);
    void PlayBGMusic(engine::Ref<engine::Object> clip);
    void ShowTextGameController(int seconds);
    // Story modes only: "<week id>:<song id>,<song id>..." becomes the week's song list.
    void ChangeListSongWeekStoryMode(const std::string& spec);
    void FireActionEvent(engine::Ref<engine::Object> actionEvent);
    // The stage's second health (PlayerHealth2), when it has one.
    void ChangePlayerHealth2(int delta);
    void SetPlayerHealth2(int hp);

    // Source entries replace the target's runtime entries of the same id, tag and note type and
    // are otherwise added at its end; the target's authored list is never touched.
    static void MergeNoteMapping(const NoteMappingData* source, NoteMappingData* target);
    // "stage:camera" with both parts "duration,strength"; false for anything else.
    static bool ReadShakeSpec(const std::string& spec, std::string& stage, std::string& camera);
    // "zoom:duration"; false unless both read as numbers.
    static bool ReadZoomSpec(const std::string& spec, float& zoom, float& seconds);

private:
    // The running match when it has a stage; otherwise none, with this tool's one warning.
    GameController* Match(const char* operation);
    MapData* Stage(const char* operation);
    Character* PlayerCharacter(const MapData& stage) const;
    Character* OpponentCharacter(const MapData& stage) const;
    void ChangeSinger(const char* operation, engine::Ref<engine::Object> controller, int who);
    void ChangeInMap(const char* operation, engine::GameObject* object, int slot);
    void ChangeInMapPath(const char* operation, const std::string& path, int slot);
    void Shake(const char* operation, const std::string& spec, int kind);
    void Zoom(const char* operation, const std::string& spec, bool camera);

    bool warnedNoMatch_ = false;
};

}  // namespace game
