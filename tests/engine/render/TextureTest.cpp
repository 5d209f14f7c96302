// Pictures from files and bytes: PNG round trips, resource loading and what bad files do.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfaceCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Computes the CRC-32 that PNG chunks carry, one bit at a time and lowest bit first. The bytes are
// read as unsigned because a negative char would be sign-extended and disturb the upper bits.
// Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial is
// applied only when the bit shifted out was set.
uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes in place, most significant first, so the string must already reach at + 4.
// For example, 100000 is 0x000186A0 and is stored as 00 01 86 A0.
void PutBig32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xff);
}

// A real PNG whose header claims another size, with the header's checksum made good again, so a
// decoder handed it would believe the size and allocate for it.
std::string PngClaiming(uint32_t width, uint32_t height) {
    std::string png = Texture2D::Create(2, 2, Color::red())->EncodeToPNG();
    // The offsets follow from the PNG layout: 8 bytes of signature, 4 of chunk length and 4 of
    // chunk type put the width at 16 and the height at 20. Five more header bytes end at 28, so
    // the checksum sits at 29. It has to be written last because it covers both sizes.
    PutBig32(png, 16, width);
    PutBig32(png, 20, height);
    PutBig32(png, 29, Crc32(png.substr(12, 17)));  // over the chunk type and its 13 bytes
    return png;
}

// The start of a baseline JPEG up to its frame header (height before width), as a decoder reads it.
std::string JpegClaiming(uint16_t width, uint16_t height) {
    std::string j = "\xff\xd8";
    // The length is passed explicitly because the bytes contain zeros, and building the string
    // from the bare literal would stop at the first one.
    j += std::string("\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    j += std::string("\xff\xc0\x00\x11\x08", 5);
    // Each size goes in high byte first: 60000 is 0xEA60 and is written as EA, then 60.
    j += char(height >> 8), j += char(height & 0xff), j += char(width >> 8), j += char(width & 0xff);
    j += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    j += "\xff\xd9";
    return j;
}

// A real JPEG of one colour, encoded by the same library that decodes it.
std::string SolidJpeg(int width, int height, Color32 c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // The stream writes into this fixed block and cannot grow it, so a picture that needs more
    // than 64 KiB would fail to save and come back as an empty string.
    std::string out(64 * 1024, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    const bool saved = IMG_SaveJPG_RW(s, rw, 0, 95) == 0;
    // The stream position is the number of bytes written. It must be read before the stream is
    // closed, and the unused rest of the block is cut off here.
    out.resize(saved ? size_t(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

class TextureTest : public testing_support::EngineTest {
protected:
    // The temporary folder is a member of the fixture, so it already exists when the engine asks
    // for its configuration.
    void Configure(EngineConfig& config) override { config.contentDir = content.path(); }
    // Puts a file where Resources will look for it, creating the folders on the way. A failed
    // assertion in here ends only this helper; the calling test is marked as failed but runs on.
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
    // Half transparency is 0.5 * 255 = 127.5, which is stored as 128.
    EXPECT_EQ(back.GetPixel32(2, 1), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(back.GetPixel32(1, 0).a, 0);
    // The version is noted before the bad load so that the test can tell an untouched texture from
    // one that was rewritten with the same size.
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
    // The picture is 8 pixels high, and 8 / 100 is 0.08 units.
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
    // Eight bytes replace eight, so the file's length and its chunk lengths stay true. The picture
    // passes the header and chunk checks, and the damage shows only when the pixels are decoded.
    png.replace(png.size() / 2, 8, "garbage!");  // inside the image data, past the header
    Write("Art/damaged.png", png);
    auto t = Resources::Load<Texture2D>("Art/damaged");
    ASSERT_NE(t, nullptr) << "the header is read at once, the pixels when first needed";
    EXPECT_EQ(t->width(), 6);
    EXPECT_EQ(t->height(), 5);
    // This first pixel read triggers the decode. The check for the logged error therefore has to
    // follow it, and the buffer keeps its full 6 * 5 = 30 transparent pixels.
    EXPECT_EQ(t->GetPixel32(2, 2), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Texture damaged is a broken PNG picture"));
    EXPECT_EQ(t->pixels().size(), 30u);
}

TEST_F(TextureTest, AHeaderOverTheSizeLimitIsRefusedBeforeAnyDecode) {
    struct Case {
        const char* what;
        std::string bytes;
        uint32_t width, height;
        bool accepted;
    };
    // The sizes in the names assume 4 bytes a pixel: 100000 * 100000 * 4 is 40 GB and 60000 *
    // 60000 * 4 is 14.4 GB. The accepted case, 8192 * 8192, is 67108864 pixels or 256 MiB, and it
    // shows that the limit itself is still allowed.
    const Case cases[] = {
        {"PNG of 40 GB", PngClaiming(100000, 100000), 100000, 100000, false},
        {"PNG too wide", PngClaiming(kMaxImageSide + 1, 1), kMaxImageSide + 1, 1, false},
        {"PNG of sides in range but too many pixels", PngClaiming(kMaxImageSide, kMaxImageSide), kMaxImageSide,
         kMaxImageSide, false},
        {"PNG of the whole budget", PngClaiming(8192, 8192), 8192, 8192, true},
        {"JPEG of 14 GB", JpegClaiming(60000, 60000), 60000, 60000, false},
        {"JPEG too tall", JpegClaiming(2, 20000), 2, 20000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading the header reports the claimed size even when it is over the limit. The refusal
        // is left to the decoding and loading calls below.
        const ImageHeader header = ReadImageHeader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        // The log is cleared for each case so that the counts below belong to this picture alone.
        logs->Clear();
        Texture2D t;
        t.name = "huge";
        if (c.accepted) {
            // Only the size is taken now; the pixels would be decoded when first read.
            ASSERT_TRUE(t.LoadImage(c.bytes));
            EXPECT_EQ(t.width(), int(c.width));
            EXPECT_EQ(t.height(), int(c.height));
            // The data behind this header is still that of a 2 x 2 picture, so the case stops here
            // without reading a pixel, which would start the decode.
            EXPECT_EQ(logs->Count(LogLevel::Error), 0);
            continue;
        }
        std::vector<Color32> pixels;
        int w = 0, h = 0;
        // The direct decode is refused without logging an error of its own: the single error
        // counted below is the one that LoadImage writes with the texture's name.
        EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), pixels, w, h));
        EXPECT_TRUE(pixels.empty());
        EXPECT_FALSE(t.LoadImage(c.bytes));
        EXPECT_EQ(t.width(), 0) << "the texture is left as it was";
        const std::string line = "Texture huge is refused: its header gives " + std::to_string(c.width) + " x " +
                                 std::to_string(c.height) + " pixels, over the limit";
        EXPECT_TRUE(logs->Contains(LogLevel::Error, line));
        EXPECT_EQ(logs->Count(LogLevel::Error), 1) << "no decoder ran to report anything else";
    }
}

TEST_F(TextureTest, AJpegWithinTheLimitIsSizedFromItsFrameHeaderAndDecoded) {
    const std::string jpeg = SolidJpeg(12, 7, Color32{200, 40, 40, 255});
    ASSERT_FALSE(jpeg.empty()) << "this SDL_image cannot write JPEG";
    const ImageHeader header = ReadImageHeader(jpeg.data(), jpeg.size());
    EXPECT_EQ(header.format, ImageFormat::Jpeg);
    EXPECT_EQ(header.width, 12u);
    EXPECT_EQ(header.height, 7u);
    Texture2D t;
    ASSERT_TRUE(t.LoadImage(jpeg));
    EXPECT_EQ(t.width(), 12);
    EXPECT_EQ(t.height(), 7);
    const Color32 c = t.GetPixel32(6, 3);
    // JPEG is lossy, so the colour is compared with some room and at an inner pixel.
    EXPECT_NEAR(c.r, 200, 8);
    EXPECT_NEAR(c.g, 40, 8);
}

TEST_F(TextureTest, AnOversizedPictureFileIsRefusedWithOneLineThatNamesIt) {
    Write("Art/huge.png", PngClaiming(100000, 100000));
    EXPECT_EQ(Resources::Load<Texture2D>("Art/huge"), nullptr);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Texture huge is refused: its header gives 100000 x 100000 pixels"));
    EXPECT_FALSE(logs->Contains("is not a PNG or JPEG picture")) << "the refusal is the whole story";
}

TEST_F(TextureTest, APngWhoseChunksRunPastItsBytesIsRefusedBeforeTheDecoderReadsIt) {
    // A whole 2 x 2 picture with, after its header chunk, a transparency chunk that claims 1 GiB:
    // the decoder would go on reading it for seconds.
    std::string error;
    // The error text is collected so that an unreadable fixture file explains itself in the
    // assertion instead of failing on the dereference further down.
    const auto fixture = Files::ReadAll(testing_support::FixturePath("pictures/chunk-past-end.png"), &error);
    ASSERT_TRUE(fixture) << error;
    const std::string whole = Texture2D::Create(2, 2, Color::red())->EncodeToPNG();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a chunk that claims more than the bytes hold", *fixture},
        {"no end chunk", whole.substr(0, whole.size() - 12)},
        {"a chunk cut short", whole.substr(0, 40)},
    };
    const std::string line = "Texture cut is refused: a chunk of its PNG runs past its bytes";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asserted before any decode is tried, so a guard that lets it through fails here at once.
        ASSERT_FALSE(PngChunksFit(c.bytes.data(), c.bytes.size()));
        logs->Clear();
        Texture2D t;
        t.name = "cut";
        ASSERT_FALSE(t.LoadImage(c.bytes)) << "not taken now to be decoded later either";
        EXPECT_EQ(t.width(), 0);
        EXPECT_TRUE(logs->Contains(LogLevel::Error, line));
        EXPECT_EQ(logs->Count(LogLevel::Error), 1);
        std::vector<Color32> pixels;
        int w = 0, h = 0;
        EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), pixels, w, h));
        EXPECT_TRUE(pixels.empty());
    }
    // The uncut picture must pass, or the refusals above would prove nothing.
    EXPECT_TRUE(PngChunksFit(whole.data(), whole.size()));
    EXPECT_TRUE(PngChunksFit("GIF89a", 6)) << "bytes that are no PNG are left to the other checks";

    // Through the resources, as the game loads a picture file: the refusal is the one line.
    logs->Clear();
    // The texture takes its name from the file, so calling it cut makes the expected line the same
    // as in the cases above.
    Write("Art/cut.png", *fixture);
    EXPECT_EQ(Resources::Load<Texture2D>("Art/cut"), nullptr);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, line));
    EXPECT_EQ(logs->Count(LogLevel::Error), 1);
}

TEST_F(TextureTest, SpriteRectanglesAndPivots) {
    auto t = Texture2D::Create(512, 512);
    // The rectangle counts from the bottom left and ends exactly at the texture's top edge, 412 +
    // 100 = 512. The pivot is given as a fraction of the rectangle, so half of 50 x 100 is (25,
    // 50) in pixels.
    auto s = Sprite::Create(t, {10, 412, 50, 100}, {0.5f, 0.5f}, 100);
    EXPECT_EQ(s->texture, t);
    EXPECT_EQ(s->textureRect(), Rect(10, 412, 50, 100));
    EXPECT_EQ(s->pivotPixels(), Vector2(25, 50));
    auto low = Sprite::Create(t, {0, 0, 100, 100}, {0, 0}, 50);
    Bounds b = low->bounds();
    EXPECT_EQ(b.min(), Vector3(0, 0, 0)) << "a bottom-left pivot puts the sprite up and right of its origin";
    // At 50 pixels per unit, 100 pixels are 2 units.
    EXPECT_EQ(b.max(), Vector3(2, 2, 0));
}

}  // namespace
