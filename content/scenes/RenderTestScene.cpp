/*
 * Builds a drawing test scene wholly in code, with its textures painted at run time. One half
 * places a camera, tinted sprites and a particle burst in the world; the other lays out interface
 * widgets on a canvas, and the two pass nothing to each other. Input is covered too: sprites flash
 * through their colliders, and the button reaches its counter through an operation looked up by
 * name.
 */
#include "content/scenes/RenderTestScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using namespace engine;

// Shows how many times the button was pressed.
class TapCounter : public ComponentOf<TapCounter> {
public:
    ENGINE_OPERATIONS;
    Ref<Text> label;
    int count = 0;
    // The count goes up even when the label is gone; the text is rebuilt whole from the count, so
    // it can't drift from it.
    void Count() {
        ++count;
        if (Text* t = label.get()) t->text = "Taps: <color=#FFD200>" + std::to_string(count) + "</color>";
    }
};

// The button's persistent listener finds the method by the string "Count", so this entry and the
// AddPersistent call in BuildInterface must be renamed together. The table is built once, on the
// first call, and extends the base class's operations.
const OperationTable* TapCounter::Operations() const {
    static const OperationTable table(Super::Operations(), {Op("Count", &TapCounter::Count)});
    return &table;
}

// A sprite that turns white while pressed through its collider.
class PressFlash : public ComponentOf<PressFlash>, public IMouseHandler {
public:
    Color restColor = Color::white();
    // The colour is taken at the press rather than once at the start, so a tint changed between
    // presses is the one that OnMouseUp brings back.
    void OnMouseDown() override {
        if (auto* sr = GetComponent<SpriteRenderer>()) {
            restColor = sr->color;
            sr->color = Color::white();
        }
    }
    void OnMouseUp() override {
        if (auto* sr = GetComponent<SpriteRenderer>()) sr->color = restColor;
    }
};

// 64 pixels at 64 pixels per unit make a sprite one world unit wide, the same as the circle.
std::shared_ptr<Sprite> SquareSprite() {
    auto t = Texture2D::Create(64, 64, Color::white());
    t->name = "square";
    auto s = Sprite::FromTexture(t, 64);
    s->name = "square";
    return s;
}

std::shared_ptr<Sprite> CircleSprite() {
    auto t = Texture2D::Create(64, 64, Color::clear());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixel indices run from 0 to 63, so the middle lies at 31.5. Pixel (0, 31) is about
            // 31.504 away and gets alpha 0.496, its neighbour (1, 31) is clamped to 1, and the
            // corner (0, 0), about 44.5 away, to 0.
            float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
            float a = Mathf::Clamp01(32.0f - d);  // soft edge of one pixel
            t->SetPixel(x, y, Color(1, 1, 1, a));
        }
    t->name = "circle";
    auto s = Sprite::FromTexture(t, 64);
    s->name = "circle";
    return s;
}

// Red and Green share one square sprite; the tint belongs to the renderer, so flashing one leaves
// the other alone. PressFlash needs the renderer and the collider on this same object.
void AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 at, Color color, int order) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->color = color;
    sr->sortingOrder = order;
    go->AddComponent<BoxCollider2D>();
    go->AddComponent<PressFlash>();
}

// Both anchors sit on one point, so the size delta is the full size of the rect and the position
// is an offset from that point of the parent.
RectTransform* AddRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* AddText(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
              const std::string& text, int fontSize) {
    auto* t = AddRect(name, parent, anchor, position, size)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    // Text lets pointer hits through, so a tap on the button's label lands on the button's image
    // behind it.
    t->raycastTarget = false;
    return t;
}

void BuildWorld() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // Half the height of the view: 12.8 world units are visible from top to bottom.
    cam->orthographicSize = 6.4f;
    cam->backgroundColor = Color(0.08f, 0.09f, 0.16f);

    auto square = SquareSprite();
    // Neighbours overlap: Red ends at x -0.7 and Green begins at -0.9. Green has the highest
    // order, so it covers Blue even though Blue is created later, which shows that sorting order
    // decides and not creation order.
    AddSprite("Red", square, {-1.2f, 1.0f, 0}, Color(0.9f, 0.2f, 0.2f), 0);
    AddSprite("Green", square, {-0.4f, 0.4f, 0}, Color(0.2f, 0.8f, 0.3f), 2);
    AddSprite("Blue", CircleSprite(), {0.4f, 1.0f, 0}, Color(0.25f, 0.45f, 1.0f), 1);

    auto* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({1.5f, -0.5f, 0});
    // Looping repeats the burst of 16 with each 0.8 s cycle, and order 5 keeps the sparks over the
    // sprites.
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->duration = 0.8f;
    ps->burstCount = 16;
    ps->startColor = MinMaxColor(Color(1, 0.8f, 0.2f), Color(1, 0.4f, 0.1f));
    ps->sortingOrder = 5;
}

void BuildInterface() {
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<Canvas>();
    Transform* root = canvasGo->transform();

    auto* panel = AddRect("Panel", root, {0.5f, 1}, {0, -110}, {640, 180})->gameObject()->AddComponent<Image>();
    panel->color = Color(1, 1, 1, 0.12f);
    AddText("Title", panel->transform(), {0.5f, 0.5f}, {0, 30}, {600, 60},
            "<color=#FFCC00>Render</color> test", 44);
    AddText("Hint", panel->transform(), {0.5f, 0.5f}, {0, -35}, {600, 40}, "Tap the button or a sprite", 24)->color =
        Color(0.8f, 0.85f, 1.0f);

    auto* radial = AddRect("Radial", root, {0, 0}, {140, 420}, {160, 160})->gameObject()->AddComponent<Image>();
    radial->type = Image::Type::Filled;
    radial->fillMethod = FillMethod::Radial360;
    // 0.65 of a full turn is a sweep of 234 degrees.
    radial->fillAmount = 0.65f;
    radial->color = Color(0.3f, 0.9f, 0.8f);

    auto* track = AddRect("Bar", root, {0.5f, 0}, {60, 420}, {360, 40})->gameObject()->AddComponent<Image>();
    track->color = Color(1, 1, 1, 0.2f);
    auto* fillRect = AddRect("Fill", track->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretching replaces the zero size given above with the track's own, so the fill is measured
    // against the track: 0.4 of 360 is 144 wide.
    fillRect->Stretch();
    auto* fill = fillRect->gameObject()->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0.4f;
    fill->color = Color(1.0f, 0.55f, 0.2f);

    auto* buttonRect = AddRect("Button", root, {0.5f, 0}, {0, 200}, {320, 110});
    auto* buttonImage = buttonRect->gameObject()->AddComponent<Image>();
    buttonImage->color = Color(0.25f, 0.5f, 0.95f);
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    // This plain caption stands until the first tap, when TapCounter writes its own with the
    // number in yellow; the wording before the number has to match in both places.
    Text* label = AddText("Label", buttonRect, {0.5f, 0.5f}, {0, 0}, {300, 90}, "Taps: 0", 36);
    auto* counter = buttonRect->gameObject()->AddComponent<TapCounter>();
    counter->label = label;
    button->onClick.AddPersistent(counter, "Count");
}

}  // namespace

void RegisterRenderTestScene() {
    SceneManager::RegisterScene("RenderTest", [] {
        BuildWorld();
        BuildInterface();
    });
}

}  // namespace content
