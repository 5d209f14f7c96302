// What the render phase draws, and in which order: the null renderer's draw list.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Builds small scenes through helpers, runs a frame with Step(), and reads the result back from
// Render::lastFrame() as an ordered list of draw commands. The checks compare object names in that
// order or inspect the fields of one command. SetUp supplies a tagged main camera and a shared 100
// x 100 sprite, so expected positions can be worked out in whole pixels. A scene change shows in
// the list after the next Step(), and commands have to be looked up again then.
class DrawListTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        // Sprites at z 0 and above lie in front of a camera at z -10, and a larger z is farther
        // away: z 2 is 12 units off, z 1 is 11.
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // The size is half the visible height: 2 x 6.4 = 12.8 units over 1280 pixels.
        camera->orthographicSize = 6.4f;  // 100 pixels per unit on the 720 x 1280 screen
        // 100 pixels at 100 pixels per unit make a sprite one unit across, so unscaled it covers
        // 100 x 100 screen pixels.
        square = Sprite::FromTexture(Texture2D::Create(100, 100), 100);
    }

    // The order of calls matters: sprites with equal layer, order and distance are expected in
    // creation order. They share one Sprite, so a test that needs a different one replaces the
    // renderer's pointer instead of editing the sprite.
    SpriteRenderer* AddSprite(const char* name, int order, Vector3 at = {}, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = square;
        sr->sortingOrder = order;
        sr->sortingLayerID = layer;
        return sr;
    }

    // A canvas gives no command of its own name, so tests put images or text under it and look for
    // those.
    Canvas* AddCanvas(const char* name, int order, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        auto* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->renderMode = mode;
        c->sortingOrder = order;
        // A ScreenSpaceCamera canvas is placed among the sprites that camera draws, so it is tied
        // to the fixture's camera; an overlay canvas is left without one.
        if (mode == RenderMode::ScreenSpaceCamera) c->worldCamera = camera;
        return c;
    }

    // Position and size are in canvas units, which equal pixels while the canvas scale factor is
    // 1. Siblings draw in the order they are added here.
    Image* AddImage(const char* name, Transform* parent, Vector2 pos = {}, Vector2 size = {100, 100}) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go->AddComponent<Image>();
    }

    // Keeps draw order while filtering, so the result can be compared with an exact sequence.
    std::vector<std::string> Names(DrawKind kind) const {
        std::vector<std::string> out;
        for (const DrawCommand& c : Render::lastFrame())
            if (c.kind == kind) out.push_back(c.objectName);
        return out;
    }
    // Mixes sprites, images and text in one sequence, which lets a test check how the world and
    // the UI interleave. Clears are dropped because they stand for no scene object to list.
    std::vector<std::string> AllNames() const {
        std::vector<std::string> out;
        for (const DrawCommand& c : Render::lastFrame())
            if (c.kind != DrawKind::Clear) out.push_back(c.objectName);
        return out;
    }
    // Returns the first command with that name, or null when nothing was drawn for it. The pointer
    // leads into the frame's own list, so don't hold it across a Step().
    const DrawCommand* Find(const std::string& name) const {
        for (const DrawCommand& c : Render::lastFrame())
            if (c.objectName == name) return &c;
        return nullptr;
    }

    Camera* camera = nullptr;
    std::shared_ptr<Sprite> square;
};

TEST_F(DrawListTest, SpritesDrawByLayerThenOrderThenDistance) {
    // The new layer sorts after layer 0, which the other sprites use.
    int front = SortingLayer::Add("Front");
    // The layer outranks the order: even at -100 this sprite comes last, after "High" at 5.
    AddSprite("FrontLayer", -100, {}, front);
    AddSprite("High", 5);
    AddSprite("LowFar", 1, {0, 0, 2});
    AddSprite("LowNear", 1, {0, 0, 1});
    // Ties with LowNear on layer, order and distance, so creation order decides between them.
    AddSprite("LowNearLater", 1, {0, 0, 1});
    AddSprite("Negative", -3);
    Step();
    EXPECT_EQ(Names(DrawKind::Sprite),
              (std::vector<std::string>{"Negative", "LowFar", "LowNear", "LowNearLater", "High", "FrontLayer"}));
    // front() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(Render::lastFrame().empty());
    EXPECT_EQ(Render::lastFrame().front().kind, DrawKind::Clear);
    EXPECT_EQ(Render::lastFrame().front().color, camera->backgroundColor);
}

// Screen rectangles start at their bottom-left corner and y grows upwards, so a sprite at y -2
// lands below the screen centre.
TEST_F(DrawListTest, ASpriteLandsWhereTheCameraShowsIt) {
    SpriteRenderer* sr = AddSprite("S", 0, {1, -2, 0});
    sr->transform()->SetLocalScale({2, 1, 1});
    sr->color = Color(0.2f, 0.4f, 0.6f, 0.8f);
    sr->flipX = true;
    Step();
    const DrawCommand* c = Find("S");
    ASSERT_NE(c, nullptr);
    // 100 pixels per unit; the screen centre (360, 640) is the world origin.
    EXPECT_FLOAT_EQ(c->screenRect.x, 360 + 100 - 100);
    // The centre is 640 - 2 x 100 = 440, and half the 100 pixel height below it gives 390.
    EXPECT_FLOAT_EQ(c->screenRect.y, 640 - 200 - 50);
    // The x scale of 2 doubles 100 pixels to 200. Flipping is carried as a flag and leaves the
    // width positive.
    EXPECT_FLOAT_EQ(c->screenRect.width, 200);
    EXPECT_FLOAT_EQ(c->screenRect.height, 100);
    EXPECT_EQ(c->color, sr->color);
    EXPECT_TRUE(c->flipX);
    EXPECT_EQ(c->texture, square->texture);
}

TEST_F(DrawListTest, MaterialsTintAndAreCopiedWhenARendererTakesItsOwn) {
    auto shared = std::make_shared<Material>("Road");
    shared->SetColor(Color(1, 0.5f, 1, 1));
    SpriteRenderer* a = AddSprite("A", 0);
    SpriteRenderer* b = AddSprite("B", 0);
    a->sharedMaterial = b->sharedMaterial = shared;
    a->color = Color(1, 1, 0.5f, 1);
    // Calling material() gives B a private copy and points its sharedMaterial at it, so the red
    // reaches neither the shared material nor A.
    b->material()->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color(1, 0.5f, 1, 1)) << "B changed its own copy";
    EXPECT_EQ(b->material(), b->sharedMaterial.get());
    Step();
    // Renderer and material colours multiply per channel: (1, 1, 0.5) x (1, 0.5, 1) = (1, 0.5,
    // 0.5).
    EXPECT_EQ(Find("A")->color, Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(Find("B")->color, Color::red());
}

TEST_F(DrawListTest, HiddenThingsAreNotDrawn) {
    AddSprite("Inactive", 0)->gameObject()->SetActive(false);
    AddSprite("Disabled", 0)->SetEnabled(false);
    AddSprite("NoSprite", 0)->sprite = nullptr;
    SpriteRenderer* culled = AddSprite("Culled", 0);
    culled->gameObject()->layer = 5;
    // Clears bit 5 and leaves the other bits set, so the camera skips layer 5 and still draws
    // "Shown" on its default layer.
    camera->cullingMask = ~(1 << 5);
    AddSprite("Shown", 0);
    Step();
    EXPECT_EQ(Names(DrawKind::Sprite), std::vector<std::string>{"Shown"});
}

// Within a canvas the hierarchy is walked depth first: a parent, then its children, then its next
// sibling.
TEST_F(DrawListTest, OverlayCanvasesDrawOverTheWorldByOrderAndCameraCanvasesSortWithSprites) {
    AddSprite("Sprite0", 0);
    AddSprite("Sprite10", 10);
    // Order 5 puts this canvas between the sprites at 0 and 10.
    Canvas* back = AddCanvas("Back", 5, RenderMode::ScreenSpaceCamera);
    AddImage("BackImage", back->transform());
    Canvas* top = AddCanvas("Top", 20);
    AddImage("TopImage", top->transform());
    // Being an overlay outweighs the number: at -5 it still draws after the sprite at 10. It is
    // created after "Top" yet draws before it, because overlays compare by order with each other.
    Canvas* under = AddCanvas("Under", -5);
    Image* parent = AddImage("UnderParent", under->transform());
    AddImage("UnderChild", parent->transform());
    AddImage("UnderSibling", under->transform());
    Step();
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"Sprite0", "BackImage", "Sprite10", "UnderParent", "UnderChild",
                                                    "UnderSibling", "TopImage"}));
}

TEST_F(DrawListTest, NestedCanvasWithOverrideSortingDrawsApart) {
    Canvas* a = AddCanvas("A", 0);
    Image* popupRoot = AddImage("PopupRoot", a->transform());
    auto* nested = popupRoot->gameObject()->AddComponent<Canvas>();
    // Takes the popup out of A's batch, including the image on the same object. It then sorts as a
    // canvas of order 50, after B at 10, while "AfterPopup" stays with A.
    nested->overrideSorting = true;
    nested->sortingOrder = 50;
    AddImage("AfterPopup", a->transform());
    Canvas* b = AddCanvas("B", 10);
    AddImage("BImage", b->transform());
    Step();
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"AfterPopup", "BImage", "PopupRoot"}));
}

TEST_F(DrawListTest, EachFrameDrawsTheSceneAsItIsThoughTheListsAreKeptBetweenFrames) {
    // More sprites than a short run of the sort, with ties: equal keys keep creation order.
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("S" + std::to_string(i));
    // (i * 7) % 3 cycles 0, 1, 2, so neighbours in creation order have different keys and each key
    // is shared by many sprites.
    for (int i = 0; i < 40; ++i) AddSprite(names[static_cast<size_t>(i)].c_str(), (i * 7) % 3);
    std::vector<std::string> expected;
    // Builds the stable result by hand: S0, S3, S6 and so on for order 0, then S1, S4 for order 1,
    // then S2, S5.
    for (int order = 0; order < 3; ++order)
        for (int i = 0; i < 40; ++i)
            if ((i * 7) % 3 == order) expected.push_back(names[static_cast<size_t>(i)]);
    Canvas* a = AddCanvas("A", 1);
    AddImage("A1", a->transform());
    AddImage("A2", a->transform());
    Canvas* b = AddCanvas("B", 2);
    AddImage("B1", b->transform());
    Step();
    // The canvases are overlays, so their images follow the whole sprite sequence, which stays the
    // same across the three frames.
    auto withUi = [&](std::vector<std::string> ui) {
        std::vector<std::string> all = expected;
        all.insert(all.end(), ui.begin(), ui.end());
        return all;
    };
    EXPECT_EQ(AllNames(), withUi({"A1", "A2", "B1"}));

    Destroy(a->gameObject());
    Step();
    EXPECT_EQ(AllNames(), withUi({"B1"})) << "a gone canvas leaves no batch behind";

    // Has three images where the destroyed canvas had two, so the kept lists must grow as well as
    // shrink.
    Canvas* c = AddCanvas("C", 0);
    AddImage("C1", c->transform());
    AddImage("C2", c->transform());
    AddImage("C3", c->transform());
    // Leaves B alive with nothing to draw, a different case from a destroyed canvas.
    b->transform()->GetChild(0)->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(AllNames(), withUi({"C1", "C2", "C3"}));
}

TEST_F(DrawListTest, ImagesCarryFillGroupAlphaAspectAndClip) {
    Canvas* c = AddCanvas("C", 0);
    Image* group = AddImage("Group", c->transform(), {0, 0}, {400, 400});
    // The group's alpha reaches its children: Bar's own 0.8 becomes 0.8 x 0.5 = 0.4.
    group->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The mask clips children to the group's rectangle, 400 wide and centred at x 360, so the clip
    // starts at 160.
    group->gameObject()->AddComponent<RectMask2D>();
    Image* bar = AddImage("Bar", group->transform(), {0, 0}, {200, 100});
    bar->color = Color(1, 0, 0, 0.8f);
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    Image* pic = AddImage("Pic", group->transform(), {0, 0}, {200, 100});
    pic->sprite = Sprite::FromTexture(Texture2D::Create(50, 100));  // 1:2, in a 2:1 rectangle
    // The height of 100 is the tighter limit, so a 1:2 picture becomes 50 x 100 instead of filling
    // the 200 width.
    pic->preserveAspect = true;
    Step();
    const DrawCommand* b = Find("Bar");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->filled);
    EXPECT_FLOAT_EQ(b->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(b->color.a, 0.4f) << "the group's alpha multiplies";
    ASSERT_TRUE(b->clip.has_value());
    EXPECT_FLOAT_EQ(b->clip->x, 360 - 200);
    EXPECT_FLOAT_EQ(b->clip->width, 400);
    const DrawCommand* p = Find("Pic");
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->screenRect.width, 50);
    EXPECT_FLOAT_EQ(p->screenRect.height, 100);
    EXPECT_FLOAT_EQ(p->screenRect.x, 360 - 25) << "centred by the pivot";
}

TEST_F(DrawListTest, TextKeepsItsMarkupAndScalesWithTheCanvas) {
    Canvas* c = AddCanvas("C", 0);
    // Scales layout and font alike: a width of 300 becomes 600 pixels and font size 20 becomes 40.
    c->scaleFactor = 2;
    auto* go = GameObject::Create("Label", c->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({300, 50});
    auto* t = go->AddComponent<Text>();
    t->text = "Score <color=#FF0000>100</color>";
    t->fontSize = 20;
    t->color = Color::green();
    Step();
    const DrawCommand* d = Find("Label");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, DrawKind::Text);
    // The command carries the raw markup, so whoever draws it has to interpret the tags;
    // plainText() strips them.
    EXPECT_EQ(d->text, t->text);
    EXPECT_FLOAT_EQ(d->fontSize, 40);
    EXPECT_FLOAT_EQ(d->screenRect.width, 600);
    EXPECT_EQ(d->color, Color::green());
    EXPECT_EQ(t->plainText(), "Score 100");
}

TEST_F(DrawListTest, ManyCanvasesDrawByOrderThenCreationFrameAfterFrame) {
    std::vector<std::string> names, expected;
    for (int i = 0; i < 24; ++i) names.push_back("I" + std::to_string(i));
    // (i * 7) % 5 runs 0, 2, 4, 1, 3, so creation order is never already sorted. The canvases
    // share the name "C", and each is recognised by its single image.
    for (int i = 0; i < 24; ++i) AddImage(names[static_cast<size_t>(i)].c_str(), AddCanvas("C", (i * 7) % 5)->transform());
    for (int order = 0; order < 5; ++order)
        for (int i = 0; i < 24; ++i)
            if ((i * 7) % 5 == order) expected.push_back(names[static_cast<size_t>(i)]);
    // Nothing changes between these frames, so a sort that disturbed ties in a kept list would
    // show up in a later pass.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(AllNames(), expected) << "frame " << frame;
    }
}

TEST_F(DrawListTest, NamesAndTextsAreThisFramesWhenTheirStorageIsHandedOn) {
    // Long strings keep storage of their own, which the next frame's commands take over.
    SpriteRenderer* sr = AddSprite("A sprite with a rather long name", 0);
    Canvas* c = AddCanvas("C", 0);
    auto* go = GameObject::Create("A label with a rather long name", c->transform());
    go->AddComponent<RectTransform>()->SetSizeDelta({300, 50});
    auto* t = go->AddComponent<Text>();
    t->text = "A long line of text in the label";
    Step();
    // The new strings are shorter than the old, so anything left over from the previous frame
    // would be visible in the comparison.
    sr->gameObject()->name = "Short";
    go->name = "Label";
    t->text = "Hi";
    Step();
    EXPECT_EQ(AllNames(), (std::vector<std::string>{"Short", "Label"}));
    const DrawCommand* d = Find("Label");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text, "Hi");
    EXPECT_EQ(Find("Short")->text, "") << "a picture carries no text";
}

TEST_F(DrawListTest, ParticlesDrawWhilePlayingAndStopWhenTheirLivesEnd) {
    ParticleSystem* ps = nullptr;
    {
        ConstructionScope building;  // as scenes are built: the fields are set before it wakes
        // The component is configured inside the scope, which must close before the first Step()
        // so that the system wakes with these values.
        ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->burstCount = 5;
        ps->duration = 0.05f;
        ps->startLifetime = 0.1f;
        ps->startColor = Color::red();
    }
    Step();
    EXPECT_TRUE(Names(DrawKind::Particle).empty());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Step();
    // Each live particle is a command of its own, carrying the system's object name, so a burst of
    // 5 gives 5 entries.
    EXPECT_EQ(Names(DrawKind::Particle).size(), 5u);
    EXPECT_FLOAT_EQ(Find("Sparks")->color.r, 1.0f);
    // Outlasts the 0.05 duration plus the 0.1 lifetime, so even a particle born at the very end is
    // gone.
    StepSeconds(0.2);
    EXPECT_TRUE(Names(DrawKind::Particle).empty());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

// The camera shows x in [-3.6, 3.6] and y in [-6.4, 6.4]; the square is one unit across.
TEST_F(DrawListTest, SpritesBeyondTheCameraMakeNoCommand) {
    struct Case {
        const char* name;
        Vector3 at;
        float scale;
        float turn;  // degrees about z
        bool drawn;
    };
    // Each row sets the sprite's nearest edge against the view. At x 4.05 the left edge is 3.55,
    // inside 3.6; at 4.2 it is 3.7, outside. Turned 45 degrees, the half-diagonal of 0.707 reaches
    // back to 3.49. At scale 4 the half-width is 2, so a centre at 5 reaches 3.
    const Case cases[] = {
        {"Centre", {0, 0, 0}, 1, 0, true},
        {"OverTheRightEdge", {4.05f, 0, 0}, 1, 0, true},
        {"TenPixelsBeyondTheRight", {4.2f, 0, 0}, 1, 0, false},
        {"TurnedSoACornerReachesIn", {4.2f, 0, 0}, 1, 45, true},
        {"TenPixelsBelow", {0, -7.0f, 0}, 1, 0, false},
        {"FarAbove", {0, 20, 0}, 1, 0, false},
        {"FarLeft", {-30, 3, 0}, 1, 0, false},
        {"CentreBeyondButLargeEnough", {5, 0, 0}, 4, 0, true},
        {"CornerOverlap", {-4.0f, 6.8f, 0}, 1, 0, true},
    };
    for (const Case& c : cases) {
        SpriteRenderer* sr = AddSprite(c.name, 0, c.at);
        sr->transform()->SetLocalScale({c.scale, c.scale, 1});
        sr->transform()->SetLocalEulerAngles({0, 0, c.turn});
    }
    Step();
    const std::vector<std::string> drawn = Names(DrawKind::Sprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting instead of searching also catches a sprite drawn twice. Names must be unique
        // among the cases for this to work.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.name), c.drawn ? 1 : 0);
    }
}

TEST_F(DrawListTest, ACulledSpriteReturnsWhenItsParentOrTheCameraMoves) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({-20, 0, 0});
    SpriteRenderer* child = AddSprite("Child", 0, {-20, 0, 0});
    // The child keeps its world position when parented, which makes its local offset zero; moving
    // the holder to the origin then brings it to the centre.
    child->transform()->SetParent(holder->transform());
    AddSprite("FarRight", 0, {30, 0, 0});
    Step();
    EXPECT_TRUE(Names(DrawKind::Sprite).empty());

    // Only the parent moves, so the child's visibility has to be worked out from its world
    // position, not from a change to its own transform.
    holder->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Names(DrawKind::Sprite), std::vector<std::string>{"Child"});

    // The view now spans x 26.4 to 33.6, which takes in the sprite at 30 and leaves out the child
    // at 0.
    camera->transform()->SetPosition({30, 0, -10});
    Step();
    EXPECT_EQ(Names(DrawKind::Sprite), std::vector<std::string>{"FarRight"});
    for (const DrawCommand& cmd : Render::lastFrame()) {
        if (cmd.kind != DrawKind::Sprite) continue;
        EXPECT_NEAR(cmd.screenRect.center().x, 360, 0.01f) << "drawn where the moved camera puts it";
    }
}

}  // namespace
