#pragma once
// One frame's drawing as a list of commands, back to front. The render system builds it from the
// scene; the null backend only keeps it (tests read it), the SDL backend draws it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A Quad is a flat four-sided shape of one colour whose corners need not form a parallelogram (a
// platform seen in perspective); it is drawn as the triangles (0, 1, 2) and (0, 2, 3).
enum class DrawKind { Clear, Sprite, Image, Text, Particle, Quad };

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    std::string objectName;
    int sortingLayer = 0;  // layer value (drawing position of the sorting layer)
    int sortingOrder = 0;
    Color color = Color::white();  // final tint, canvas-group alpha included
    // Screen pixels, origin bottom left, y up: the corners (bottom left, top left, top right,
    // bottom right) and their bounding rectangle.
    Vector2 corners[4];
    Rect screenRect;
    std::optional<Rect> clip;  // screen pixels; drawing outside is cut away

    // Pictures. No texture draws a plain rectangle of the colour.
    std::shared_ptr<const Texture2D> texture;
    Rect uv;  // texture pixels from the bottom left
    bool flipX = false;
    bool flipY = false;
    bool sliced = false;
    Vector4 border;  // texture pixels (left, bottom, right, top) kept unstretched when sliced
    float borderScale = 1.0f;  // screen pixels per texture pixel of the border
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Text: the raw string (rich-text tags included when richText is set).
    std::string text;
    float fontSize = 14;  // screen pixels
    float unitScale = 1;  // screen pixels per unit of the label (rich-text sizes count in those units)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool truncate = true;  // lines below the rectangle are dropped (the first line always shows)
    float lineSpacing = 1.0f;
};

using DrawList = std::vector<DrawCommand>;

// Fills corners and the bounding rectangle from four corners.
void SetCorners(DrawCommand& cmd, const Vector2 corners[4]);

// Every frame makes its commands afresh. Their strings (object names, label texts) take the
// storage of the last frame's, so a frame allocates no strings once its names have been seen:
// builders make commands with MakeDrawCommand and empty a list with RecycleDrawList, which also
// keeps strings with room in store for the names of `commands` commands and the texts of `labels`
// (the most a frame is expected to make).
DrawCommand MakeDrawCommand();
void RecycleDrawList(DrawList& list, size_t commands = 0, size_t labels = 0);

}  // namespace engine
