// The ball-hop score panel: score text, the progress bar's width, which stars show and which one
// pops, the rating pop-up and the loading text.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/hop/PebblonGameUI.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// Checks the score panel on real scene objects while frames are stepped by hand. Each test starts
// with three inactive stars wired to a panel that has nothing else set, so a test adds the text,
// bar or effect it needs. The tests call the panel's update methods, let time pass with Step or
// StepSeconds, and read back active flags, scales, widths and texts. Star pops run over several
// frames, so what a test sees depends on how many it has stepped.
class PebblonGameUITest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("Panel")->AddComponent<PebblonGameUI>();
        for (int k = 0; k < 3; ++k) {
            stars[k] = GameObject::Create("Star" + std::to_string(k + 1), panel->transform());
            stars[k]->SetActive(false);
        }
        panel->star1 = stars[0];
        panel->star2 = stars[1];
        panel->star3 = stars[2];
    }
    // One character per star in order, so stars 1 and 2 showing reads as "**." and a single
    // comparison covers all three.
    std::string Shown() const {
        std::string out;
        for (GameObject* s : stars) out += s->activeSelf() ? '*' : '.';
        return out;
    }
    float Scale(int k) const { return stars[k]->transform()->localScale().x; }
    PebblonGameUI* panel = nullptr;
    GameObject* stars[3] = {};
};

// The cases share one panel and their order matters. The stars start hidden, so the first case, 0,
// cannot prove that they get hidden; -1 after 5 does, because all three are showing by then. The 5
// shows every star but pops none, as it is no star's own number.
TEST_F(PebblonGameUITest, StarsShowForTheCountAndOnlyTheNewestOfOneToThreePops) {
    struct Case {
        int n;
        const char* shown;
        int pops;  // the star (1..3) that pops, 0 for none
    };
    const Case cases[] = {{0, "...", 0}, {1, "*..", 1}, {2, "**.", 2},
                          {3, "***", 3}, {5, "***", 0}, {-1, "...", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Puts each scale back to 1 before the call, so a star found at another size was moved by
        // this case's pop.
        for (GameObject* s : stars) s->transform()->SetLocalScale(Vector3(1, 1, 1));
        panel->UpdateStarUI(c.n);
        EXPECT_EQ(Shown(), c.shown);
        // A pop starts at 0, so a frame has to pass before the scale can be above it.
        Step();
        for (int k = 0; k < 3; ++k) {
            if (k + 1 == c.pops) {
                EXPECT_GT(Scale(k), 0.0f);
                EXPECT_LT(Scale(k), 3.0f) << "on its way up from 0";
            } else {
                EXPECT_FLOAT_EQ(Scale(k), 1.0f) << "star " << k + 1 << " does not pop";
            }
        }
        // Long enough for a pop to run out, after which popped and untouched stars must look
        // alike.
        StepSeconds(0.5);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Scale(k), 1.0f);
    }
}

TEST_F(PebblonGameUITest, APopGoesUpToThreeTimesInAFifthAndBackToOne) {
    panel->UpdateStarUI(2);
    // The drop to 0 happens inside the call, before any frame has run.
    EXPECT_FLOAT_EQ(Scale(1), 0.0f);
    float peak = 0;
    int peakFrame = 0;
    // The top at 0.15 s falls on frame 9, which is 1/60 s a frame. Twelve frames therefore cover
    // 0.2 s and end three frames past the top, while the star is still shrinking.
    for (int frame = 1; frame <= 12; ++frame) {
        Step();
        if (Scale(1) > peak) {
            peak = Scale(1);
            peakFrame = frame;
        }
    }
    EXPECT_NEAR(peak, PebblonGameUI::kPopScale, 1e-3f);
    EXPECT_NEAR(peakFrame, 9, 1) << "the top is reached after 0.15 s";
    EXPECT_GT(Scale(1), 1.0f);
    EXPECT_LT(Scale(1), PebblonGameUI::kPopScale) << "on its way back";
    // A second star won mid-pop: the first ends at its size, the second pops.
    panel->UpdateStarUI(3);
    EXPECT_FLOAT_EQ(Scale(1), 1.0f);
    EXPECT_FLOAT_EQ(Scale(2), 0.0f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Scale(2), 1.0f);
}

TEST_F(PebblonGameUITest, ScoreBarRatingAndLoadingText) {
    panel->scoreText = GameObject::Create("Score")->AddComponent<engine::Text>();
    auto* bar = GameObject::Create("Bar")->AddComponent<engine::RectTransform>();
    // Neither number is an expected width: 10 must give way to 466 (1165 * 0.4) and then 0, while
    // the height of 42 must survive both updates.
    bar->SetSizeDelta({10, 42});
    panel->progressStar = bar;
    panel->UpdateScoreUI(1234);
    EXPECT_EQ(panel->scoreText->text, "1234");
    panel->UpdateProgressStar(0.4f);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, 1165.0f * 0.4f);
    EXPECT_FLOAT_EQ(bar->sizeDelta().y, 42.0f);
    panel->UpdateProgressStar(0);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, 0.0f);

    auto* effect = GameObject::Create("Bonus")->AddComponent<TextScoreBonusEffect>();
    // Only the word for the GOOD rating and the main text are wired, which is all this rating
    // needs here.
    effect->gTextGood = GameObject::Create("Good");
    auto* word = effect->gTextGood->AddComponent<engine::SpriteRenderer>();
    effect->mainText = GameObject::Create("Main")->AddComponent<engine::Text>();
    panel->scoreBonusText = effect;
    // The caller passes "+20" and the text comes out as "x+20", so the leading x is added on the
    // way.
    panel->PlayScoreBonusTextEffect(RatingKind::GOOD, "+20");
    EXPECT_TRUE(effect->gTextGood->activeSelf());
    EXPECT_EQ(word->sortingOrder, PebblonGameUI::kRatingSortingOrder);
    EXPECT_EQ(effect->mainText->text, "x+20");

    panel->HideLoadingText();  // no loading text: nothing
    panel->loadingTextObj = GameObject::Create("Loading");
    panel->HideLoadingText();
    EXPECT_FALSE(panel->loadingTextObj->activeSelf());
    panel->ShowLoadingText();
    EXPECT_TRUE(panel->loadingTextObj->activeSelf());
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

}  // namespace
