#pragma once
// Cuts a sprite sheet into frames by its XML atlas and plays them once on a sprite renderer when
// the component starts. Every "SubTexture" element of the atlas, at any depth, is a frame; its
// "x"/"y" are the top-left corner in texture pixels counted from the top, "width"/"height" its
// size. Frames that start at the same whole-pixel corner are one frame, the first one kept.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace game {

class QuavSpriteConverter : public engine::ComponentOf<QuavSpriteConverter> {
public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::TextAsset> textAsset;
    float animTime = 0.1f;  // seconds per frame

    // The frames of the sheet in atlas order. A malformed atlas, a coordinate that is not a
    // number or a frame outside the texture is a load error: logged, and the list is empty.
    static SpriteList Convert(const std::shared_ptr<engine::Texture2D>& texture, std::string_view atlasText);
    // The same, answering false with the reason instead of logging it.
    static bool TryConvert(const std::shared_ptr<engine::Texture2D>& texture, std::string_view atlasText,
                           SpriteList& out, std::string& error);

    static std::string GetAttribute(const engine::XmlNode& node, std::string_view name, const std::string& fallback);
    // False when the attribute is there but is not an invariant-culture number.
    static bool GetFloatAttribute(const engine::XmlNode& node, std::string_view name, float fallback, float& out);
    static bool HasAttribute(const engine::XmlNode& node, std::string_view name);

    void Start() override;

private:
    engine::Routine PlayFrames();
};

}  // namespace game
