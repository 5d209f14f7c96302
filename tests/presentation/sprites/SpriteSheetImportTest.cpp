// Cutting sprite sheets by their XML atlas, and the frame animation that plays them once.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "presentation/sprites/QuavSpriteConverter.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::QuavSpriteConverter;
using testing_support::FixturePath;

namespace {

// Checks the cutting of a sheet through the static TryConvert and Convert, then places the
// converter as a component and watches its renderer while engine time runs. The atlas counts y
// from the top of the sheet and the sprite rectangles count from the bottom, so an expected y is
// sheet height minus y minus frame height. TryConvert reports failure by its result and a reason,
// whereas Convert logs an error and returns an empty list. The small helpers supply fixture text,
// wrap frames in a root element and build the component.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// An empty argument still gives a well-formed document with no frames, which is a different case
// from empty text, a malformed atlas.
std::string Atlas(const std::string& frames) { return "<TextureAtlas>" + frames + "</TextureAtlas>"; }

class SpriteSheetImportTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<Texture2D> Sheet() {
        // A failed EXPECT does not stop the caller, so a test that goes on to read the sheet has
        // to assert the pointer itself.
        auto t = Texture2D::LoadFile(FixturePath("atlas/sheet.png"));
        EXPECT_TRUE(t) << "fixture sheet";
        return t;
    }

    // A converter on an object with a renderer that already shows `before`.
    QuavSpriteConverter* Place(std::shared_ptr<Texture2D> texture, std::string atlas,
                               std::shared_ptr<Sprite> before = nullptr) {
        // The scope lasts until the return, so the renderer, the earlier sprite, the texture and
        // the atlas are all set before it closes.
        ConstructionScope scope;
        auto* go = GameObject::Create("Sheet");
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(before);
        auto* c = go->AddComponent<QuavSpriteConverter>();
        c->spriteRenderer = renderer;
        c->texture = std::move(texture);
        // An empty string leaves textAsset null, which is how a test asks for a missing atlas.
        if (!atlas.empty()) {
            c->textAsset = std::make_shared<TextAsset>();
            c->textAsset->text = std::move(atlas);
        }
        return c;
    }
};

}  // namespace

TEST_F(SpriteSheetImportTest, FixtureSheetGivesNamedFramesWithFlippedRectanglesAndCentredPivots) {
    auto sheet = Sheet();
    ASSERT_TRUE(sheet);
    // This second capture must exist before Convert runs, or the frame names would be logged with
    // nothing to record them at debug level.
    engine::LogCapture debugLines(engine::LogLevel::Debug);  // the fixture's capture starts at info
    auto sprites = QuavSpriteConverter::Convert(sheet, ReadFixture("atlas/sheet.xml"));

    struct Expected {
        const char* name;
        Rect rect;
        Color32 colour;  // of the sheet under the frame's centre
    };
    // The order is that of the atlas, with the nested frame in its place. For walk3, 48.75 plus
    // 15.25 ends exactly at 64, so rounding either value would move an edge.
    const Expected expected[] = {
        {"walk0", {0, 16, 16, 16}, {255, 0, 0, 255}},
        {"walk1", {16, 16, 16, 16}, {0, 255, 0, 255}},
        {"walk2", {32, 16, 16, 16}, {0, 0, 255, 255}},       // nested one level deeper
        {"walk3", {48.75f, 16, 15.25f, 16}, {255, 255, 0, 255}},  // fractional corner kept
        {"banner", {0, 0, 32, 16}, {255, 255, 255, 255}},    // no x attribute: 0
    };
    // The assertion also protects the loop below, which indexes the expected table by the position
    // of the sprite.
    ASSERT_EQ(sprites.size(), std::size(expected)) << "the repeat of walk0's corner is dropped";
    for (size_t i = 0; i < sprites.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(sprites[i]->name, expected[i].name);
        EXPECT_EQ(sprites[i]->rect, expected[i].rect);
        EXPECT_EQ(sprites[i]->pivot, Vector2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(sprites[i]->pixelsPerUnit, 100.0f);
        EXPECT_EQ(sprites[i]->texture, sheet);
        // The colour proves the flip. The centre of walk0 is (8, 24), which is red; without the
        // flip it would be (8, 8), inside the white banner.
        Vector2 c = sprites[i]->rect.center();
        EXPECT_EQ(sheet->GetPixel32(int(c.x), int(c.y)), expected[i].colour);
        EXPECT_TRUE(debugLines.Contains(LogLevel::Debug, expected[i].name)) << "every frame's name goes to the debug log";
    }
}

TEST_F(SpriteSheetImportTest, PositionKeysTruncateAndTheFirstFrameOfAKeyWins) {
    auto tall = Texture2D::Create(64, 512);
    // The key is made of the whole parts of x and y, so 10.2,5 and 10.9,5.5 collide and the 8 by 8
    // frame is dropped. The kept rectangle still holds the fraction: x is 10.2 and y is 512 - 5 -
    // 4 = 503. In the last row 1.5e1 reads as 15, and y is 512 - 2 - 1 = 509.
    const struct {
        const char* label;
        std::string frames;
        std::vector<Rect> rects;
    } cases[] = {
        {"10.2,5 and 10.9,5.5 share 10-5",
         R"(<SubTexture x="10.2" y="5" width="4" height="4"/><SubTexture x="10.9" y="5.5" width="8" height="8"/>)",
         {{10.2f, 512 - 5 - 4, 4, 4}}},
        {"a frame at the top of a 512-high sheet starts 412 above the bottom",
         R"(<SubTexture x="0" y="0" width="10" height="100"/>)", {{0, 412, 10, 100}}},
        {"no frames at all", R"(<Other x="1"/>)", {}},
        {"no attributes: one empty frame at the top-left corner", R"(<SubTexture/>)", {{0, 512, 0, 0}}},
        {"the invariant decimal point, signs and exponents",
         R"(<SubTexture x=" +1.5e1 " y="2" width="1" height="1"/>)", {{15, 509, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QuavSpriteConverter::SpriteList out;
        std::string error;
        ASSERT_TRUE(QuavSpriteConverter::TryConvert(tall, Atlas(c.frames), out, error)) << error;
        ASSERT_EQ(out.size(), c.rects.size());
        for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i]->rect, c.rects[i]);
    }
}

TEST_F(SpriteSheetImportTest, BrokenAtlasesAreLoadErrorsWithEmptyResults) {
    auto sheet = Sheet();
    // Each reason is only a fragment of the message. The comma must fail outright and not read as
    // 1, and "inf", which the standard C parsers accept as a number, must be refused as well. The
    // frame at x 60 with width 16 would end at 76, past the right edge.
    const struct {
        const char* label;
        std::string atlas;
        std::shared_ptr<Texture2D> texture;
        const char* reason;
    } cases[] = {
        {"truncated document", ReadFixture("atlas/sheet-broken.xml"), sheet, "malformed atlas"},
        {"empty text", "", sheet, "malformed atlas"},
        {"comma as the decimal point", Atlas(R"(<SubTexture name="f" x="1,5" y="0"/>)"), sheet, "not a number"},
        {"word for a size", Atlas(R"(<SubTexture name="f" x="0" y="0" width="wide"/>)"), sheet, "not a number"},
        {"infinite corner", Atlas(R"(<SubTexture name="f" x="inf" y="0"/>)"), sheet, "not a number"},
        {"frame beyond the sheet", Atlas(R"(<SubTexture name="f" x="60" y="0" width="16" height="16"/>)"), sheet,
         "outside"},
        {"missing image", ReadFixture("atlas/sheet.xml"), nullptr, "no texture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QuavSpriteConverter::SpriteList out;
        std::string error;
        EXPECT_FALSE(QuavSpriteConverter::TryConvert(c.texture, c.atlas, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(out.empty());

        // Clearing here leaves out whatever TryConvert may have logged, so the count of one
        // belongs to Convert alone.
        logs->Clear();
        EXPECT_TRUE(QuavSpriteConverter::Convert(c.texture, c.atlas).empty());
        EXPECT_EQ(logs->Count(LogLevel::Error), 1) << "one clear line";
    }
}

TEST_F(SpriteSheetImportTest, DocumentTypeDeclarationsAreNeverProcessed) {
    // An external entity must not pull in a file, and nested internal entities must not expand.
    const std::string atlas =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE TextureAtlas [\n"
        "  <!ENTITY secret SYSTEM \"file:///etc/hostname\">\n"
        "  <!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
        "  <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
        "]>\n"
        "<TextureAtlas><SubTexture name=\"&secret;&c;\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/></TextureAtlas>";
    QuavSpriteConverter::SpriteList out;
    std::string error;
    // The document must still convert: the declaration is passed over, not treated as an error. If
    // the entities did expand, a would give 10 letters, b 100 and c 1000.
    ASSERT_TRUE(QuavSpriteConverter::TryConvert(Sheet(), atlas, out, error)) << error;
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->name, "&secret;&c;") << "entity references stay as written";
}

TEST_F(SpriteSheetImportTest, PlaysEachFrameForItsFrameTimeOnceAndKeepsTheLast) {
    std::string frames;
    for (int i = 0; i < 10; ++i)
        frames += "<SubTexture name=\"f" + std::to_string(i) + "\" x=\"" + std::to_string(i * 4) +
                  "\" y=\"0\" width=\"4\" height=\"4\"/>";
    // Ten frames, each 4 wide, fill the 40 pixels exactly: f9 starts at 36 and ends at 40. Only
    // the x values differ, so no two frames share a position key.
    auto* c = Place(Texture2D::Create(40, 4), Atlas(frames));
    SpriteRenderer* renderer = c->spriteRenderer.get();
    Step();
    ASSERT_TRUE(renderer->sprite);
    EXPECT_EQ(renderer->sprite->name, "f0") << "the first frame at once";
    const double start = Time::timeAsDouble;

    // A value of -1 means not seen yet, so only the first moment is recorded. If the moment never
    // comes, the value stays -1 and the check below fails.
    double lastShownAt = -1, endedAt = -1;
    // The loop runs about half a second past the expected end, long enough for a repeated
    // animation to be showing an earlier frame.
    while (Time::timeAsDouble - start < 1.5) {
        Step();
        if (lastShownAt < 0 && renderer->sprite->name == "f9") lastShownAt = Time::timeAsDouble - start;
        if (endedAt < 0 && Routines::RunningCount() == 0) endedAt = Time::timeAsDouble - start;
    }
    const double frame = 1.0 / 60.0;
    // The last frame appears after nine frame times of 0.1 s, and the routine ends one frame time
    // later. Time moves in steps, so either moment may be off by one step of 1/60 s.
    EXPECT_NEAR(lastShownAt, 0.9, frame + 1e-6);
    EXPECT_NEAR(endedAt, 1.0, frame + 1e-6);
    EXPECT_EQ(renderer->sprite->name, "f9") << "no loop";
}

TEST_F(SpriteSheetImportTest, MissingPartsOrABrokenAtlasLeaveTheRendererAsItWas) {
    // This sprite serves as a marker: shared pointers compare by address, so the check passes only
    // if the renderer still holds this very object.
    auto before = Sprite::FromTexture(Texture2D::Create(2, 2));
    const struct {
        const char* label;
        std::shared_ptr<Texture2D> texture;
        std::string atlas;
        LogLevel level;
    } cases[] = {
        {"missing image file", Texture2D::LoadFile(FixturePath("atlas/no-such-sheet.png")), ReadFixture("atlas/sheet.xml"),
         LogLevel::Warning},
        {"missing atlas", Sheet(), "", LogLevel::Warning},
        {"broken atlas", Sheet(), ReadFixture("atlas/sheet-broken.xml"), LogLevel::Error},
        {"atlas without frames", Sheet(), Atlas(""), LogLevel::Off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The missing image is loaded while the table is built, so anything logged then is cleared
        // and the count covers only the converter.
        logs->Clear();
        auto* conv = Place(c.texture, c.atlas, before);
        // This is three frame times, so a converter that had started to play would already have
        // replaced the sprite.
        StepSeconds(0.3);
        EXPECT_EQ(conv->spriteRenderer->sprite, before);
        // Off marks the row whose log is not counted.
        if (c.level != LogLevel::Off) {
            EXPECT_EQ(logs->Count(c.level), 1);
        }
        EXPECT_EQ(Routines::RunningCount(), 0);
        Destroy(conv->gameObject());
        Step();
    }
}
