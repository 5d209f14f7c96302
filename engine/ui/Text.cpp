#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/RichText.h"

namespace engine {

std::string Text::plainText() const { return supportRichText ? RichText::Strip(text) : text; }

float Text::preferredWidth() const {
    TextBlock block = RichText::Layout(text, supportRichText, float(fontSize), fontStyle, lineSpacing, 0.0f);
    return block.width;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float wrapWidth = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : 0.0f;
    TextBlock block = RichText::Layout(text, supportRichText, float(fontSize), fontStyle, lineSpacing, wrapWidth);
    return block.height;
}

void Text::AddDrawCommands(const GraphicDrawContext& ctx, DrawList& out) const {
    if (text.empty()) return;
    DrawCommand cmd = MakeDrawCommand();
    cmd.kind = DrawKind::Text;
    cmd.objectName = name();
    cmd.sortingLayer = ctx.sortingLayer;
    cmd.sortingOrder = ctx.sortingOrder;
    cmd.color = DrawColor(ctx.alpha);
    cmd.clip = ctx.clip;
    SetCorners(cmd, ctx.corners);
    cmd.text = text;
    cmd.richText = supportRichText;
    cmd.fontStyle = fontStyle;
    cmd.alignment = alignment;
    cmd.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    cmd.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    cmd.lineSpacing = lineSpacing;
    float size = float(fontSize);
    if (resizeTextForBestFit) {
        // The largest size within the limits whose wrapped text fits the rectangle.
        RectTransform* rt = rectTransform();
        Rect r = rt ? rt->rect() : Rect();
        size = float(resizeTextMinSize);
        for (int s = resizeTextMaxSize; s >= resizeTextMinSize; --s) {
            TextBlock b = RichText::Layout(text, supportRichText, float(s), fontStyle, lineSpacing, cmd.wrap ? r.width : 0.0f);
            if (b.width <= r.width + 0.5f && b.height <= r.height + 0.5f) {
                size = float(s);
                break;
            }
        }
    }
    cmd.fontSize = size * ctx.pixelsPerUnit;
    cmd.unitScale = ctx.pixelsPerUnit;
    out.push_back(std::move(cmd));
}

}  // namespace engine
