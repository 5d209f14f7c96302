/*
 * Builds a small, fully wired ball-hop run that the tests drive by hand. Build creates one clock
 * and one match and gives both to the road generator, the ball and the manager, so a change to the
 * clock's time or the match's state reaches all three. What the run asks of the match comes back
 * as text lines in call order, and clock changes as a list of times. Build must come first in a
 * test, and it lays no platforms itself: the tests follow it with ResetMatch or the generator's
 * Init.
 */
#pragma once
// A ball-hop run without a match scene: the song clock over hand-made tiles, the road with its
// pools, the ball with its jumping part, the run manager, and a match that records what the ball
// and manager ask of it.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "modes/hop/IHopMatch.h"
#include "modes/hop/LevelGenerator.h"
#include "modes/hop/PebblonGameManager.h"
#include "modes/hop/PebblonMusicController.h"
#include "modes/hop/Player.h"
#include "modes/hop/Pool.h"
#include "tests/support/EngineTest.h"

namespace hop_test {

// A layer index, not a mask: the prefabs take 8 itself, while the ball's platformLayer takes 1 <<
// 8 = 256.
constexpr int kPlatformLayer = 8;

// Records every call, one line each, and keeps score as the match does.
class RecordingMatch : public engine::ComponentOf<RecordingMatch>, public game::IHopMatch {
public:
    // Tests compare this whole list, so both the order and the wording of the entries matter. They
    // clear it before the landing they look at.
    std::vector<std::string> calls;
    game::GameState state = game::GameState::PLAYING;
    int score = 0, combo = 0;

    game::GameState CurrentState() const override { return state; }
    bool IsMustHit() const override { return true; }
    std::shared_ptr<engine::Sprite> NoteIcon(int) const override { return icon; }
    // Writes the tile's index, where the sing lines write the note id: with default ids, tile 5
    // gives "focus 5" but "sing 1". The tile is dereferenced, so a platform without one must not
    // get here.
    void OnBoxTriggerPrefectLine(game::HopTile* tile) override { calls.push_back("focus " + std::to_string(tile->index)); }
    void MissPressButton(int lane) override { calls.push_back("miss press " + std::to_string(lane)); }
    void PlayCharacterSing(int id, bool) override { calls.push_back("sing " + std::to_string(id)); }
    void PlayCharacterSingLongStart(int id, bool) override { calls.push_back("long start " + std::to_string(id)); }
    void PlayCharacterSingLongEnd(int id, bool) override { calls.push_back("long end " + std::to_string(id)); }
    void PlayCharacterMiss(int id, bool) override { calls.push_back("character miss " + std::to_string(id)); }
    void TruePressButton(bool) override { calls.push_back("true press"); }
    void countBoxPass(bool) override { calls.push_back("pass"); }
    void IncreaseHealth(int n) override { calls.push_back("heal " + std::to_string(n)); }
    // PERFECT depends on the combo before the landing, so the bonus has to be asked for before the
    // rating text raises it. Two PERFECT landings from a combo of 0 earn 2 and then 3.
    int GetScoreTouchedBonus(game::RatingKind r) const override {
        switch (r) {
            case game::RatingKind::PERFECT: return combo + 2;
            case game::RatingKind::GOOD: return 2;
            case game::RatingKind::COOL: return 1;
            default: return 0;
        }
    }
    int CurrentScore() const override { return score; }
    // Takes the new total, not the gain, and leaves no line in calls; tests check the score
    // separately.
    void updateScore(int s) override { score = s; }
    void PlayBoxTouchedEffectTextByState(game::RatingKind r) override {
        // Rises with each rating shown, whatever its kind, and nothing in this class sets it back
        // on a miss.
        ++combo;
        calls.push_back("rating " + std::to_string(static_cast<int>(r)));
    }
    std::shared_ptr<engine::Sprite> icon = std::make_shared<engine::Sprite>();
};

// The song clock with its time set by the test (no audio player).
class TestClock : public engine::ComponentOf<TestClock, game::PebblonMusicController> {
public:
    // Song time stands still unless a test sets it or SetTimePlayMusic is called; stepping frames
    // does not advance it.
    float now = 0.0f;
    std::vector<float> rewinds;
    float GetCurrentTimePlay() const override { return now; }
    void SetTimePlayMusic(float t) override {
        now = t;
        // Records each time set, not just those from a revive, so a test that counts rewinds
        // clears the list after its reset.
        rewinds.push_back(t);
    }
    void PlayMusic() override {}
    bool ended = false;
    bool CheckEndSong() override { return ended; }
};

class HopRunTest : public testing_support::EngineTest {
protected:
    // Player tiles at these times (note ids cycle 0..3 unless given).
    void Build(const std::vector<float>& times, std::vector<int> noteIds = {}) {
        clock = engine::GameObject::Create("Clock")->AddComponent<TestClock>();
        clock->hopData = std::make_shared<game::HopLevelData>();
        for (size_t i = 0; i < times.size(); ++i) {
            // A shorter noteIds list overrides only the first tiles: {7} with three times gives
            // ids 7, 1, 2.
            int id = i < noteIds.size() ? noteIds[i] : static_cast<int>(i % 4);
            clock->hopData->tiles.emplace_back(static_cast<int>(i), times[i], id, true, 0.1f, "");
        }
        // Runs once the list is complete, so that the last tile is linked too.
        clock->hopData->LinkTiles();
        // Both pointers share one object, so a test that edits hopData's tiles changes levelData
        // as well.
        clock->levelData = clock->hopData;
        match = engine::GameObject::Create("Match")->AddComponent<RecordingMatch>();

        auto* road = engine::GameObject::Create("Road");
        generator = road->AddComponent<game::LevelGenerator>();
        generator->platformPool = MakePool("Platform", false);
        generator->movingPlatformPool = MakePool("MovingPlatform", true);
        generator->platformBackPool = MakePool("Strip", false, false);
        generator->musicController = clock;
        generator->gameController = match;

        auto* ballGo = engine::GameObject::Create("Ball");
        ball = ballGo->AddComponent<game::Player>();
        auto* part = engine::GameObject::Create("JumpingPart", ballGo->transform());
        // Kinematic, so gravity does not pull the part down while the hop code places it;
        // StopMoving is what lets it fall.
        part->AddComponent<engine::Rigidbody>()->isKinematic = true;
        ball->jumpingPart = part->transform();
        ball->jumpBody = part->GetComponent<engine::Rigidbody>();
        ball->levelGenerator = generator;
        ball->musicController = clock;
        ball->gameController = match;
        ball->platformLayer = 1 << kPlatformLayer;
        // Platform positions follow from this speed: a tile at 0.5 s lies at z = (0.5 + 0.2) * 10
        // = 7.
        ball->SpeedMoving = 10.0f;
        // The generator and the ball point at each other, so this link has to wait until the ball
        // exists.
        generator->player = ball;

        manager = engine::GameObject::Create("Manager")->AddComponent<game::PebblonGameManager>();
        manager->player = ball;
        manager->levelGenerator = generator;
        manager->musicController = clock;
        manager->gameController = match;
        ball->gameManager = manager;
    }

    engine::Ref<game::Pool> MakePool(const char* name, bool moving, bool withCollider = true) {
        auto* prefab = engine::GameObject::Create(name);
        prefab->layer = kPlatformLayer;
        // The tag is how a moving platform is told from a plain one, and the tests look for it on
        // the laid copies.
        if (moving) prefab->tag = game::LevelGenerator::kMovingTag;
        auto* platform = prefab->AddComponent<game::Platform>();
        auto* icon = engine::GameObject::Create("Icon", prefab->transform());
        // The icon sits on a child object, so it can be hidden on a tile-less platform while the
        // platform itself stays active.
        platform->sprite = icon->AddComponent<engine::SpriteRenderer>();
        // The box reaches 0.8 to each side. A landing 1.2 aside still hits because the landing
        // sphere has its own radius; one 3 aside misses. Strips get no collider and layer 0, which
        // keeps them out of the ball's mask.
        if (withCollider) prefab->AddComponent<engine::BoxCollider>()->size = {1.6f, 0.2f, 1.6f};
        else prefab->layer = 0;
        // Switched off last, so the template does not take part in the scene as a platform of its
        // own.
        prefab->SetActive(false);
        auto* pool = engine::GameObject::Create(std::string(name) + "Pool")->AddComponent<game::Pool>();
        pool->prefab = prefab;
        return pool;
    }

    // Counts from the rear of the road, and indexes shift as it advances: after each
    // GetNextPlatform the new target is At(1) again.
    game::Platform* At(int i) { return generator->GetSpecificPlatform(i); }

    // These are null until Build has run.
    TestClock* clock = nullptr;
    RecordingMatch* match = nullptr;
    game::LevelGenerator* generator = nullptr;
    game::Player* ball = nullptr;
    game::PebblonGameManager* manager = nullptr;
};

}  // namespace hop_test
