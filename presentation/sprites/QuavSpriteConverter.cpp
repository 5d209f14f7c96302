#include "presentation/sprites/QuavSpriteConverter.h"

#include <cmath>
#include <unordered_set>

#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace game {

using engine::Debug;
using engine::XmlNode;

namespace {

constexpr float kPixelsPerUnit = 100.0f;
// Atlas writers round; a frame may overhang the sheet by this much before it counts as broken.
constexpr float kEdgeSlack = 0.5f;
// Frame times summed from a float frame length fall a hair short of whole multiples.
constexpr double kTimeSlack = 1e-6;

std::string PositionKey(float x, float y) {
    return std::to_string(engine::Mathf::TruncToInt(x)) + "-" + std::to_string(engine::Mathf::TruncToInt(y));
}

bool InsideTexture(const engine::Rect& r, const engine::Texture2D& t) {
    return r.width >= 0 && r.height >= 0 && r.x >= -kEdgeSlack && r.y >= -kEdgeSlack &&
           r.xMax() <= float(t.width()) + kEdgeSlack && r.yMax() <= float(t.height()) + kEdgeSlack;
}

}  // namespace

std::string QuavSpriteConverter::GetAttribute(const XmlNode& node, std::string_view name, const std::string& fallback) {
    auto value = node.Attribute(name);
    return value ? *value : fallback;
}

bool QuavSpriteConverter::GetFloatAttribute(const XmlNode& node, std::string_view name, float fallback, float& out) {
    auto value = node.Attribute(name);
    if (!value) {
        out = fallback;
        return true;
    }
    return NumberText::ParseFloat(*value, out);
}

bool QuavSpriteConverter::HasAttribute(const XmlNode& node, std::string_view name) { return node.HasAttribute(name); }

bool QuavSpriteConverter::TryConvert(const std::shared_ptr<engine::Texture2D>& texture, std::string_view atlasText,
                                     SpriteList& out, std::string& error) {
    out.clear();
    if (!texture) {
        error = "no texture";
        return false;
    }
    engine::XmlDocument doc;
    if (!doc.Parse(atlasText)) {
        error = "malformed atlas: " + doc.error();
        return false;
    }
    std::unordered_set<std::string> seen;
    SpriteList sprites;
    for (const XmlNode& node : doc.SelectNodes("//SubTexture")) {
        std::string name = GetAttribute(node, "name", "");
        float x = 0, y = 0, width = 0, height = 0;
        if (!GetFloatAttribute(node, "x", 0, x) || !GetFloatAttribute(node, "y", 0, y)) {
            error = "frame '" + name + "' has a position that is not a number";
            return false;
        }
        Debug::LogVerbose(name);
        if (!seen.insert(PositionKey(x, y)).second) continue;
        if (!GetFloatAttribute(node, "width", 0, width) || !GetFloatAttribute(node, "height", 0, height)) {
            error = "frame '" + name + "' has a size that is not a number";
            return false;
        }
        // The atlas counts y down from the top; textures count it up from the bottom.
        engine::Rect rect(x, float(texture->height()) - y - height, width, height);
        if (!InsideTexture(rect, *texture)) {
            error = "frame '" + name + "' lies outside the " + std::to_string(texture->width()) + "x" +
                    std::to_string(texture->height()) + " texture";
            return false;
        }
        auto sprite = engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, kPixelsPerUnit);
        sprite->name = name;
        sprites.push_back(std::move(sprite));
    }
    out = std::move(sprites);
    return true;
}

QuavSpriteConverter::SpriteList QuavSpriteConverter::Convert(const std::shared_ptr<engine::Texture2D>& texture,
                                                             std::string_view atlasText) {
    SpriteList out;
    std::string error;
    if (!TryConvert(texture, atlasText, out, error)) Debug::LogError("[QuavSpriteConverter] " + error);
    return out;
}

void QuavSpriteConverter::Start() {
    const char* missing = !texture ? "texture" : !textAsset ? "atlas" : !spriteRenderer ? "sprite renderer" : nullptr;
    if (missing) {
        Debug::LogWarning("[QuavSpriteConverter] '" + gameObject()->name + "' has no " + missing +
                          "; nothing is shown");
        return;
    }
    StartCoroutine(PlayFrames());
}

engine::Routine QuavSpriteConverter::PlayFrames() {
    SpriteList frames = Convert(texture, textAsset->text);
    // A frame time that is not a number would never end its wait.
    const double frameTime = std::isfinite(animTime) ? double(animTime) : 0.0;
    // Each frame is due at a fixed time from the start, so rounding to whole game frames does not
    // add up over a long sheet.
    const double start = engine::Time::timeAsDouble;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!spriteRenderer) co_return;
        spriteRenderer->sprite = frames[i];
        const double due = start + double(i + 1) * frameTime - kTimeSlack;
        co_await engine::WaitUntil([due] { return engine::Time::timeAsDouble >= due; });
    }
}

}  // namespace game
