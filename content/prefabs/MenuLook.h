#pragma once
// The look the menu screens share: their palette, anchor points, the sliced button and panel art,
// and the start of every menu scene (its camera, the game-wide objects, a canvas on the backdrop).

#include <memory>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace content::look {

inline const engine::Color kBackdrop(0.12f, 0.08f, 0.24f);
inline const engine::Color kInk(0.11f, 0.08f, 0.2f);
inline const engine::Color kSoftInk(0.36f, 0.31f, 0.5f);
inline const engine::Color kLavender(0.78f, 0.74f, 0.98f);
inline const engine::Color kFocus(1.0f, 0.84f, 0.25f);
inline const engine::Color kGold(1.0f, 0.8f, 0.2f);
inline const engine::Color kDim(0.03f, 0.02f, 0.08f, 0.75f);
// The lane colours of the default note skin, left to right.
inline const engine::Color kLaneColours[4] = {
    {0.69f, 0.36f, 1.0f}, {0.18f, 0.82f, 0.96f}, {0.27f, 0.87f, 0.38f}, {1.0f, 0.3f, 0.42f}};
// EASY, NORMAL and HARD on every picker.
inline const engine::Color kDifficultyTints[3] = {{0.5f, 0.95f, 0.55f}, {0.5f, 0.8f, 1.0f}, {1.0f, 0.52f, 0.6f}};

inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};

// "UI/<art>" cut for stretching (the borders of the button and panel art).
std::shared_ptr<engine::Sprite> SlicedArt(const char* art);
// An image of sliced art over the rectangle, tinted.
engine::Image* SlicedImage(engine::RectTransform* rect, const char* art, engine::Color tint, bool raycast = false);
// The camera on the backdrop colour, the game-wide objects, and an overlay canvas with the backdrop;
// answers the canvas.
engine::GameObject* MenuCanvas();

}  // namespace content::look
