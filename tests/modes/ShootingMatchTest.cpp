// The shooting match's hit tests and passes: the under-sight and near windows at three speeds,
// the order of the six passes over single and long notes, the looping shot started once, the
// sight's drag and the gun's turn within its limits, and the gun templates' fallback.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameStatic.h"
#include "core/PlayerStatsStore.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShottingGameController.h"
#include "tests/support/MatchFixture.h"

namespace {

using game::BoxBase;
using game::GunController;
using game::ShottingGameController;

std::vector<std::string>* gLog = nullptr;

std::string Name(const BoxBase* box) { return box ? box->gameObject()->name : "?"; }

class LoggingMatch : public engine::ComponentOf<LoggingMatch, ShottingGameController> {
public:
    void PressBox(BoxBase* box, int touch, engine::Vector3 point, engine::Vector2 finger) override {
        if (gLog) gLog->push_back("press " + Name(box));
        ShottingGameController::PressBox(box, touch, point, finger);
    }
    void ReleaseBox(BoxBase* box, int touch) override {
        if (gLog) gLog->push_back("release " + Name(box));
        ShottingGameController::ReleaseBox(box, touch);
    }
};

class LoggingGun : public engine::ComponentOf<LoggingGun, GunController> {
public:
    void PlayShot(bool loop) override {
        if (gLog) gLog->push_back(loop ? "loop" : "shot");
        GunController::PlayShot(loop);
    }
    void StopShotEffLoop() override {
        if (gLog) gLog->push_back("stop");
        GunController::StopShotEffLoop();
    }
};

class ShootingMatchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
        bare = testing_support::BareMatch::Make(
            [this](engine::GameObject& root) { return shooting = root.AddComponent<LoggingMatch>(); });
        auto* statics = bare.match->gameObject()->AddComponent<game::GameStatic>();
        statics->gameController = bare.match;
        game::GameStatic::ins = statics;
        engine::GameObject* gunObject = engine::GameObject::Create("Gun");
        gun = gunObject->AddComponent<LoggingGun>();
        gun->gunSightTrans = engine::GameObject::Create("Sight", gunObject->transform())->transform();
        gun->gunTrans = engine::GameObject::Create("Model", gunObject->transform())->transform();
        GunController::ins = gun;
        gun->gunSightTrans->SetPosition({0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        gLog = nullptr;
        EngineTest::TearDown();
    }
    struct Spec {
        const char* name;
        float x, y;  // the head's world position
        float length = 0.0f;  // 0: a single note
    };
    // Player notes, one row each, named for the log and moved to their places.
    std::vector<BoxBase*> Notes(const std::vector<Spec>& specs) {
        std::vector<std::vector<game::ChartSection>> rows;
        for (size_t i = 0; i < specs.size(); ++i)
            rows.push_back({testing_support::Section(1.0f + 5.0f * static_cast<float>(i), static_cast<int>(i % 4), true,
                                                     specs[i].length)});
        bare.SetChart(std::move(rows));
        bare.SpawnUpTo(1000.0f);
        std::vector<BoxBase*> notes = bare.NotesInPlay();
        // The walk gives single notes before long ones; match them by spawn order within a kind.
        std::vector<BoxBase*> out(specs.size(), nullptr);
        std::vector<bool> used(notes.size(), false);
        for (size_t i = 0; i < specs.size(); ++i)
            for (size_t n = 0; n < notes.size(); ++n)
                if (!used[n] && (notes[n]->sizeY > 2.0f) == (specs[i].length > 0.0f)) {
                    used[n] = true;
                    out[i] = notes[n];
                    notes[n]->gameObject()->name = std::string("note-") + specs[i].name;
                    notes[n]->transform()->SetPosition({specs[i].x, specs[i].y, 0.0f});
                    break;
                }
        for (BoxBase* box : out) EXPECT_TRUE(box) << "a note did not spawn";
        return out;
    }
    BoxBase* Note(const char* name, float x, float y, float length = 0.0f) {
        return Notes({{name, x, y, length}}).front();
    }

    std::vector<std::string> log;
    testing_support::BareMatch bare;
    LoggingMatch* shooting = nullptr;
    LoggingGun* gun = nullptr;
};

TEST_F(ShootingMatchTest, WindowsAtThreeSpeeds) {
    const float bs = game::GameConfig::boxSize;  // 1.6
    BoxBase* note = Note("a", 0.0f, 0.0f);
    ASSERT_TRUE(note);
    struct Row {
        const char* what;
        float speedFactor;
        float dx, dy;  // the note's head from the sight
        bool under, near;
    };
    const Row rows[] = {
        {"head half a box up, just inside sideways", 1.0f, 0.79f, 0.5f * bs, true, false},
        {"a quarter beyond the side: only near, once within t", 1.0f, 0.79f + 0.25f, 0.3f, false, true},
        {"the same a little higher: neither", 1.0f, 0.79f + 0.25f, 0.31f, false, false},
        {"twice the speed: t is 0.6", 2.0f, 0.79f + 0.55f, 0.6f, false, true},
        {"twice the speed, beyond 0.6 up", 2.0f, 0.79f + 0.55f, 0.62f, false, false},
        {"four times: t stops at 1", 4.0f, 0.79f + 0.99f, 0.99f, false, true},
        {"eight times: still 1", 8.0f, 0.79f + 1.05f, 0.5f, false, false},
        {"half a box past the sight: both still reach it", 1.0f, 0.0f, -0.5f * bs, true, true},
        {"more than its own size past: neither", 1.0f, 0.0f, -note->sizeY - 0.01f, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bare.match->boxSpeed = game::GameConfig::baseBoxSpeed * row.speedFactor;
        note->transform()->SetPosition({row.dx, row.dy, 0.0f});
        EXPECT_EQ(shooting->IsBoxUnderSight(*note), row.under);
        EXPECT_EQ(shooting->IsBoxNearSight(*note), row.near);
    }
    bare.match->boxSpeed = game::GameConfig::baseBoxSpeed * 2.0f;
    EXPECT_FLOAT_EQ(shooting->NearTolerance(), 0.6f);
    bare.match->boxSpeed = game::GameConfig::baseBoxSpeed * 4.0f;
    EXPECT_FLOAT_EQ(shooting->NearTolerance(), 1.0f);
}

TEST_F(ShootingMatchTest, ALongNoteReachesItsLengthAboveTheSight) {
    BoxBase* hold = Note("hold", 0.0f, -3.0f, 2.0f);
    ASSERT_TRUE(hold);
    ASSERT_GT(hold->sizeY, 3.0f);
    EXPECT_TRUE(shooting->IsBoxUnderSight(*hold));
    EXPECT_TRUE(shooting->IsBoxNearSight(*hold));
}

TEST_F(ShootingMatchTest, SixPassesInOrder) {
    bare.match->boxSpeed = game::GameConfig::baseBoxSpeed;
    const float bs = game::GameConfig::boxSize;
    // A touched single note under the sight but beyond the near reach: passed over in pass 1,
    // released in pass 4.
    // An untouched single note under the sight: pressed in pass 1. An untouched single note only
    // near (sideways): pressed in pass 4. Two untouched long notes under the sight: each starts
    // the looping shot in pass 3.
    const std::vector<BoxBase*> notes = Notes({{"touched", 0.0f, 0.5f * bs},
                                               {"fresh", 0.1f, 0.2f},
                                               {"side", 1.0f, 0.1f},
                                               {"holdA", 0.0f, -0.5f, 2.0f},
                                               {"holdB", 0.2f, -0.4f, 2.0f}});
    BoxBase* touched = notes[0];
    ASSERT_TRUE(notes[0] && notes[1] && notes[2] && notes[3] && notes[4]);
    touched->isTouched = true;
    shooting->ShootUnderSight();
    const std::vector<std::string> expected = {
        "press note-fresh", "shot",  "press note-holdA", "loop", "press note-holdB",
        "loop",             "release note-touched",        "press note-side", "shot",
    };
    // A shot restarts the shot tween first; those stops are the shot's own.
    std::vector<std::string> withoutStops;
    for (const std::string& line : log)
        if (line != "stop") withoutStops.push_back(line);
    EXPECT_EQ(withoutStops, expected);
}

TEST_F(ShootingMatchTest, LongNotesEnteringTheNearWindowTogetherStartOneLoop) {
    bare.match->boxSpeed = game::GameConfig::baseBoxSpeed;
    // Beside the sight's under window, inside the near one.
    const std::vector<BoxBase*> notes = Notes({{"a", 1.0f, 0.2f, 2.0f}, {"b", -1.0f, 0.25f, 2.0f}});
    BoxBase* a = notes[0];
    BoxBase* b = notes[1];
    ASSERT_TRUE(a && b);
    shooting->ShootUnderSight();
    int loops = 0;
    for (const std::string& line : log) loops += line == "loop";
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(a->isTouched);
    EXPECT_TRUE(b->isTouched);

    // The sight moves away from both: each is let go, the loop stopped for each.
    log.clear();
    gun->gunSightTrans->SetPosition({4.0f, 0.0f, 0.0f});
    shooting->ShootUnderSight();
    EXPECT_EQ(log, (std::vector<std::string>{"release note-a", "stop", "release note-b", "stop"}));
}

TEST_F(ShootingMatchTest, LiftingTheFingerLetsEveryHeldLongNoteGo) {
    const std::vector<BoxBase*> notes = Notes({{"a", 0.0f, -0.5f, 2.0f}, {"single", 3.0f, 0.0f}});
    BoxBase* a = notes[0];
    BoxBase* single = notes[1];
    ASSERT_TRUE(a && single);
    shooting->ShootUnderSight();
    log.clear();
    single->isTouched = true;
    shooting->ReleaseHeldNotes();
    EXPECT_EQ(log, (std::vector<std::string>{"release note-a", "stop"}));
    EXPECT_TRUE(a->IsTouchEnd());
}

TEST_F(ShootingMatchTest, TheSightFollowsTheDragAndTheGunTurnsWithinItsLimits) {
    engine::Screen::SetSize(720, 1280);
    gun->SetGunPosXConfig(-1.6f, 1.6f);  // a camera of orthographic size 3.2
    gun->Start();
    struct Row {
        const char* what;
        float startX;
        float dx;  // screen pixels
        float sightX;
        float yaw;
    };
    const Row rows[] = {
        {"no drag", 0.0f, 0.0f, 0.0f, -20.0f},
        {"a full screen width from the left limit ends at the right", -1.6f, 720.0f, 1.6f, 23.0f},
        {"past the left limit", 0.0f, -720.0f, -1.6f, -63.0f},
        {"a quarter width from the middle", 0.0f, 180.0f, 1.6f, 23.0f},
        {"an eighth width from the middle", 0.0f, 90.0f, 0.8f, 1.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        gun->sightStartX = row.startX;
        gun->MoveSight(row.dx);
        EXPECT_NEAR(gun->gunSightTrans->localPosition().x, row.sightX, 1e-4f);
        EXPECT_NEAR(gun->gunTrans->localEulerAngles().y, row.yaw, 1e-3f);
    }
    // Beyond the range the turn stays at its limits.
    EXPECT_FLOAT_EQ(gun->YawAt(3.0f), GunController::kMaxYaw);
    EXPECT_FLOAT_EQ(gun->YawAt(-3.0f), GunController::kMinYaw);
    // A shot's recoil is undone at once, at the rest pitch and the current turn.
    gun->PlayShotEff();
    gun->StopShotEffLoop();
    EXPECT_EQ(gun->gunSightTrans->localScale(), engine::Vector3::one());
    EXPECT_NEAR(gun->gunTrans->localEulerAngles().x, gun->restRotation.x, 1e-4f);
}

TEST_F(ShootingMatchTest, WithoutASightNothingIsHit) {
    BoxBase* note = Note("a", 0.0f, 0.0f);
    ASSERT_TRUE(note);
    GunController::ins = nullptr;
    shooting->ShootUnderSight();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(note->isTouched);
}

TEST_F(ShootingMatchTest, AGunIdWithoutATemplateFallsBackToTheDefaultGun) {
    game::PlayerStatsStore::selectedGunId() = "no-such-gun";
    engine::GameObject* fallback = ShottingGameController::GunTemplate();
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->GetComponent<GunController>()->gunID, game::GameConfig::defaultGunId);
}

}  // namespace
