#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/Borrowed.h"
#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/StableSort.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool OwnsBatch(const Canvas* c) { return c->sortingCanvas() == c; }

// `own` is scratch for each object's graphics, kept by the caller.
void Collect(GameObject* go, const Canvas* batchCanvas, std::vector<Graphic*>& out, std::vector<Graphic*>& own) {
    if (!go->activeInHierarchy()) return;
    go->GetComponents(own);
    for (Graphic* g : own)
        if (g->enabled()) out.push_back(g);
    for (Transform* child : go->transform()->children()) {
        GameObject* c = child->gameObject();
        Canvas* nested = c->GetComponent<Canvas>();
        if (nested && nested->enabled() && nested != batchCanvas && OwnsBatch(nested)) continue;
        Collect(c, batchCanvas, out, own);
    }
}

Vector2 ToScreen(const Camera* cam, Vector3 world) { return RectTransformUtility::WorldToScreenPoint(cam, world); }

std::optional<Rect> ScreenBox(const RectTransform* rt, const Camera* cam) {
    Vector3 w[4];
    rt->GetWorldCorners(w);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : w) {
        Vector2 s = ToScreen(cam, p);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The clip of the masks above a graphic (not its own), if any.
std::optional<Rect> ClipOf(const Graphic* g, const Camera* cam) {
    std::optional<Rect> clip;
    for (const RectTransform* rt : g->chain().masks()) {
        Rect box = *ScreenBox(rt, cam);
        clip = clip ? Intersect(*clip, box) : box;
    }
    return clip;
}

bool HiddenMaskGraphic(const Graphic* g) {
    const Mask* m = g->chain().ownMask();
    return m && !m->showMaskGraphic;
}

// Graphics lists with room for every graphic of the world, shared by every caller's batches:
// a canvas that comes on takes one, a canvas gone idle gives its own back. Enough are made when
// the world gains canvases that the batches of two callers (drawing and pointing) never run out.
class GraphicLists {
public:
    void TopUp(size_t canvases, size_t graphics) {
        if (canvases == madeFor_ && graphics == roomFor_) return;
        madeFor_ = canvases;
        roomFor_ = graphics;
        spare_.reserve(2 * canvases);
        while (made_ < 2 * canvases) Give(Made(graphics));
        for (std::vector<Graphic*>& l : spare_) l.reserve(graphics);
    }
    std::vector<Graphic*> Take(size_t graphics) {
        if (spare_.empty()) return Made(graphics);
        std::vector<Graphic*> l = std::move(spare_.back());
        spare_.pop_back();
        l.reserve(graphics);
        return l;
    }
    void Give(std::vector<Graphic*>&& l) { spare_.push_back(std::move(l)); }

private:
    std::vector<Graphic*> Made(size_t graphics) {
        ++made_;
        std::vector<Graphic*> l;
        l.reserve(graphics);
        return l;
    }
    std::vector<std::vector<Graphic*>> spare_;
    size_t made_ = 0, madeFor_ = 0, roomFor_ = 0;
};

GraphicLists& SpareGraphicLists() {
    static auto* lists = new GraphicLists();
    return *lists;
}

}  // namespace

std::vector<CanvasBatch> UiSystem::Batches() {
    std::vector<CanvasBatch> out;
    Batches(out);
    return out;
}

void UiSystem::Batches(std::vector<CanvasBatch>& out) {
    static std::vector<Canvas*> spareCanvases;
    static std::vector<Graphic*> spareOwn;
    static std::vector<CanvasBatch> spareSorted;
    Borrowed<Canvas*> canvases(spareCanvases);
    Borrowed<Graphic*> own(spareOwn);
    // Room for every canvas and graphic of the world, active or not, taken when the world gains
    // them (at set-up): pop-ups that come on later in a song find their room already there.
    const size_t allCanvases = ComponentIndex::Of<Canvas>().size();
    const size_t allGraphics = ComponentIndex::Of<Graphic>().size();
    canvases->reserve(allCanvases);
    out.reserve(allCanvases);
    GraphicLists& lists = SpareGraphicLists();
    lists.TopUp(allCanvases, allGraphics);
    FindObjectsOfType(*canvases);
    size_t used = 0;
    for (Canvas* c : *canvases) {
        if (!c->isActiveAndEnabled() || !OwnsBatch(c) || !c->rectTransform()) continue;
        // Each canvas refills the batch it had last frame, so its graphics list keeps its room.
        const auto at = out.begin() + static_cast<std::ptrdiff_t>(used);
        auto mine = std::find_if(at, out.end(), [c](const CanvasBatch& b) { return b.canvas == c; });
        if (mine == out.end() && used == out.size()) {
            out.emplace_back().graphics = lists.Take(allGraphics);
            mine = out.end() - 1;
        } else if (mine == out.end()) {
            mine = at;
        }
        if (mine != out.begin() + static_cast<std::ptrdiff_t>(used)) std::swap(*mine, out[used]);
        CanvasBatch& b = out[used++];
        std::vector<Graphic*> graphics = std::move(b.graphics);
        b = CanvasBatch{};
        b.graphics = std::move(graphics);
        b.graphics.clear();
        b.canvas = c;
        b.root = c->rootCanvas();
        b.camera = c->eventCamera();
        b.overlay = b.camera == nullptr;
        b.sortingLayer = SortingLayer::GetLayerValueFromID(c->sortingLayerID);
        b.sortingOrder = c->sortingOrder;
        b.depth = c->transform()->position().z;
        Collect(c->gameObject(), c, b.graphics, *own);
    }
    // Canvases gone idle hand their lists back for the next to come on.
    for (size_t i = used; i < out.size(); ++i) lists.Give(std::move(out[i].graphics));
    out.resize(used);
    // Sorted by index, then put in place by swaps: moving batches would hand their graphics
    // lists' room from one to another and drop some, so the next frame would allocate again.
    static std::vector<size_t> spareOrder, spareOrderScratch;
    Borrowed<size_t> order(spareOrder), orderScratch(spareOrderScratch);
    order->reserve(allCanvases);
    orderScratch->reserve(allCanvases);
    order->resize(used);
    for (size_t i = 0; i < used; ++i) (*order)[i] = i;
    StableSort(*order, *orderScratch, [&out](size_t a, size_t b) {
        return std::make_tuple(out[a].overlay ? 1 : 0, out[a].sortingLayer, out[a].sortingOrder) <
               std::make_tuple(out[b].overlay ? 1 : 0, out[b].sortingLayer, out[b].sortingOrder);
    });
    Borrowed<CanvasBatch> sorted(spareSorted);
    sorted->reserve(allCanvases);
    sorted->resize(used);
    for (size_t i = 0; i < used; ++i) std::swap((*sorted)[i], out[(*order)[i]]);
    std::swap(out, *sorted);
}

void UiSystem::EmitBatch(const CanvasBatch& batch, DrawList& out) {
    for (Graphic* g : batch.graphics) {
        RectTransform* rt = g->rectTransform();
        if (!rt || HiddenMaskGraphic(g)) continue;
        GraphicDrawContext ctx;
        Vector3 w[4];
        rt->GetWorldCorners(w);
        for (int i = 0; i < 4; ++i) ctx.corners[i] = ToScreen(batch.camera, w[i]);
        // Screen pixels per canvas unit, along the rectangle's x axis.
        Vector2 o = ToScreen(batch.camera, rt->TransformPoint({0, 0, 0}));
        Vector2 x = ToScreen(batch.camera, rt->TransformPoint({1, 0, 0}));
        ctx.pixelsPerUnit = Vector2::Distance(o, x);
        ctx.alpha = g->chain().groupState().alpha;
        ctx.sortingLayer = batch.sortingLayer;
        ctx.sortingOrder = batch.sortingOrder;
        ctx.clip = ClipOf(g, batch.camera);
        g->AddDrawCommands(ctx, out);
    }
}

std::vector<UiRaycastResult> UiSystem::RaycastAll(Vector2 screen) {
    std::vector<UiRaycastResult> hits;
    RaycastAll(screen, hits);
    return hits;
}

void UiSystem::RaycastAll(Vector2 screen, std::vector<UiRaycastResult>& hits) {
    static std::vector<CanvasBatch> spareBatches;
    hits.clear();
    Borrowed<CanvasBatch> batchList(spareBatches);
    std::vector<CanvasBatch>& batches = *batchList;
    Batches(batches);
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        for (auto it = b->graphics.rbegin(); it != b->graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, screen, b->camera)) continue;
            if (auto clip = ClipOf(g, b->camera); clip && !clip->Contains(screen)) continue;
            if (!g->chain().groupState().blocksRaycasts) continue;
            UiRaycastResult r;
            r.graphic = g;
            r.gameObject = g->gameObject();
            r.camera = b->camera;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen, b->camera, r.worldPosition);
            hits.push_back(r);
        }
    }
}

void UiSystem::AdvanceFades(float unscaledDelta, float scaledDelta) {
    static std::vector<Graphic*> spare;
    Borrowed<Graphic*> graphics(spare);
    FindObjectsOfType(*graphics);
    for (Graphic* g : *graphics) g->AdvanceFade(unscaledDelta, scaledDelta);
}

}  // namespace engine
