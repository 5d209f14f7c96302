#pragma once
// The stage's data component, on the root of a stage template: its characters, note and tap-area
// templates, stage animations, audio, charts and tuning. The match keeps the placed stage's
// MapData and looks everything up here; the stage also answers which characters sing a note (by
// the note's side and tag).

#include <memory>
#include <string>
#include <vector>

#include "chart/MapDataConfig.h"
#include "chart/NoteMappingData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "platform/VideoPlayer.h"

namespace game {

class AllModLoader;
class Character;

class MapData : public engine::ComponentOf<MapData> {
  public:
    ENGINE_OPERATIONS;

    engine::Ref<Character> myPlayer;  // also the fallback of every character look-up
    engine::Ref<Character> opPlayer;
    engine::Ref<Character> girlFriendPlayer;  // dances to the beat; may be none
    std::vector<engine::Ref<Character>> myPlayers;
    std::vector<engine::Ref<Character>> opPlayers;
    std::vector<engine::Ref<Character>> girlFriendPlayers;
    // The floating score-text template (a TextScoreBonusEffect), or none for the match's default.
    engine::Ref<engine::Component> textScoreBonusEffect;
    std::vector<engine::Ref<engine::GameObject>> listStartAnimation;
    std::vector<engine::Ref<engine::GameObject>> listEndAnimation;
    std::vector<engine::Ref<engine::GameObject>> listLoseAnimation;
    std::vector<engine::Ref<engine::GameObject>> listTick;  // beat receivers while the stage is live
    engine::Ref<engine::GameObject> tapArea;
    engine::Ref<engine::GameObject> perfectArea;  // none: the tap area serves
    engine::Ref<engine::GameObject> shortNote;
    engine::Ref<engine::GameObject> longNote;
    engine::Ref<engine::GameObject> tapEffect;
    std::shared_ptr<engine::AudioClip> backgroundMusicStart;
    std::shared_ptr<engine::AudioClip> backgroundMusicEnd;
    // The song's instrumental and vocals when the stage carries them.
    std::shared_ptr<engine::AudioClip> musicInst;
    std::shared_ptr<engine::AudioClip> musicVoice;
    // One chart per difficulty (easy, normal, hard), taken before any other chart source.
    std::vector<std::shared_ptr<engine::TextAsset>> noteDatas;
    std::shared_ptr<NoteMappingData> noteMappingData;
    // A video backdrop, or none.
    engine::Ref<platform::VideoPlayer> videoPlayer;
    // For a streamed video backdrop: the song's own tracks play and give the music time, and the
    // video is picture only (the streamed player's `usesSongAudio`).
    bool isYoutubeVideoOnly = false;
    float enemyDamage = 0.0f;
    int hpReduceWhenPressWrong = 1;
    int maxHealth = 0;  // below 1: the configured default
    int minHPRemainWhenEnemyDamage = 0;
    bool isAllowChangeCharacter = true;
    bool isAllowSwapPosition = false;
    engine::Ref<engine::Animator> animCustomGameOver;
    engine::Ref<AllModLoader> allModLoader;
    engine::Ref<engine::GameObject> healthBarCustom;
    engine::Ref<engine::GameObject> timeBarCustom;
    MapDataConfig mapDataConfig;

    // Characters for a note tag: every live, active character of the side's list carrying the tag,
    // else the side's own character alone (which may be none).
    std::vector<Character*> GetMyPlayer(const std::string& tag) const;
    std::vector<Character*> GetOpPlayer(const std::string& tag) const;
    // The same into a list the caller keeps, so a hit builds none (`out` is cleared first).
    void GetMyPlayer(const std::string& tag, std::vector<Character*>& out) const;
    void GetOpPlayer(const std::string& tag, std::vector<Character*>& out) const;
    std::vector<Character*> GetGirlFriendPlayer(const std::string& tag) const;
    std::vector<Character*> GetPlayer(const std::string& tag) const;
    // The first character of GetMyPlayer and GetOpPlayer (also the first of GetPlayer), without
    // building a list: the camera asks for every note that reaches the line.
    Character* FirstMyPlayer(const std::string& tag) const;
    Character* FirstOpPlayer(const std::string& tag) const;

    // a and b exchange places (parent, foot position, sorting order); their scales follow.
    void SwapCharacter(Character* a, Character* b, bool keepScaleRatio);
    // The player and opponent sides change over.
    void SwapCharacter();

    void ChangeMyPlayerInMap(engine::GameObject* obj);
    void ChangeOpPlayerInMap(engine::GameObject* obj);
    void ChangeGirlfriendInMap(engine::GameObject* obj);

  private:
    enum class Slot { Player, Opponent, Girlfriend };
    void ChangeInMap(engine::GameObject* obj, Slot slot, const char* logName);
    void ChangeMyPlayerOperation(engine::Ref<engine::Object> obj);
    void ChangeOpPlayerOperation(engine::Ref<engine::Object> obj);
    void ChangeGirlfriendOperation(engine::Ref<engine::Object> obj);
};

}  // namespace game
