/*
 * Builds a small stage on which notes, characters and the song clock can run without the real
 * match logic. The recording match gives fixed answers to hit tests and notes down what it is
 * told, so a test first scripts the answers, then runs the code and reads the record. Singers come
 * with an animator controller that has the idle state and the triggers for singing and missing.
 * The scene builder joins these parts, linking the match to its clock and stage and the scene
 * holder to the match.
 */
#pragma once
// Stage objects for tests: a match controller that records what the stage objects ask of it,
// characters with a controller of sing triggers, and a scene holder that points at the match.

#include <memory>
#include <string>
#include <vector>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "core/GameStatic.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "match/GameController.h"

namespace testing_support {

// Scripted answers for the hit tests, and a record of the calls the notes make.
class RecordingMatch : public engine::ComponentOf<RecordingMatch, game::GameController> {
  public:
    // The three answers start as false, so no box counts as touched, on the perfect line or past
    // the bottom until a test says so. They hold for every box, whichever one is asked about.
    bool passTouchArea = false;
    bool reachedPerfect = false;
    bool exitedBottom = false;
    game::RatingKind nextRating = game::RatingKind::PERFECT;
    std::vector<std::pair<int, int>> misses;  // lane, damage
    // Calls are kept in the order they arrive, with the lane in the text where there is one, so a
    // test can check sequence as well as presence.
    std::vector<std::string> calls;
    int touchEffects = 0;

    bool IsBoxPassTouchArea(game::BoxBase*) override { return passTouchArea; }
    bool isTriggerPerfect(game::BoxBase*) override { return reachedPerfect; }
    bool isTriggerExitBottom1(game::BoxBase*) override { return exitedBottom; }
    void MissNote(int lane, int damage) override { misses.emplace_back(lane, damage); }
    void HandleTouchSuccessNote(game::BoxBase*) override { calls.push_back("HandleTouchSuccessNote"); }
    void TruePressButton(bool isOpponent) override {
        calls.push_back(isOpponent ? "TruePress op" : "TruePress");
    }
    game::RatingKind PlayBoxTouchedEffectText(game::BoxBase*) override { return nextRating; }
    void OnTouchedBox(game::BoxBase*) override { calls.push_back("OnTouchedBox"); }
    // Only the number of effects is kept; no effect object is created.
    void addTouchEffect(game::BoxBase*, engine::Vector3, int, engine::GameObject*) override {
        ++touchEffects;
    }
    void PlayTouchAnim(int lane, bool) override { calls.push_back("PlayTouchAnim " + std::to_string(lane)); }
    void StartLoopTouchAnim(int lane, bool) override { calls.push_back("StartLoop " + std::to_string(lane)); }
    void StopLoopTouchAnime(int lane, bool) override { calls.push_back("StopLoop " + std::to_string(lane)); }
};

inline std::shared_ptr<engine::AnimatorController> SingerController() {
    auto c = engine::AnimatorController::Create("singer");
    // The idle state takes its speed from a parameter by name, so the float added below must carry
    // exactly the same name. It starts at 1, the normal speed.
    c->AddState("Idle", engine::AnimationClip::Create("Idle", 0.5f, true)).speedParameter = "IdleSpeed";
    c->AddTrigger("Idle");
    c->AddFloat("IdleSpeed", 1.0f);
    // Four words with eight directions give 32 triggers, from Sing0 to MissNote7. Each name is the
    // word followed directly by the digit.
    for (const char* word : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
        for (int d = 0; d < 8; ++d) c->AddTrigger(word + std::to_string(d));
    return c;
}

inline std::shared_ptr<engine::Sprite> PlainSprite(const std::string& name, int w = 20, int h = 20) {
    auto s = engine::Sprite::FromTexture(engine::Texture2D::Create(w, h, engine::Color::white()), 10);
    s->name = name;
    return s;
}

// A character standing at `position`, under `parent`.
inline game::Character* MakeSinger(const std::string& name, engine::Vector3 position = {},
                                   engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // The position is relative to the parent, so a singer under a stage moves along with it.
    go->transform()->SetLocalPosition(position);
    go->AddComponent<engine::SpriteRenderer>()->sprite = PlainSprite(name, 20, 40);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(SingerController());
    auto* c = go->AddComponent<game::Character>();
    // The animator and the icons are assigned after the component has been added, so anything that
    // runs during the adding does not see them yet.
    c->animator = animator;
    c->icon = PlainSprite(name + "-icon", 20, 10);
    c->iconDie = PlainSprite(name + "-icon-die");
    return c;
}

// A match, its song clock and a stage with a player and an opponent, reachable from the scene.
struct StageScene {
    // These are plain pointers to engine objects and do not own them; they are good only as long
    // as the objects live.
    RecordingMatch* match = nullptr;
    game::MusicController* clock = nullptr;
    game::MapData* stage = nullptr;

    static StageScene Make() {
        StageScene s;
        engine::GameObject* root = engine::GameObject::Create("GameController");
        s.match = root->AddComponent<RecordingMatch>();
        s.clock = engine::GameObject::Create("MusicController")->AddComponent<game::MusicController>();
        s.clock->bpm = 120;
        s.match->musicController = s.clock;
        // The scene holder sits on the same object as the match and is what makes the match
        // reachable from the scene.
        root->AddComponent<game::GameStatic>()->gameController = s.match;
        s.stage = engine::GameObject::Create("stage")->AddComponent<game::MapData>();
        s.stage->myPlayer = MakeSinger("bf", {2, 0, 0}, s.stage->transform());
        s.stage->opPlayer = MakeSinger("op", {-2, 0, 0}, s.stage->transform());
        // The stage is linked last, when both singers are already in place.
        s.match->mapData = s.stage;
        return s;
    }
};

}  // namespace testing_support
