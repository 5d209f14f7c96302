// The two loading overlays built from their resources: the self-counting percentage, custom texts,
// the loading pictures, hiding and the translucent overlay's fade, self-destruction and copies.

#include <gtest/gtest.h>

#include <set>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/AlphaLoading.h"
#include "menus/SceneLoading.h"
#include "tests/support/EngineTest.h"

using game::AlphaLoading;
using game::SceneLoading;

namespace {

// The tests run the real overlays in simulated time: a test gets the screen from Instance(), calls
// its start and end methods, advances frames with Step or StepSeconds, then reads the public text,
// picture and colour fields. SceneLoading hides and can be shown again, while AlphaLoading
// destroys itself after its fade, so tests that outlive the fade watch it through an engine::Ref.
class LoadingOverlaysTest : public testing_support::EngineTest {
protected:
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    // The name is what tells one picture from another here, as the texture is the same 4 by 4 size
    // each time.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
        auto s = engine::Sprite::FromTexture(engine::Texture2D::Create(4, 4));
        s->name = name;
        return s;
    }
};

TEST_F(LoadingOverlaysTest, TheLoadingScreenCountsToNinetyNineAndShowsOneHundredWhenEnded) {
    SceneLoading* loading = SceneLoading::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(SceneLoading::Instance(), loading) << "one instance for the run";
    EXPECT_FALSE(loading->IsShown());
    loading->StartLoading();
    EXPECT_TRUE(loading->IsShown());
    EXPECT_EQ(TextOf(loading->loadingText), "0%");
    int last = 0;
    // 600 frames are more than the count needs to reach 99. The bounds are checked on each frame,
    // so a brief jump past 99 or a step back fails too.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        ASSERT_LE(loading->progress(), 99);
        ASSERT_GE(loading->progress(), last) << "it only rises";
        last = loading->progress();
    }
    EXPECT_EQ(last, 99);
    EXPECT_EQ(TextOf(loading->loadingText), "99%");

    int hidden = 0;
    // EndLoading must raise onHide before it returns: the count is read with no frame in between.
    loading->onHide.AddListener([&] { ++hidden; });
    loading->EndLoading();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(logs->Contains("On hide sceneloading"));
    Step();
    EXPECT_EQ(TextOf(loading->loadingText), "100%");
    EXPECT_TRUE(loading->IsShown()) << "for its hide animation";
    // The extra 0.02 s carries the clock past the end of the hide animation, so the check does not
    // fall on its last frame.
    StepSeconds(loading->animTime + 0.02);
    EXPECT_FALSE(loading->IsShown());
}

TEST_F(LoadingOverlaysTest, ACustomTextStaysAndAfterItANewStartSticksAtZero) {
    SceneLoading* loading = SceneLoading::Instance();
    loading->StartLoading();
    Step();  // started: from here on the text is the callers'
    loading->ShowCustomLoadingText("Downloading data...12%");
    Step(30);
    EXPECT_EQ(TextOf(loading->loadingText), "Downloading data...12%");
    loading->EndLoading();
    StepSeconds(0.3);
    // The flag lives as long as the screen: the percentage is no longer written.
    loading->StartLoading();
    // After 120 frames the counter has moved but the text still holds the "0%" of the new start,
    // which shows that counting and writing the text are separate.
    Step(120);
    EXPECT_EQ(TextOf(loading->loadingText), "0%");
    EXPECT_GT(loading->progress(), 0);
}

TEST_F(LoadingOverlaysTest, TheLastOfSeveralPicturesIsNeverDrawn) {
    SceneLoading* loading = SceneLoading::Instance();
    ASSERT_TRUE(loading->loadingImage);
    // Starts the screen again and again without ending it and gathers the distinct picture names,
    // so each start must choose a picture before it returns.
    auto picked = [&](int starts) {
        std::set<std::string> names;
        for (int i = 0; i < starts; ++i) {
            loading->StartLoading();
            names.insert(loading->loadingImage->sprite->name);
        }
        return names;
    };
    loading->loadingSprites = {Picture("only")};
    EXPECT_EQ(picked(20), (std::set<std::string>{"only"}));
    // With several pictures the last index is left out of the choice: three give "a" or "b", while
    // a single picture is still used. 200 starts leave ample room for both names to turn up.
    loading->loadingSprites = {Picture("a"), Picture("b"), Picture("c")};
    EXPECT_EQ(picked(200), (std::set<std::string>{"a", "b"}));
}

TEST_F(LoadingOverlaysTest, AStartAfterAnEndIsNotHiddenByTheEarlierEnd) {
    SceneLoading* loading = SceneLoading::Instance();
    loading->StartLoading();
    loading->EndLoading();
    // This frame lets the end get under way, so the next start has a pending hide to overrule.
    Step();
    loading->StartLoading();
    StepSeconds(0.5);
    EXPECT_TRUE(loading->IsShown());
}

TEST_F(LoadingOverlaysTest, TheOverlayFadesInAndOutAndANewOneStartsFromZero) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->bg);
    overlay->StartLoading(0.5f);
    EXPECT_FLOAT_EQ(overlay->bg->color.a, 0.0f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(overlay->bg->color.a, 1.0f);
    EXPECT_GT(overlay->progress(), 0);

    // The Ref turns false once the overlay is destroyed, whereas the raw pointer would dangle, so
    // the checks after EndLoading go through the Ref.
    engine::Ref<AlphaLoading> first(overlay);
    overlay->EndLoading(0.5f);
    StepSeconds(0.25);
    EXPECT_GT(first->bg->color.a, 0.0f);
    EXPECT_LT(first->bg->color.a, 1.0f);
    first->StartLoading(0.5f);  // does not cancel the pending destruction
    // 0.25 + 0.35 = 0.6 s since EndLoading, past its 0.5 s fade, so the overlay is gone in spite
    // of the restart.
    StepSeconds(0.35);
    EXPECT_FALSE(first);
    AlphaLoading* fresh = AlphaLoading::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->progress(), 0);
    Step();
    EXPECT_EQ(TextOf(fresh->loadingText).back(), '%');
}

// The percentage shows exactly as far as the overlay does, so no "100%" is left over the screen
// beneath once the overlay has faded, nor a "0%" over one that never faded in.
TEST_F(LoadingOverlaysTest, ThePercentageGoesWithItsOverlay) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->bg && overlay->loadingText);
    Step();
    EXPECT_FLOAT_EQ(overlay->loadingText->color.a, 0.0f) << "never faded in";
    overlay->StartLoading(0.5f);
    StepSeconds(0.25);
    EXPECT_GT(overlay->loadingText->color.a, 0.0f);
    EXPECT_FLOAT_EQ(overlay->loadingText->color.a, overlay->bg->color.a);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(overlay->loadingText->color.a, 1.0f);
    engine::Ref<AlphaLoading> ending(overlay);
    overlay->EndLoading(0.5f);
    StepSeconds(0.25);
    // A quarter of a second into a half-second fade the overlay must still exist. The assertion
    // also guards the dereferences below.
    ASSERT_TRUE(ending);
    EXPECT_EQ(TextOf(ending->loadingText), "100%");
    EXPECT_LT(ending->loadingText->color.a, 1.0f);
    EXPECT_FLOAT_EQ(ending->loadingText->color.a, ending->bg->color.a);
    StepSeconds(0.3);
    EXPECT_FALSE(ending) << "the overlay and its text are gone";
}

TEST_F(LoadingOverlaysTest, ASecondOverlayRemovesItself) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    // Instantiating the prefab directly goes around Instance(), which is how a second overlay can
    // come to exist. Within one frame the copy must go and the first must stay registered.
    engine::Ref<engine::GameObject> copy(engine::Instantiate(engine::Resources::LoadPrefab(AlphaLoading::kResource)));
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(AlphaLoading::instance.get(), overlay);
    EXPECT_EQ(engine::FindObjectsOfType<AlphaLoading>().size(), 1u);
}

TEST_F(LoadingOverlaysTest, AnOverlayShownTooLongHidesItself) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    engine::Ref<AlphaLoading> ref(overlay);
    overlay->maxTimeDestroy = 1;
    overlay->StartLoading(0.1f);
    // EndLoading is never called here: the overlay must survive the first second and be gone by
    // 1.6 s through maxTimeDestroy alone.
    StepSeconds(1.0);
    EXPECT_TRUE(ref);
    StepSeconds(0.6);
    EXPECT_FALSE(ref);
}

}  // namespace
