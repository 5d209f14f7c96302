#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <tuple>

#include "engine/Borrowed.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct PointerState {
    PointerEventData data;
    bool overUi = false;
    bool ended = false;  // kept through the frame of its release, so that frame still sees it
    Ref<GameObject> mouseTarget;  // pressed through its collider: hears the mouse hooks
};

// Room for this many fingers at once before the pointer list grows.
constexpr size_t kPointerRoom = 16;

struct State {
    // By finger id, ascending. Every tap comes with a new finger id, so a map would take a node
    // per tap; the list keeps its room from tap to tap.
    std::vector<std::pair<int, PointerState>> pointers;
    Ref<GameObject> selected;
    size_t warmedFor = 0;  // world size of the last warming pick
    State() { pointers.reserve(kPointerRoom); }
};

// The finger's pointer, a fresh one added in id order if it has none.
PointerState& PointerOf(State& s, int fingerId) {
    auto it = std::lower_bound(s.pointers.begin(), s.pointers.end(), fingerId,
                               [](const auto& p, int id) { return p.first < id; });
    if (it == s.pointers.end() || it->first != fingerId) it = s.pointers.emplace(it, fingerId, PointerState{});
    return it->second;
}

State& S() {
    static auto* s = new State();
    return *s;
}

// The first object from `go` up its parents with a live component of interface I.
template <class I>
GameObject* HandlerOf(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (ComponentCast<I>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
    return nullptr;
}

// Calls `fn` on every live component of `go` offering interface I; answers whether any did.
template <class I, class F>
bool Execute(GameObject* go, F fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (ComponentCast<I>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        fn(*ComponentCast<I>(c));
        any = true;
    }
    return any;
}

// The handler up the hierarchy runs the event; answers the object that took it.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, F fn) {
    GameObject* handler = HandlerOf<I>(go);
    if (handler) Execute<I>(handler, fn);
    return handler;
}

void MouseHook(GameObject* go, void (IMouseHandler::*hook)()) {
    Execute<IMouseHandler>(go, [hook](IMouseHandler& h) { (h.*hook)(); });
}

int SortKeyLayer(const GameObject* go, int& order) {
    order = 0;
    if (auto* r = go->GetComponentInParent<Renderer>()) {
        order = r->sortingOrder;
        return SortingLayer::GetLayerValueFromID(r->sortingLayerID);
    }
    return 0;
}

GameObject* PickCollider(Vector2 screen, Vector3* world) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    static std::vector<Collider2D*> spareHits;
    Borrowed<Collider2D*> hitList(spareHits);
    std::vector<Collider2D*>& hits = *hitList;
    Physics2D::OverlapPointAll(w.xy(), hits);
    if (hits.empty()) return nullptr;
    auto key = [](const Collider2D* c) {
        int order = 0;
        int layer = SortKeyLayer(c->gameObject(), order);
        return std::make_tuple(layer, order, -c->transform()->position().z);
    };
    Collider2D* best = hits.front();
    for (Collider2D* c : hits)
        if (key(c) > key(best)) best = c;
    if (world) *world = {w.x, w.y, best->transform()->position().z};
    return best->gameObject();
}

void Press(PointerState& ps, GameObject* hit) {
    PointerEventData& d = ps.data;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    d.pressPosition = d.position;
    d.clickTime = Time::unscaledTime;
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!press) press = HandlerOf<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.rawPointerPress = hit;
    d.pointerDrag = HandlerOf<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void Move(PointerState& ps, bool moved) {
    PointerEventData& d = ps.data;
    GameObject* drag = d.pointerDrag.get();
    if (drag && !d.dragging && moved) {
        bool far = Vector2::Distance(d.position, d.pressPosition) >= EventSystem::dragThreshold;
        if (!d.useDragThreshold || far) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (d.dragging && moved && (drag = d.pointerDrag.get())) {
        // A drag taken by another object (a list under a button) cancels the press.
        if (GameObject* press = d.pointerPress.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }
    if (GameObject* m = ps.mouseTarget.get()) MouseHook(m, &IMouseHandler::OnMouseDrag);
}

void Release(PointerState& ps, GameObject* hit, bool hitViaCollider) {
    PointerEventData& d = ps.data;
    if (GameObject* press = d.pointerPress.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        GameObject* click = HandlerOf<IPointerClickHandler>(hit);
        if (click == press && d.eligibleForClick) {
            d.clickCount = 1;
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    if (GameObject* m = ps.mouseTarget.get()) {
        MouseHook(m, &IMouseHandler::OnMouseUp);
        if (hitViaCollider && hit == m) MouseHook(m, &IMouseHandler::OnMouseUpAsButton);
    }
}

void UpdateHover(PointerState& ps, GameObject* hit) {
    PointerEventData& d = ps.data;
    GameObject* old = d.pointerEnter.get();
    GameObject* now = HandlerOf<IPointerEnterHandler>(hit);
    if (old == now) return;
    if (GameObject* exit = HandlerOf<IPointerExitHandler>(old))
        Execute<IPointerExitHandler>(exit, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    d.pointerEnter = now;
    if (now) Execute<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

}  // namespace

GameObject* EventSystem::Pick(Vector2 screen, bool* viaCollider, Vector3* world) {
    if (viaCollider) *viaCollider = false;
    static std::vector<UiRaycastResult> spareHits;
    Borrowed<UiRaycastResult> hits(spareHits);
    UiSystem::RaycastAll(screen, *hits);
    const std::vector<UiRaycastResult>& ui = *hits;
    if (!ui.empty()) {
        if (world) *world = ui.front().worldPosition;
        return ui.front().gameObject;
    }
    GameObject* go = PickCollider(screen, world);
    if (go && viaCollider) *viaCollider = true;
    return go;
}

void EventSystem::Process() {
    State& s = S();
    if (!enabled) {
        s.pointers.clear();
        return;
    }
    std::erase_if(s.pointers, [](const auto& p) { return p.second.ended; });
    // When the world has changed (a scene set up), a pick nobody hears takes the room the picks
    // of the first taps need, so a song's first tap allocates nothing.
    if (Input::touches().empty() && s.warmedFor != World::Components().size()) {
        s.warmedFor = World::Components().size();
        Pick(Vector2(-1.0e6f, -1.0e6f), nullptr, nullptr);
    }
    for (const Touch& t : Input::touches()) {
        PointerState& ps = PointerOf(s, t.fingerId);
        PointerEventData& d = ps.data;
        d.pointerId = t.fingerId;
        d.position = t.position;
        d.delta = t.deltaPosition;
        bool viaCollider = false;
        Vector3 world;
        GameObject* hit = Pick(t.position, &viaCollider, &world);
        d.pointerCurrentRaycast = hit;
        d.worldPosition = world;
        ps.overUi = hit && !viaCollider;
        switch (t.phase) {
            case TouchPhase::Began:
                UpdateHover(ps, hit);
                Press(ps, hit);
                // A press selects what took it (or nothing), which ends text entry elsewhere.
                if (s.selected.get() != ps.data.pointerPress.get()) s.selected = nullptr;
                if (viaCollider && hit) {
                    ps.mouseTarget = hit;
                    MouseHook(hit, &IMouseHandler::OnMouseDown);
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                UpdateHover(ps, hit);
                Move(ps, t.phase == TouchPhase::Moved);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(ps, hit, viaCollider);
                UpdateHover(ps, nullptr);
                ps.ended = true;
                break;
        }
    }
    // Pointers whose touch is gone (input reset, a source removed) end quietly.
    std::erase_if(s.pointers, [](const auto& p) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == p.first) return false;
        return true;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (auto& [id, ps] : S().pointers)
        if ((pointerId < 0 || id == pointerId) && ps.overUi) return true;
    return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* go) { S().selected = go; }

void EventSystem::Reset() {
    S().pointers.clear();
    S().selected = nullptr;
    enabled = true;
    dragThreshold = 10.0f;
}

void EventSystem::Init() {
    Reset();
    Engine::AddHook(Phase::Input, [] { Process(); });
}

}  // namespace engine
