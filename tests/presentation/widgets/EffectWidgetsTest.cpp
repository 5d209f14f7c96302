// Lane hit effects, ring bursts, the spectrum visualiser and random colour and effect choices.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/hop/Pool.h"
#include "platform/AudioAnalyzer.h"
#include "presentation/widgets/ChangeMaterialColor.h"
#include "presentation/widgets/RadomParticles.h"
#include "presentation/widgets/RoundRingEffect.h"
#include "presentation/widgets/SpectrumEffects.h"
#include "presentation/widgets/TouchEffect.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::TouchEffect;

namespace {

// A lane trigger that only counts its calls, so a test can tell which lane fired and how often.
// The count is never reset, so later checks in a test include the earlier calls.
class CountingTrigger : public ComponentOf<CountingTrigger, game::DoTrigger> {
public:
    int fired = 0;
    void Trigger() override { ++fired; }
};

class EffectWidgetsTest : public testing_support::EngineTest {};

}  // namespace

// The index given to Play selects both a colour from colorLane and a trigger from listTrigger. The
// test goes through a valid lane, one past the end, a negative one, and a valid lane with no
// particle system.
TEST_F(EffectWidgetsTest, TouchEffectPlaysInTheLaneColourAndFiresTheLaneTrigger) {
    auto* go = GameObject::Create("TouchEffect");
    auto* ps = go->AddComponent<ParticleSystem>();
    // With automatic play off, isPlaying can turn true only through the effect's own Play.
    ps->playOnAwake = false;
    ps->startColor = Color::white();
    auto* fx = go->AddComponent<TouchEffect>();
    fx->particle = ps;
    // Four distinct colours, none of them the white start colour, so the colour read back
    // identifies the lane.
    fx->colorLane = {Color::red(), Color::green(), Color::blue(), Color::yellow()};
    std::vector<CountingTrigger*> triggers;
    for (int i = 0; i < 4; ++i) {
        triggers.push_back(GameObject::Create("Lane", go->transform())->AddComponent<CountingTrigger>());
        // Triggers are appended in lane order, so triggers[i] and listTrigger[i] are the same
        // lane.
        fx->listTrigger.emplace_back(triggers.back());
    }
    EXPECT_EQ(fx->id, "default");
    EXPECT_FLOAT_EQ(fx->time, 1.0f);

    fx->Play(2);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->startColor.color(), Color::blue());
    EXPECT_EQ(triggers[2]->fired, 1);
    EXPECT_EQ(triggers[0]->fired + triggers[1]->fired + triggers[3]->fired, 0);

    // Stopped first, so that isPlaying after the next call shows that an out-of-range lane still
    // starts the particles.
    ps->Stop();
    fx->Play(5);  // past the lanes: the previous colour, no trigger
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->startColor.color(), Color::blue());
    int total = 0;
    for (auto* t : triggers) total += t->fired;
    // The one call counted is from Play(2); Play(5) added none.
    EXPECT_EQ(total, 1);
    fx->Play(-1);
    EXPECT_EQ(ps->startColor.color(), Color::blue());

    fx->SetEffectDirection(1);
    EXPECT_EQ(ps->transform()->localScale(), Vector3(1, -1, 1)) << "notes travelling upward";
    // Going back to 0 after 1 shows that the flip is undone and does not build up over calls.
    fx->SetEffectDirection(0);
    EXPECT_EQ(ps->transform()->localScale(), Vector3(1, 1, 1));

    fx->particle = nullptr;
    fx->Play(1);
    EXPECT_EQ(triggers[1]->fired, 1) << "the trigger fires without particles too";
}

TEST_F(EffectWidgetsTest, RingBurstGrowsFadesAndGoesBackToItsPool) {
    auto* poolGo = GameObject::Create("RingPool");
    auto* pool = poolGo->AddComponent<game::Pool>();
    GameObject* templ = nullptr;
    {
        TemplateScope templating;
        templ = GameObject::Create("Ring");
        templ->AddComponent<SpriteRenderer>();
        templ->AddComponent<game::RoundRingEffect>()->time = 0.5f;
    }
    pool->prefab = templ;
    // The ring is instantiated directly and not taken from the pool, so the queue starts empty and
    // the single entry found later is this ring's return.
    GameObject* ring = Instantiate(templ);
    auto* fx = ring->GetComponent<game::RoundRingEffect>();
    fx->Init(pool, Color(0.2f, 0.8f, 0.4f, 1));
    auto* sprite = ring->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->color, Color(0.2f, 0.8f, 0.4f, 1));
    EXPECT_EQ(ring->transform()->localScale(), Vector3::zero());

    StepSeconds(0.25);
    // Halfway through the 0.5 s life. The bounds are loose, so the exact growth and fade curves
    // are not pinned.
    EXPECT_GT(ring->transform()->localScale().x, 1.0f);
    EXPECT_LT(sprite->color.a, 1.0f);
    EXPECT_TRUE(ring->activeSelf());
    // 0.25 + 0.3 = 0.55 s, just past the 0.5 s life.
    StepSeconds(0.3);
    EXPECT_FALSE(ring->activeSelf()) << "returned once its time was up";
    // An instantiated copy carries "(Clone)" after its name, so the plain name shows that it was
    // renamed by the time it was back in the pool.
    EXPECT_EQ(ring->name, "Ring");
    ASSERT_EQ(pool->queued().size(), 1u);
    EXPECT_EQ(pool->queued().front().get(), ring);

    // No second Init here: activation alone must restart the burst from zero scale and full alpha.
    ring->SetActive(true);  // taken again
    EXPECT_EQ(ring->transform()->localScale(), Vector3::zero());
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
    StepSeconds(0.6);
    // After 0.6 s the burst is over, and the ring keeps its final scale of 7.
    EXPECT_NEAR(ring->transform()->localScale().x, 7.0f, 1e-4f);
}

TEST_F(EffectWidgetsTest, RingBurstWithoutAPoolWarnsOnce) {
    auto* ring = GameObject::Create("Ring");
    ring->AddComponent<game::RoundRingEffect>()->time = 0.1f;
    // Five times the ring's life, so a warning repeated on every frame after the end would push
    // the count above one.
    StepSeconds(0.5);
    EXPECT_EQ(logs->Count(LogLevel::Warning), 1);
}

TEST_F(EffectWidgetsTest, SpectrumCubesFollowTheBandsAndBeatsAreLogged) {
    auto* analyzer = GameObject::Create("Analysis")->AddComponent<platform::AudioAnalyzer>();
    auto* go = GameObject::Create("Spectrum");
    auto* fx = go->AddComponent<game::SpectrumEffects>();
    fx->height = 10;
    fx->width = 0.5f;
    for (int i = 0; i < 3; ++i) fx->cubeList.emplace_back(GameObject::Create("Cube", go->transform()));
    Step();

    analyzer->FeedBeat();
    EXPECT_TRUE(logs->Contains("Beat!!!"));
    analyzer->FeedSpectrum({1.0f, 0.5f, 0.0f, 9.0f});  // one band more than cubes
    // Each feed moves a cube's height a fifth of the way from its present scale, 1 at first, to
    // band * height: band 1.0 aims at 10 and gives 2.8, 0.5 aims at 5 and gives 1.8, 0 gives 0.8.
    // The fourth band has no cube and is ignored.
    const float expected[] = {1 + (10 - 1) * 0.2f, 1 + (5 - 1) * 0.2f, 1 - 0.2f};
    for (int i = 0; i < 3; ++i) {
        Vector3 s = fx->cubeList[size_t(i)]->transform()->localScale();
        EXPECT_FLOAT_EQ(s.x, 0.5f);
        EXPECT_FLOAT_EQ(s.y, expected[i]);
        EXPECT_FLOAT_EQ(s.z, 0.5f);
    }
    analyzer->FeedSpectrum({1.0f});  // fewer bands: the rest stay
    // Still 0.8; a further step towards zero would have given 0.64.
    EXPECT_FLOAT_EQ(fx->cubeList[2]->transform()->localScale().y, expected[2]);

    // The analyzer outlives the effect and its cubes, so a handler left subscribed would be called
    // by the feeds below.
    DestroyImmediate(go);
    analyzer->FeedSpectrum({1.0f, 1.0f, 1.0f});
    analyzer->FeedBeat();
    EXPECT_EQ(logs->CountContaining("Beat!!!"), 1) << "unsubscribed when destroyed";
}

TEST_F(EffectWidgetsTest, RandomChoicesPickFromTheirLists) {
    auto material = std::make_shared<Material>();
    auto* changer = GameObject::Create("Sky")->AddComponent<game::ChangeMaterialColor>();
    changer->ChangeColor();
    EXPECT_EQ(material->color(), Color::white()) << "no material: nothing";
    changer->targetMaterial = material;
    changer->colors = {Color::red(), Color::blue()};
    bool sawRed = false, sawBlue = false;
    // With an even pick between two colours, 40 draws miss one of them about twice in 10^12 runs.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(InvokeOperation(*changer, "ChangeColor", {}));
        sawRed = sawRed || material->color() == Color::red();
        sawBlue = sawBlue || material->color() == Color::blue();
        EXPECT_TRUE(material->color() == Color::red() || material->color() == Color::blue());
    }
    EXPECT_TRUE(sawRed && sawBlue);

    std::vector<GameObject*> effects;
    game::RadomParticles* picker = nullptr;
    {
        // The list is filled after AddComponent, so a pick made inside that call would find it
        // empty. The whole build therefore sits in one scope, which closes before the active
        // effects are counted.
        ConstructionScope scope;
        auto* root = GameObject::Create("Effects");
        for (int i = 0; i < 4; ++i) {
            effects.push_back(GameObject::Create("Fx", root->transform()));
            effects.back()->SetActive(i == 3);  // one already on: left as it is
        }
        picker = root->AddComponent<game::RadomParticles>();
        for (auto* e : effects) picker->gos.emplace_back(e);
    }
    int active = 0;
    for (auto* e : effects) active += e->activeSelf() ? 1 : 0;
    EXPECT_GE(active, 1);
    // Two are on if the pick falls on one of the first three, and one if it falls on the fourth,
    // which is already on.
    EXPECT_LE(active, 2);
    EXPECT_TRUE(effects[3]->activeSelf());
}
