// Pointer events: what a touch hits (frontmost interface first, then 2D colliders), clicks,
// drags, and what blocks or passes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using K = RawInputEvent::Kind;

namespace {

// Writes every event it hears into a shared log.
class Recorder : public ComponentOf<Recorder>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IMouseHandler {
public:
    // Shared by the recorders of one test, so that events of different objects appear in the order
    // they were sent. A recorder without a log stays silent.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) {
        if (log) log->push_back(name() + ":" + what);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
    void OnMouseDown() override { Note("mousedown"); }
    void OnMouseUp() override { Note("mouseup"); }
    void OnMouseUpAsButton() override { Note("mouseupasbutton"); }
};

class PointerEventTest : public testing_support::UiTest {
protected:
    // Adds the recorder to the component's own game object, so log entries carry that object's
    // name.
    Recorder* Listen(Component* c) {
        auto* r = c->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    std::vector<std::string> log;
};

TEST_F(PointerEventTest, TheFrontmostTargetTakesTheTapAndTheClick) {
    Image* back = Box("Back", {360, 640}, {400, 400});
    // Created after Back under the same canvas, and so drawn over it. It covers y 590..690, while
    // Back reaches from 440 to 840, which leaves y 800 to Back alone.
    Image* front = Box("Front", {360, 640});
    Listen(back);
    Listen(front);
    Tap({360, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
    log.clear();
    Tap({360, 800});  // only the back one is there
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(PointerEventTest, NonTargetsAndNonBlockingGroupsLetTheTapThrough) {
    Image* back = Box("Back", {360, 640}, {400, 400});
    Listen(back);
    Image* decoration = Box("Decoration", {360, 640});
    // Both boxes in front of Back have recorders as well, so one that wrongly took the tap would
    // show up in the log. This one opts out by its own flag, the next through its group.
    decoration->raycastTarget = false;
    Listen(decoration);
    Image* ghost = Box("Ghost", {360, 640});
    ghost->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Listen(ghost);
    Tap({360, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(PointerEventTest, ReleasingElsewhereIsNoClick) {
    Listen(Box("A", {200, 200}));
    Listen(Box("B", {500, 200}));
    Touch(K::PointerDown, {200, 200});
    Step();
    // The release is over B, yet A hears it because A took the press. No click follows, and B
    // hears nothing.
    Touch(K::PointerUp, {500, 200});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
}

TEST_F(PointerEventTest, DraggingPastTheThresholdBeginsADrag) {
    Listen(Box("A", {360, 640}, {600, 600}));
    Touch(K::PointerDown, {300, 600});
    Step();
    Touch(K::PointerMove, {305, 600});  // under the 10-pixel threshold
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down"}));
    // Now 30 pixels from the press and past the threshold. The same frame brings the begin of the
    // drag and its first drag event.
    Touch(K::PointerMove, {330, 600});
    Step();
    Touch(K::PointerUp, {330, 600});
    Step();
    // The drag stays on the object that was pressed, so the release still clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:begindrag", "A:drag", "A:up", "A:click", "A:enddrag"}));
}

TEST_F(PointerEventTest, AButtonClicksOnATapOnlyWhileInteractable) {
    Image* img = Box("Play", {360, 300});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({360, 300});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Tap({360, 300});
    EXPECT_EQ(clicks, 1);
    // The button's own flag is restored first, so the last tap is refused on account of the group
    // alone.
    button->interactable = true;
    img->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap({360, 300});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables its buttons";
}

TEST_F(PointerEventTest, APressTintsTheButtonUntilTheRelease) {
    Image* img = Box("Play", {360, 300});
    auto* button = img->gameObject()->AddComponent<Button>();
    // Without a fade the tint changes at once. With one, a single frame after the press could show
    // a colour between the two.
    button->colors.fadeDuration = 0;
    Touch(K::PointerDown, {360, 300});
    Step();
    EXPECT_EQ(img->tint, button->colors.pressedColor);
    Touch(K::PointerUp, {360, 300});
    Step();
    EXPECT_EQ(img->tint, button->colors.normalColor);
}

TEST_F(PointerEventTest, IsPointerOverGameObjectSeesTheInterfaceOnly) {
    Box("Panel", {360, 300});
    Touch(K::PointerDown, {360, 300}, 0);
    // Both fingers go down in the same frame. The panel covers y 250..350, so finger 0 is on it
    // and finger 1 at y 1000 is over nothing.
    Touch(K::PointerDown, {360, 1000}, 1);
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(1));
    // Asked without a finger, the answer is true here although finger 1 is off the panel.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(PointerEventTest, CollidersTakeWhatTheInterfaceLeavesAndHearTheMouseHooks) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    // The orthographic size is half the view's height: 2 * 6.4 = 12.8 units over 1280 pixels.
    camGo->AddComponent<Camera>()->orthographicSize = 6.4f;  // 100 pixels per unit, origin at (360, 640)
    // 100 texels at 100 per unit make a sprite one unit wide, which is 100 pixels on this screen:
    // x 310..410, y 590..690.
    auto sprite = Sprite::FromTexture(Texture2D::Create(100, 100), 100);
    auto make = [&](const char* name, int order) {
        auto* go = GameObject::Create(name);
        go->AddComponent<SpriteRenderer>()->sprite = sprite;
        go->GetComponent<SpriteRenderer>()->sortingOrder = order;
        go->AddComponent<BoxCollider2D>();
        return Listen(go->transform());
    };
    // Both sprites lie at the origin, so it is the sorting order that separates them: 3 takes the
    // tap and 1 hears nothing.
    make("Top", 3);
    make("Under", 1);
    // Covers x 340..380 and y 620..660, the middle of the sprites, which leaves their rims free
    // for a tap at (390, 670).
    Image* cover = Box("Cover", {360, 640}, {40, 40});
    Listen(cover);

    Tap({390, 670});  // on the sprites, beside the small interface box
    EXPECT_EQ(log, (std::vector<std::string>{"Top:down", "Top:mousedown", "Top:up", "Top:click", "Top:mouseup",
                                             "Top:mouseupasbutton"}));
    log.clear();
    // The interface box gets pointer events without the mouse hooks, and the colliders under it
    // hear nothing.
    Tap({360, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"Cover:down", "Cover:up", "Cover:click"})) << "the interface is in front";
    log.clear();
    Touch(K::PointerDown, {390, 670});
    Step();
    // Released far from both sprites: Top still hears up and mouseup as the pressed object, but
    // neither the click nor mouseupasbutton.
    Touch(K::PointerUp, {600, 1000});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Top:down", "Top:mousedown", "Top:up", "Top:mouseup"}));
}

}  // namespace
