#include "content/prefabs/LoadingOverlayPrefabs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/AlphaLoading.h"
#include "menus/SceneLoading.h"
#include "platform/OverlayUi.h"

namespace content {
namespace {

using engine::Color;
namespace ui = platform::ui;

// The picture's side in pixels: the size it is shown at on the reference screen, so it is drawn
// one texture pixel to a screen pixel, as crisp as the rest of the art.
constexpr int kPictureSize = 480;

// A loading picture's pixels: a sky from `top` to `bottom`, four lanes running to the horizon and a
// disc. Drawn row by row, touching only the pixels the disc and the lanes cover.
std::vector<engine::Color32> DrawPicture(Color top, Color bottom, Color disc, float discY) {
    const int size = kPictureSize;
    const float n = static_cast<float>(size);
    constexpr float kDiscRadius = 0.16f, kHorizon = 0.45f;
    std::vector<engine::Color32> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y) {
        const float t = static_cast<float>(y) / n;
        const Color sky = Color::Lerp(bottom, top, t);
        engine::Color32* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(size);
        std::fill(row, row + size, engine::Color32::From(sky));
        const float dy = t - discY;
        if (std::abs(dy) < kDiscRadius) {
            const float half = std::sqrt(kDiscRadius * kDiscRadius - dy * dy);
            const int from = std::max(0, static_cast<int>((0.5f - half) * n)), to = std::min(size - 1, static_cast<int>((0.5f + half) * n) + 1);
            for (int x = from; x <= to; ++x) {
                const float d = std::hypot(static_cast<float>(x) / n - 0.5f, dy);
                if (d < kDiscRadius)
                    row[x] = engine::Color32::From(Color::Lerp(sky, disc, std::clamp((kDiscRadius - d) * 40.0f, 0.0f, 1.0f)));
            }
        }
        if (t >= kHorizon) continue;
        // Lanes converge on the middle of the horizon.
        const float spread = kHorizon - t;
        const float width = 0.006f + spread * 0.01f;
        for (int lane = 0; lane < 5; ++lane) {
            const float lx = 0.5f + (static_cast<float>(lane) - 2.0f) * spread * 0.55f;
            const int from = std::max(0, static_cast<int>(std::ceil((lx - width) * n)));
            const int to = std::min(size - 1, static_cast<int>(std::floor((lx + width) * n)));
            for (int x = from; x <= to; ++x)
                if (std::abs(static_cast<float>(x) / n - lx) < width)
                    row[x] = engine::Color32::From(Color::Lerp(row[x].ToColor(), Color::white(), 0.7f));
        }
    }
    return pixels;
}

// A loading picture as a sprite. The pixels are drawn once a run of the program: they depend on
// nothing but the arguments, and every load of the loading screen needs the same ones.
std::shared_ptr<engine::Sprite> Picture(const char* name, Color top, Color bottom, Color disc, float discY) {
    static std::map<std::string, std::vector<engine::Color32>> drawn;
    auto it = drawn.find(name);
    if (it == drawn.end()) it = drawn.emplace(name, DrawPicture(top, bottom, disc, discY)).first;
    auto texture = engine::Texture2D::Create(kPictureSize, kPictureSize);
    texture->SetPixels32(it->second, kPictureSize, kPictureSize);
    texture->name = name;
    auto sprite = engine::Sprite::FromTexture(texture, 100.0f);
    sprite->name = name;
    return sprite;
}

void BuildSceneLoading(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    root.AddComponent<engine::Canvas>()->sortingOrder = 1000;
    auto* loading = root.AddComponent<game::SceneLoading>();

    engine::RectTransform* bg = ui::Stretched("BG", root.transform());
    ui::Image(bg, Color(0.06f, 0.05f, 0.11f));
    engine::RectTransform* content = ui::Stretched("Content", root.transform());
    engine::RectTransform* picture = ui::Rect("Picture", content, {0.5f, 0.5f}, {0, 140},
                                                {static_cast<float>(kPictureSize), static_cast<float>(kPictureSize)});
    auto* image = ui::Image(picture, Color::white(), false);
    image->preserveAspect = true;
    ui::Text(ui::Rect("Title", content, {0.5f, 0.5f}, {0, -170}, {600, 70}), "Loading", 52)->fontStyle =
        engine::FontStyle::Bold;
    auto* percent = ui::Text(ui::Rect("Percent", content, {0.5f, 0.5f}, {0, -245}, {640, 60}), "0%", 40,
                             Color(1.0f, 0.82f, 0.2f));
    ui::Text(ui::Rect("Hint", content, {0.5f, 0.5f}, {0, -330}, {640, 50}), "Tap, hold and release in time", 26,
             Color(1, 1, 1, 0.6f));

    loading->bg = bg->gameObject();
    loading->content = content->gameObject();
    loading->loadingText = percent;
    loading->loadingImage = image;
    loading->loadingSprites = {
        Picture("loading-night", Color(0.05f, 0.05f, 0.2f), Color(0.35f, 0.1f, 0.45f), Color(0.95f, 0.95f, 0.8f), 0.75f),
        Picture("loading-sunrise", Color(0.95f, 0.75f, 0.3f), Color(0.9f, 0.35f, 0.2f), Color(1.0f, 0.95f, 0.6f), 0.5f),
        Picture("loading-neon", Color(0.1f, 0.6f, 0.6f), Color(0.6f, 0.1f, 0.5f), Color(0.2f, 1.0f, 0.8f), 0.7f),
    };
    bg->gameObject()->SetActive(false);
    content->gameObject()->SetActive(false);
}

void BuildAlphaLoading(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    root.AddComponent<engine::Canvas>()->sortingOrder = 1100;
    auto* loading = root.AddComponent<game::AlphaLoading>();
    engine::RectTransform* bg = ui::Stretched("BG", root.transform());
    // The fade takes the picture to full opacity; the group keeps it see-through.
    bg->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.7f;
    auto* image = ui::Image(bg, Color(0, 0, 0, 0));
    auto* percent = ui::Text(ui::Rect("Percent", root.transform(), {0.5f, 0.5f}, {0, 0}, {600, 60}), "0%", 40);
    loading->bg = image;
    loading->loadingText = percent;
}

}  // namespace

void RegisterLoadingOverlayPrefabs() {
    engine::Resources::RegisterPrefab(game::SceneLoading::kResource, BuildSceneLoading);
    engine::Resources::RegisterPrefab(game::AlphaLoading::kResource, BuildAlphaLoading);
}

}  // namespace content
