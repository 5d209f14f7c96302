/*
 * Sets up a stage with a fixed set of notes and two small components that drive and record its
 * characters. A beat clock ticks the characters and calls CallAndAnswer, which makes them sing by
 * a fixed pattern, while PoseLog watches their animators each frame and logs what they enter. The
 * builder joins these by references after creating them, and leaves early with an error if the
 * stage cannot be loaded.
 */
#include "content/scenes/StageTestScene.h"

#include <string>
#include <vector>

#include "chart/BPMTick.h"
#include "chart/BoxBase.h"
#include "chart/Character.h"
#include "chart/MapData.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/StagePrefabs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

using engine::GameObject;

constexpr const char* kStage = "demo-sunrise";
constexpr int kBpm = 100;  // the song's tempo

// Writes "[StageTest] <character>: <state>" whenever a character's animator enters a state,
// again on a restart of the same state.
class PoseLog : public engine::ComponentOf<PoseLog> {
  public:
    std::vector<engine::Ref<game::Character>> characters;

    void Update() override {
        // Keeps one remembered state per character, matched by index, so characters may be added
        // at any time but should not be reordered. A new entry starts with an empty state, which
        // makes the first real state count as a change.
        last_.resize(characters.size());
        for (size_t i = 0; i < characters.size(); ++i) {
            game::Character* c = characters[i].get();
            if (!c || !c->animator) continue;
            const engine::AnimatorStateInfo info = c->animator->GetCurrentAnimatorStateInfo();
            const std::string state(info.name);
            // A restart keeps the state's name, so it shows only as time running backwards: the
            // same state at 0.8 in one frame and 0.1 in the next is logged again.
            if (state != last_[i].state || info.normalizedTime < last_[i].time)
                engine::Debug::Log("[StageTest] " + c->gameObject()->name + ": " + state);
            last_[i] = {state, info.normalizedTime};
        }
    }

  private:
    struct Seen {
        std::string state;
        float time = 0.0f;
    };
    std::vector<Seen> last_;
};

// On a twelve-beat loop the opponent sings four lanes and the player sings them back, with a
// held note and a miss, the way a song's call and answer goes.
class CallAndAnswer : public engine::ComponentOf<CallAndAnswer> {
  public:
    engine::Ref<game::MapData> stage;
    engine::Ref<game::BPMTick> clock;

    // Subscribes once, so the clock must be assigned before Start runs; with no clock the beat
    // never advances.
    void Start() override {
        if (game::BPMTick* c = clock.get()) {
            // The listener holds a Ref instead of the bare pointer, because the clock keeps the
            // function and could call it after this component is gone.
            engine::Ref<CallAndAnswer> self(this);
            c->AddTickListener([self](int) {
                if (CallAndAnswer* me = self.get()) me->Beat();
            });
        }
    }

  private:
    void Beat() {
        game::MapData* s = stage.get();
        if (!s) return;
        // The counter keeps growing and the remainder gives the place in the loop: beat 16 is step
        // 4, the opponent's first note. Steps 0 to 3 are a rest, and the hold begun on step 9 must
        // be ended on step 10.
        const int step = beat_++ % 12;
        game::Character* op = s->opPlayer.get();
        game::Character* me = s->myPlayer.get();
        // Steps 4 to 7 become lanes 0 to 3. Either singer may be absent from the stage; its steps
        // then pass in silence.
        if (step >= 4 && step < 8 && op) op->Sing(step - 4);
        if (step == 8 && me) me->Sing(0);
        if (step == 9 && me) me->SingLongStart(1);
        if (step == 10 && me) me->SingLongEnd(1);
        if (step == 11 && me) me->MissNote(3);
    }
    int beat_ = 0;
};

// A few notes on the lanes above the tap line, as a song would show them.
void PlaceNotes(game::MapData& stage) {
    struct Placed {
        bool isLong;
        int lane;
        float y;
        bool opponent;
        float size;
    };
    const Placed notes[] = {{false, 0, 2.6f, false, 1.0f}, {false, 1, -0.6f, false, 1.0f},
                            {true, 2, -1.4f, false, 4.2f}, {false, 3, 0.9f, false, 1.0f},
                            {false, 3, 4.0f, true, 1.0f},  {false, 0, 4.6f, true, 1.0f}};
    int id = 0;
    for (const Placed& p : notes) {
        // The prefabs come from the stage itself, so the notes follow its look. If it lacks one of
        // the two kinds, only the notes of that kind are left out.
        GameObject* prefab = (p.isLong ? stage.longNote : stage.shortNote).get();
        if (!prefab) continue;
        GameObject* go = engine::Instantiate(prefab);
        auto* note = go->GetComponent<game::BoxBase>();
        if (!note) continue;
        // The id is raised here, after the checks, so the notes that do get set up are numbered
        // from 1 without gaps.
        note->initBox(++id, 0, 0, 0, {LaneX(p.lane), p.y, 0}, p.lane, p.lane, p.opponent, true, "", 0, p.lane,
                      0);
        // Only the long note has a size other than 1; its 4.2 gives the length of the hold.
        note->setScaleBox(p.size, 0);
    }
}

void BuildStageTest() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographicSize = kReferenceCameraSize;
    cam->backgroundColor = engine::Color(0.05f, 0.04f, 0.1f);

    GameObject* prefab = engine::Resources::LoadPrefab(std::string("maps/") + kStage);
    // The instance is used from here on, never the prefab, so changes stay out of the stored
    // stage. A missing prefab and a prefab without MapData both end in the same error, with only
    // the camera built.
    auto* stage = prefab ? engine::Instantiate(prefab)->GetComponent<game::MapData>() : nullptr;
    if (!stage) {
        engine::Debug::LogError(std::string("StageTest: no stage maps/") + kStage);
        return;
    }
    if (GameObject* tapArea = stage->tapArea.get()) {
        GameObject* line = engine::Instantiate(tapArea);
        line->transform()->SetPosition({0, kTapLineY, 0});
    }
    PlaceNotes(*stage);

    auto* clock = GameObject::Create("BeatClock")->AddComponent<game::BPMTick>();
    clock->bpm = kBpm;
    auto* log = GameObject::Create("PoseLog")->AddComponent<PoseLog>();
    // Each character present is put on the clock's tick list and in the pose log, so the two cover
    // the same set. A stage without a companion, for example, simply gives two entries.
    for (const auto& c : {stage->myPlayer, stage->opPlayer, stage->girlFriendPlayer}) {
        if (!c) continue;
        clock->listTick.emplace_back(c->gameObject());
        log->characters.push_back(c);
    }
    // Shares the clock's object. Both references are set straight after creation, since Start
    // needs the clock.
    auto* director = clock->gameObject()->AddComponent<CallAndAnswer>();
    director->stage = stage;
    director->clock = clock;
}

}  // namespace

void RegisterStageTestScene() {
    engine::SceneManager::RegisterScene("StageTest", BuildStageTest);
}

}  // namespace content
