#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/Borrowed.h"
#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StableSort.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/FontCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SurfaceCodec.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct PendingShot {
    std::filesystem::path path;
    int frame = 0;
};

struct Item {
    int layer;
    int order;
    float z;
    const Renderer* renderer;
    const CanvasBatch* batch;
    int corners;  // a sprite's place in FrameLists::corners
};

// A sprite's corners on the screen, projected once: to see whether it shows, then to draw it.
struct ScreenCorners {
    Vector2 at[4];
};

// Lists a frame's build fills, kept from frame to frame so that drawing allocates nothing.
struct FrameLists {
    std::vector<CanvasBatch> batches;
    std::vector<Camera*> cameras;
    std::vector<SpriteMask*> masks;
    std::vector<Item> items;
    std::vector<Item> itemScratch;
    std::vector<ScreenCorners> corners;
};

struct State {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    RendererKind kind = RendererKind::Null;
    bool ready = true;
    DrawList last;
    std::optional<PendingShot> shot;
    int hook = 0;
    FrameLists spare;
};

State& S() {
    static auto* s = new State();
    return *s;
}

DrawCommand ClearCommand(Color c) {
    DrawCommand cmd = MakeDrawCommand();
    cmd.kind = DrawKind::Clear;
    cmd.objectName = "Clear";
    cmd.color = c;
    float w = float(Screen::width()), h = float(Screen::height());
    Vector2 corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    SetCorners(cmd, corners);
    return cmd;
}

void Corners(Vector3 (&world)[4], const Matrix4x4& m, const Rect& r) {
    Vector3 local[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) world[i] = m.MultiplyPoint(local[i]);
}

void Project(DrawCommand& cmd, const Camera& cam, const Matrix4x4& m, const Rect& r) {
    Vector3 world[4];
    Corners(world, m, r);
    Vector2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = cam.WorldToScreenPoint(world[i]).xy();
    SetCorners(cmd, s);
}

// The world rectangle a camera shows, a few pixels wider all round so that what is left out
// for lying beyond it is off the screen however the projection rounds; none for a camera that
// shows nothing.
std::optional<Rect> ViewWithMargin(const Camera& cam) {
    Vector3 lo = cam.ViewportToWorldPoint({0, 0, 0}), hi = cam.ViewportToWorldPoint({1, 1, 0});
    if (!(hi.x > lo.x) || !(hi.y > lo.y)) return std::nullopt;
    const float margin = 4.0f * cam.unitsPerPixel();
    return Rect(lo.x - margin, lo.y - margin, hi.x - lo.x + 2 * margin, hi.y - lo.y + 2 * margin);
}

// Whether a rectangle of a sprite's local plane, placed by `m`, lies wholly beyond `view`: its
// world box is the centre's image widened by the matrix's spread of the half sizes.
bool Beyond(const Matrix4x4& m, const Rect& r, const Rect& view) {
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    const float x = m.m[0] * cx + m.m[4] * cy + m.m[12], y = m.m[1] * cx + m.m[5] * cy + m.m[13];
    const float ex = std::fabs(m.m[0]) * hx + std::fabs(m.m[4]) * hy;
    const float ey = std::fabs(m.m[1]) * hx + std::fabs(m.m[5]) * hy;
    return x + ex < view.xMin() || y + ey < view.yMin() || x - ex > view.xMax() || y - ey > view.yMax();
}

std::optional<Rect> MaskClip(const Camera& cam, const std::vector<SpriteMask*>& masks) {
    std::optional<Bounds> all;
    for (SpriteMask* m : masks) {
        Bounds b = m->bounds();
        if (!all) all = b;
        else {
            all->Encapsulate(b.min());
            all->Encapsulate(b.max());
        }
    }
    if (!all) return Rect();  // no mask at all: nothing is inside one
    Vector2 lo = cam.WorldToScreenPoint(all->min()).xy(), hi = cam.WorldToScreenPoint(all->max()).xy();
    return Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y));
}

// The clip of the sprites shown inside masks, worked out for a camera when its first such sprite draws.
class LazyMaskClip {
public:
    LazyMaskClip(const Camera& cam, const std::vector<SpriteMask*>& masks) : cam_(cam), masks_(masks) {}
    const std::optional<Rect>& get() {
        if (!done_) {
            clip_ = MaskClip(cam_, masks_);
            done_ = true;
        }
        return clip_;
    }

private:
    const Camera& cam_;
    const std::vector<SpriteMask*>& masks_;
    std::optional<Rect> clip_;
    bool done_ = false;
};

void EmitSprite(const SpriteRenderer& sr, const Camera& cam, const ScreenCorners& corners, LazyMaskClip& maskClip,
                DrawList& out) {
    DrawCommand cmd = MakeDrawCommand();
    cmd.kind = DrawKind::Sprite;
    cmd.objectName = sr.name();
    cmd.sortingLayer = SortingLayer::GetLayerValueFromID(sr.sortingLayerID);
    cmd.sortingOrder = sr.sortingOrder;
    cmd.color = sr.color * sr.materialColor();
    cmd.texture = sr.sprite->texture;
    cmd.uv = sr.sprite->rect;
    cmd.flipX = sr.flipX;
    cmd.flipY = sr.flipY;
    SetCorners(cmd, corners.at);
    if (sr.drawMode == SpriteDrawMode::Sliced) {
        Vector4 b = sr.sprite->border;
        if (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0) {
            cmd.sliced = true;
            cmd.border = b;
            cmd.borderScale = 1.0f / (sr.sprite->pixelsPerUnit * cam.unitsPerPixel());
        }
    }
    if (sr.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) cmd.clip = maskClip.get();
    out.push_back(std::move(cmd));
}

// A quad's corners on the screen, or false when a corner lies behind the near plane (its
// projection would fold over) or the whole quad is off the screen.
bool ProjectQuad(const QuadRenderer& q, const Camera& cam, ScreenCorners& out) {
    Vector3 world[4];
    q.WorldCorners(world);
    bool left = true, right = true, below = true, above = true;
    const float w = float(cam.pixelWidth()), h = float(cam.pixelHeight());
    for (int i = 0; i < 4; ++i) {
        Vector3 s = cam.WorldToScreenPoint(world[i]);
        if (s.z < cam.nearClipPlane) return false;
        out.at[i] = s.xy();
        left &= s.x < 0;
        right &= s.x > w;
        below &= s.y < 0;
        above &= s.y > h;
    }
    return !(left || right || below || above);
}

void EmitQuad(const QuadRenderer& q, const ScreenCorners& corners, DrawList& out) {
    DrawCommand cmd = MakeDrawCommand();
    cmd.kind = DrawKind::Quad;
    cmd.objectName = q.name();
    cmd.sortingLayer = SortingLayer::GetLayerValueFromID(q.sortingLayerID);
    cmd.sortingOrder = q.sortingOrder;
    cmd.color = q.drawColor();
    SetCorners(cmd, corners.at);
    out.push_back(std::move(cmd));
}

void EmitParticles(const ParticleSystem& ps, const Camera& cam, DrawList& out) {
    for (const ParticleSystem::Particle& p : ps.particles()) {
        DrawCommand cmd = MakeDrawCommand();
        cmd.kind = DrawKind::Particle;
        cmd.objectName = ps.name();
        cmd.sortingLayer = SortingLayer::GetLayerValueFromID(ps.sortingLayerID);
        cmd.sortingOrder = ps.sortingOrder;
        cmd.color = p.color * ps.materialColor();
        if (ps.fadeOut) cmd.color.a *= 1.0f - Mathf::Clamp01(p.age / p.lifetime);
        if (ps.particleSprite) {
            cmd.texture = ps.particleSprite->texture;
            cmd.uv = ps.particleSprite->rect;
        }
        Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::identity(), Vector3::one());
        float h = p.size * 0.5f;
        Project(cmd, cam, m, Rect(-h, -h, p.size, p.size));
        out.push_back(std::move(cmd));
    }
}

std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Pictures under the resources folder: "Art/notes" finds Art/notes.png (or .jpg, .jpeg).
void RegisterLoaders() {
    Resources::RegisterLoader<Texture2D>([](const std::string& path) -> std::shared_ptr<Texture2D> {
        auto file = Resources::FindFile(path, {"", ".png", ".jpg", ".jpeg"});
        if (!file) return nullptr;
        auto t = Texture2D::LoadFile(*file);
        if (t) t->name = LastSegment(path);
        return t;
    });
    Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        auto texture = Resources::Load<Texture2D>(path);
        if (!texture) return nullptr;
        auto sprite = Sprite::FromTexture(texture);
        sprite->name = LastSegment(path);
        return sprite;
    });
}

}  // namespace

const DrawList& Render::lastFrame() { return S().last; }
RenderBackend* Render::backend() { return S().backend.get(); }
RendererKind Render::kind() { return S().kind; }
bool Render::ready() { return S().ready; }

void Render::SetBackend(std::unique_ptr<RenderBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

DrawList Render::BuildFrame() {
    DrawList list;
    BuildFrame(list);
    return list;
}

void Render::BuildFrame(DrawList& list) {
    FrameLists& spare = S().spare;
    Borrowed<CanvasBatch> batchList(spare.batches);
    Borrowed<Camera*> cameraList(spare.cameras);
    Borrowed<SpriteMask*> maskList(spare.masks);
    Borrowed<Item> items(spare.items), itemScratch(spare.itemScratch);
    Borrowed<ScreenCorners> corners(spare.corners);
    const std::vector<CanvasBatch>& batches = *batchList;
    const std::vector<SpriteMask*>& masks = *maskList;

    // A command per renderer and interface graphic of the world, active or not.
    const size_t allGraphics = ComponentIndex::Of<Graphic>().size();
    RecycleDrawList(list, ComponentIndex::Of<Renderer>().size() + allGraphics, allGraphics);
    Canvas::ForceUpdateCanvases();
    UiSystem::Batches(*batchList);
    Camera::GetAllCameras(*cameraList);
    if (cameraList->empty()) list.push_back(ClearCommand(Color::black()));
    maskList->clear();
    // Room for every renderer of the world, active or not, so effects and notes that come on
    // later in a song find it there.
    const size_t allRenderers = ComponentIndex::Of<Renderer>().size();
    maskList->reserve(allRenderers);
    const size_t allCanvases = ComponentIndex::Of<Canvas>().size();
    items->reserve(allRenderers + allCanvases);
    itemScratch->reserve(allRenderers + allCanvases);
    corners->reserve(allRenderers);
    // Each camera goes straight through the world's kept list of renderers, which is not copied
    // first: a pass that gathered the active ones for the cameras to go through again would read
    // every note's renderer and object twice a frame, and a few thousand of them no longer stay
    // in the cache between the two. The masks are gathered on the first camera's way, before any
    // sprite is drawn.
    bool masksGathered = false;
    for (Camera* cam : *cameraList) {
        if (cam->clearFlags == Camera::ClearFlags::SolidColor) list.push_back(ClearCommand(cam->backgroundColor));
        items->clear();
        corners->clear();
        const std::optional<Rect> view = ViewWithMargin(*cam);
        for (const ComponentIndex::Entry& e : ComponentIndex::Of<Renderer>()) {
            auto* r = static_cast<Renderer*>(e.typed);
            if (!r->isActiveAndEnabled()) continue;
            if (auto* m = ComponentCast<SpriteMask>(r)) {
                if (!masksGathered) maskList->push_back(m);
                continue;
            }
            int layer = r->gameObject()->layer;
            if (layer < 0 || layer > 31 || !(cam->cullingMask & (1 << layer))) continue;
            int cornersAt = -1;
            // Sprites without a picture draw nothing, and those beyond the camera's view are
            // left out before they are projected and sorted.
            if (const auto* sr = ComponentCast<SpriteRenderer>(r)) {
                if (!sr->sprite) continue;
                const Matrix4x4 m = sr->transform()->localToWorldMatrix();
                const Rect local = sr->localRect();
                if (view && Beyond(m, local, *view)) continue;
                Vector3 world[4];
                Corners(world, m, local);
                ScreenCorners& c = corners->emplace_back();
                for (int i = 0; i < 4; ++i) c.at[i] = cam->WorldToScreenPoint(world[i]).xy();
                cornersAt = static_cast<int>(corners->size()) - 1;
            } else if (const auto* q = ComponentCast<QuadRenderer>(r)) {
                ScreenCorners& c = corners->emplace_back();
                if (!ProjectQuad(*q, *cam, c)) {
                    corners->pop_back();
                    continue;
                }
                cornersAt = static_cast<int>(corners->size()) - 1;
            }
            items->push_back({SortingLayer::GetLayerValueFromID(r->sortingLayerID), r->sortingOrder,
                              r->transform()->position().z, r, nullptr, cornersAt});
        }
        masksGathered = true;
        for (const CanvasBatch& b : batches)
            if (!b.overlay && b.camera == cam) items->push_back({b.sortingLayer, b.sortingOrder, b.depth, nullptr, &b, -1});
        StableSort(*items, *itemScratch, [](const Item& a, const Item& b) {
            return std::make_tuple(a.layer, a.order, -a.z) < std::make_tuple(b.layer, b.order, -b.z);
        });
        LazyMaskClip maskClip(*cam, masks);
        for (const Item& it : *items) {
            if (it.batch) UiSystem::EmitBatch(*it.batch, list);
            else if (auto* q = ComponentCast<QuadRenderer>(it.renderer))
                EmitQuad(*q, (*corners)[static_cast<size_t>(it.corners)], list);
            else if (it.corners >= 0)
                EmitSprite(*static_cast<const SpriteRenderer*>(it.renderer), *cam, (*corners)[static_cast<size_t>(it.corners)],
                           maskClip, list);
            else if (auto* ps = ComponentCast<ParticleSystem>(it.renderer)) EmitParticles(*ps, *cam, list);
        }
    }
    for (const CanvasBatch& b : batches)
        if (b.overlay) UiSystem::EmitBatch(b, list);
}

void Render::RenderFrame() {
    State& s = S();
    UiSystem::AdvanceFades(Time::unscaledDeltaTime, Time::deltaTime);
    BuildFrame(s.last);
    bool shotDue = s.shot && Time::frameCount >= s.shot->frame;
    s.backend->Present(s.last, shotDue);
    if (shotDue) {
        SaveScreenshot(s.shot->path);
        s.shot.reset();
    }
}

bool Render::SaveScreenshot(const std::filesystem::path& path) {
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    if (!S().backend->ReadPixels(pixels, w, h)) {
        Debug::LogError("A screenshot needs a drawing renderer; the " + S().backend->name() +
                        " renderer keeps no pixels (" + path.string() + " not saved)");
        return false;
    }
    if (!SavePng(pixels, w, h, path)) return false;
    Debug::Log("Screenshot saved to " + path.string());
    return true;
}

void Render::RequestScreenshot(const std::filesystem::path& path, int frame) { S().shot = PendingShot{path, frame}; }

void Render::Init(const EngineConfig& config) {
    State& s = S();
    Screen::Reset();
    Screen::SetSize(config.screenWidth, config.screenHeight);
    SortingLayer::Reset();
    s.kind = config.renderer;
    s.ready = true;
    s.last.clear();
    s.shot.reset();
    switch (config.renderer) {
        case RendererKind::Null: s.backend = std::make_unique<NullRenderBackend>(); break;
        case RendererKind::Offscreen: s.backend = CreateOffscreenBackend(Screen::width(), Screen::height()); break;
        case RendererKind::Window: s.backend = OpenWindow(config); break;
    }
    if (!s.backend) {
        s.ready = false;
        s.backend = std::make_unique<NullRenderBackend>();
    }
    RegisterLoaders();
    if (!config.screenshotFile.empty()) RequestScreenshot(config.screenshotFile, config.screenshotFrame);
    s.hook = Engine::AddHook(Phase::Render, [] { RenderFrame(); });
}

void Render::Shutdown() {
    State& s = S();
    if (s.shot) {
        Debug::LogError("The screenshot " + s.shot->path.string() + " was not taken: the run ended before frame " +
                        std::to_string(s.shot->frame));
        s.shot.reset();
    }
    s.backend = std::make_unique<NullRenderBackend>();
    CloseWindow();
    FontCache::Shutdown();
    s.last.clear();
    s.kind = RendererKind::Null;
    Screen::Reset();
}

}  // namespace engine
