// Pictures from files and bytes: PNG round trips, resource loading and what bad files do.

#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TextureTest : public testing_support::EngineTest {
protected:
    void Configure(EngineConfig& config) override { config.contentDir = content.path(); }
    void Write(const std::string& relative, const std::string& bytes) {
        auto path = content.path() / "resources" / relative;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(Files::WriteAtomic(path, bytes));
    }
    testing_support::TempFolder content;
};

TEST_F(TextureTest, PngBytesRoundTripBottomRowFirst) {
    auto t = Texture2D::Create(3, 2, Color::clear());
    t->SetPixel(0, 0, Color::red());     // bottom left
    t->SetPixel(2, 1, Color(0, 0, 1, 0.5f));  // top right, half transparent
    std::string png = t->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png.substr(1, 3), "PNG");
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back.GetPixel32(2, 1), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(back.GetPixel32(1, 0).a, 0);
    uint64_t version = back.version();
    EXPECT_FALSE(back.LoadImage("not a picture"));
    EXPECT_EQ(back.width(), 3) << "a failed decode leaves the texture as it was";
    EXPECT_EQ(back.version(), version);
}

TEST_F(TextureTest, ResourcesServeTexturesAndSpritesByPath) {
    Write("Art/dot.png", Texture2D::Create(4, 8, Color::green())->EncodeToPNG());
    auto sprite = Resources::Load<Sprite>("Art/dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "dot");
    EXPECT_EQ(sprite->rect, Rect(0, 0, 4, 8));
    EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->bounds().size().y, 0.08f) << "100 pixels per unit";
    EXPECT_EQ(sprite->texture, Resources::Load<Texture2D>("Art/dot")) << "one texture, loaded once";
    EXPECT_EQ(sprite->texture->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
}

TEST_F(TextureTest, MissingBrokenAndEscapingPathsAnswerNone) {
    Write("Art/broken.png", "\x89PNG but not really");
    EXPECT_EQ(Resources::Load<Texture2D>("Art/missing"), nullptr);
    EXPECT_FALSE(logs->Contains(LogLevel::Error, "missing")) << "a missing resource is simply none";
    EXPECT_EQ(Resources::Load<Texture2D>("Art/broken"), nullptr);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "is not a PNG or JPEG picture"));
    EXPECT_EQ(Resources::Load<Sprite>("../outside"), nullptr);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Resource path refused"));
}

TEST_F(TextureTest, APngWithASoundHeaderButBrokenDataHasItsSizeAndStaysTransparent) {
    std::string png = Texture2D::Create(6, 5, Color::red())->EncodeToPNG();
    png.replace(png.size() / 2, 8, "garbage!");  // inside the image data, past the header
    Write("Art/damaged.png", png);
    auto t = Resources::Load<Texture2D>("Art/damaged");
    ASSERT_NE(t, nullptr) << "the header is read at once, the pixels when first needed";
    EXPECT_EQ(t->width(), 6);
    EXPECT_EQ(t->height(), 5);
    EXPECT_EQ(t->GetPixel32(2, 2), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Texture damaged is a broken PNG picture"));
    EXPECT_EQ(t->pixels().size(), 30u);
}

TEST_F(TextureTest, SpriteRectanglesAndPivots) {
    auto t = Texture2D::Create(512, 512);
    auto s = Sprite::Create(t, {10, 412, 50, 100}, {0.5f, 0.5f}, 100);
    EXPECT_EQ(s->texture, t);
    EXPECT_EQ(s->textureRect(), Rect(10, 412, 50, 100));
    EXPECT_EQ(s->pivotPixels(), Vector2(25, 50));
    auto low = Sprite::Create(t, {0, 0, 100, 100}, {0, 0}, 50);
    Bounds b = low->bounds();
    EXPECT_EQ(b.min(), Vector3(0, 0, 0)) << "a bottom-left pivot puts the sprite up and right of its origin";
    EXPECT_EQ(b.max(), Vector3(2, 2, 0));
}

}  // namespace
