#pragma once
// The match controller of the game scene. This is the part of it that the stage objects (the
// note object, the health bar, the stage and its switcher) rely on; the match's own work (setup,
// spawning, touches, judgement, stage direction, the end of a song) builds on it. The virtual
// operations here answer neutral values until the match overrides them.

#include <memory>
#include <utility>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "match/GameState.h"
#include "match/RatingKind.h"

namespace game {

class BoxBase;
class Character;
class HealthBar;
class MapData;
class MusicController;

class GameController : public engine::ComponentOf<GameController> {
  public:
    static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
    static inline int SCORE_TOUCHED_PERFECT = 3;
    static inline int SCORE_TOUCHED_GOOD = 2;
    static inline int SCORE_TOUCHED_COOL = 1;
    // The live controller, so that chart events, triggers and debug commands reach it.
    static inline engine::Ref<GameController> THIS;

    ObjectPool boxNumPool;
    engine::Ref<engine::GameObject> boxsContainer;
    GameState gameState = GameState::PREPARING;
    int score = 0;
    int passedBoxCount = 0;
    int passedPlayerNoteCount = 0;
    engine::Ref<MusicController> musicController;
    engine::Ref<engine::Transform> tTapArea;
    float safePositionY = 1000.0f;
    engine::Ref<engine::GameObject> background;
    engine::Ref<HealthBar> healthBar;
    engine::Ref<MapData> mapData;
    bool isOpNoteSameWithPlayer = false;
    bool isTwoJondalMode = false;
    float maxHealth = 0.0f;
    float damageReceivedWhenMissNote = 0.0f;
    int combo = 0;

    void Awake() override;

    bool isPlaying() const { return gameState == GameState::PLAYING; }

    // Hit tests against the tap line.
    virtual bool IsBoxPassTouchArea(BoxBase* box);
    virtual bool isTriggerPerfect(BoxBase* box);
    virtual bool isTriggerExitBottom1(BoxBase* box);
    virtual engine::Transform* GetPerfectArea(bool upper);
    virtual engine::GameObject* GetBoxsContainer(bool upper);
    virtual bool IsOpNoteSameWithPlayer();

    // Touches, judgement and score.
    virtual void TruePressButton(bool isOpponent);
    virtual void HandleTouchSuccessNote(BoxBase* box);
    virtual RatingKind PlayBoxTouchedEffectText(BoxBase* box);
    virtual void OnTouchedBox(BoxBase* box);
    virtual void updateScore(int value);
    void AddScore(int points);
    int GetScoreTouchedBonus(RatingKind rating) const;
    void countBoxPass(bool isPlayer);

    // Health and misses.
    virtual void MissNote(int lane, int damage);
    virtual void HandleMissNote(BoxBase* box);

    // Tap lines and effects.
    virtual void PlayTouchAnim(int lane, bool withUpperLine);
    virtual void StartLoopTouchAnim(int lane, bool withUpperLine);
    virtual void StopLoopTouchAnime(int lane, bool withUpperLine);
    virtual void addTouchEffect(BoxBase* box, engine::Vector3 position, int colorId,
                                engine::GameObject* effectTemplate);

    // Stage.
    virtual void LoadCustomCharacterHealthBar(Character* player, Character* opponent);

    // Beat listeners of a stage: its characters idle on the song clock's beats, its object and
    // its tick list join the clock's tick list.
    virtual void AddTick(MapData* stage);
    void RemoveTick(MapData* stage);
    // The character idles on every beat of the song clock (once, however often it is asked).
    void SubscribeBeat(Character* character);
    void UnsubscribeBeat(Character* character);

  private:
    // The beat listeners this controller added; a copy of the controller has added none.
    struct BeatListeners {
        BeatListeners() = default;
        BeatListeners(const BeatListeners&) {}
        BeatListeners& operator=(const BeatListeners&) { return *this; }
        std::vector<std::pair<engine::Ref<Character>, int>> list;
    };
    BeatListeners beatListeners_;
};

// The match of the current scene (`GameStatic.ins.gameController`), or none.
GameController* SceneMatch();

}  // namespace game
