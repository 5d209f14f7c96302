// The picture cache against tapline's backend: what a download keeps (only a 2xx picture, as PNG,
// replacing the old file whole), what it refuses (error pages, garbage, other schemes, refused
// connections) and the runner objects that carry the downloads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "services/ImageDownloader.h"
#include "services/ImageLoader.h"
#include "services/RoutineRunner.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/OnlineTest.h"

namespace {

using engine::Color;
using engine::LogLevel;
using game::ImageDownloader;
namespace fs = std::filesystem;

// Failing downloads give no callback, so the tests here judge a download by two things: whether
// Download answers true, and what loadSprite or loadText then reads back from the data folder.
class ImageCacheTest : public testing_support::OnlineTest {
protected:
    // Downloads `url` as `name` and waits until the callback or `seconds` passed; answers whether
    // the callback came.
    bool Download(const std::string& url, const std::string& name, const std::string& type = "image") {
        // Takes the callback's own argument, so a callback that brings false counts the same as no
        // callback at all.
        bool called = false;
        ImageDownloader::download(url, name, type, [&](bool ok) { called = ok; }, false);
        // A failed download never calls back; the second condition ends the wait once its runner
        // is gone instead of running into the time limit. This relies on download creating the
        // runner before it returns, otherwise the wait would be over before anything was fetched.
        RunUntil([&] { return called || engine::FindObjectsOfType<game::RoutineRunner>().empty(); });
        return called;
    }
    // Transparent black stands for "no picture". The tests' pictures are opaque red, green or
    // blue, so a lost file fails the comparison instead of dereferencing a null sprite.
    Color PixelOf(const std::string& name) {
        auto sprite = ImageDownloader::loadSprite(name);
        return sprite ? sprite->texture->GetPixel(0, 0) : Color(0, 0, 0, 0);
    }
};

TEST_F(ImageCacheTest, APictureIsKeptAsPngAndASecondDownloadReplacesIt) {
    backend->WriteData("static/a.png", Picture(Color::red()));
    // Differs from the first picture in colour and in size (5 by 2), so both the pixel and the
    // width show that the second download took its place.
    backend->WriteData("static/b.png", Picture(Color::blue(), 5, 2));
    ASSERT_TRUE(Download(backend->Url("/static/a.png"), "banner"));
    EXPECT_EQ(PixelOf("banner"), Color::red());
    ASSERT_TRUE(Download(backend->Url("/static/b.png"), "banner"));
    auto sprite = ImageDownloader::loadSprite("banner");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->width(), 5);
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(PixelOf("banner"), Color::blue());
    // Counts by prefix instead of asking for one exact name, so a leftover such as "banner" plus a
    // temporary suffix is counted too. rfind with position 0 can only match at the start of the
    // name.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (entry.path().filename().string().rfind("banner", 0) == 0) ++files;
    EXPECT_EQ(files, 1) << "one file, no temporary left beside it";
    // Nothing waits between the end of the second Download and this check, so the runner has to be
    // gone by the time the callback has been seen.
    EXPECT_TRUE(engine::FindObjectsOfType<game::RoutineRunner>().empty()) << "runners go with their routine";
}

TEST_F(ImageCacheTest, OnlyAWholePictureWithA2xxStatusIsCached) {
    backend->WriteData("static/a.png", Picture(Color::green()));
    // The green picture gives every refused download below something to damage: all cases write to
    // this same name.
    ASSERT_TRUE(Download(backend->Url("/static/a.png"), "kept"));
    testing_support::RefusingPort refusing;
    struct Case {
        const char* name;
        backend::Faults faults;
        std::string url;
    };
    backend::Faults htmlPage;
    htmlPage.status = 404;
    htmlPage.body = "<html><body>Not Found</body></html>";
    // The copy keeps status 404 and changes only the body, so the status alone has to be reason
    // enough to refuse a picture that would decode.
    backend::Faults picture404 = htmlPage;
    picture404.body = Picture(Color::red());  // a picture, but an error answer
    // Begins with the real PNG signature and leaves the status alone; a check of the first eight
    // bytes would accept it, only decoding finds it out.
    backend::Faults garbage;
    garbage.body = "\x89PNG\r\n\x1a\n broken";
    // The address asked for is a plain web address, so a check of the given scheme alone would let
    // this through; the redirect's target has to be refused as well.
    backend::Faults toFile;
    toFile.redirect = "file:///etc/passwd";
    const Case cases[] = {
        {"an HTML error page", htmlPage, backend->Url("/static/a.png")},
        {"a picture under an error status", picture404, backend->Url("/static/a.png")},
        {"a 200 with bytes that are no picture", garbage, backend->Url("/static/a.png")},
        {"a redirect to a file", toFile, backend->Url("/static/a.png")},
        {"a file address", {}, "file:///etc/passwd"},
        {"a refused connection", {}, refusing.Url("/a.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two cases bring default faults, which replace those of the case before, so
        // their refusal comes from the address and not from an arranged answer.
        backend->SetFaults(c.faults);
        EXPECT_FALSE(Download(c.url, "kept")) << "no callback";
        EXPECT_EQ(PixelOf("kept"), Color::green()) << "the cached picture stays";
    }
    EXPECT_EQ(logs->Count(LogLevel::Error), 0) << "failed downloads are warnings";
}

// With type "json" the text is stored without passing the picture check. The missing callback also
// changes the rule for existing files: with one the file is replaced, as the picture test shows,
// without one it stays.
TEST_F(ImageCacheTest, JsonIsKeptAsReceivedAndADownloadWithoutCallbackKeepsAnExistingFile) {
    backend->WriteData("static/list.json", R"({"list":[]})");
    ASSERT_TRUE(Download(backend->Url("/static/list.json"), "list.json", "json"));
    EXPECT_EQ(ImageDownloader::loadText("list.json"), R"({"list":[]})");
    backend->WriteData("static/list.json", R"({"list":[1]})");
    ImageDownloader::download(backend->Url("/static/list.json"), "list.json", "json");
    // There is no callback to wait for, so the log line marks the moment the download gave way to
    // the existing file.
    RunUntil([&] { return logs->Contains("File exists :: "); });
    EXPECT_EQ(ImageDownloader::loadText("list.json"), R"({"list":[]})");
}

TEST_F(ImageCacheTest, APngWhoseChunksRunPastItsBytesIsNoPicture) {
    const std::string whole = Picture(Color::red());
    // The untouched picture has to decode first, so the two refusals below can only come from the
    // bytes changed.
    ASSERT_TRUE(ImageDownloader::DecodePicture(whole));
    // After the signature (8) and the header chunk (25): a chunk that claims 1 GiB, as the picture
    // fuzz target found; the decoder would read it for seconds.
    std::string claim("\x40\x00\x00\x00tRNS", 8);
    // The new chunk goes in at 8 + 25 = 33, right behind the header chunk. Its length field
    // 0x40000000 is 1,073,741,824 bytes, far more than follow it. The explicit 8 in `claim` is
    // needed because the literal holds zero bytes and would otherwise end after its first
    // character.
    std::string broken = whole.substr(0, 33) + claim + whole.substr(33);
    EXPECT_FALSE(ImageDownloader::DecodePicture(broken));
    // An end chunk has no data: 4 bytes of length, 4 of type and 4 of checksum make the 12 cut off
    // here.
    EXPECT_FALSE(ImageDownloader::DecodePicture(whole.substr(0, whole.size() - 12))) << "no end chunk";
}

TEST_F(ImageCacheTest, ReadsOfMissingOrEmptyPicturesAnswerNone) {
    EXPECT_FALSE(ImageDownloader::loadSprite("missing"));
    // Opening and closing the stream leaves a file of zero bytes, which exists but holds nothing
    // to decode.
    std::ofstream(dataDir / "empty").close();
    EXPECT_FALSE(ImageDownloader::loadSprite("empty"));
    std::ofstream(dataDir / "text") << "hello";
    EXPECT_FALSE(ImageDownloader::loadSprite("text"));
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
    EXPECT_TRUE(ImageDownloader::writeText("notes.txt", "a"));
    EXPECT_EQ(ImageDownloader::loadText("notes.txt"), "a");
}

class ImageLoaderTest : public ImageCacheTest {
protected:
    // Loader and image sit on the same object, so when the loader deactivates its object the
    // picture goes with it.
    game::ImageLoader* NewLoader() {
        engine::GameObject* go = engine::GameObject::Create("Icon");
        auto* loader = go->AddComponent<game::ImageLoader>();
        loader->rawImage = go->AddComponent<engine::Image>();
        return loader;
    }
    Color Shown(game::ImageLoader* loader) {
        auto& sprite = loader->rawImage->sprite;
        return sprite ? sprite->texture->GetPixel(0, 0) : Color(0, 0, 0, 0);
    }
};

TEST_F(ImageLoaderTest, ACachedPictureIsShownWithoutARequestAndAnEmptyAddressHides) {
    game::ImageLoader* loader = NewLoader();
    const std::string local = (dataDir / "icons" / "a.png").string();
    fs::create_directories(dataDir / "icons");
    std::ofstream(local, std::ios::binary) << Picture(Color::blue());
    // The backend was never given this picture, so blue can only come from the local file.
    loader->LoadFromUrl(backend->Url("/static/a.png"), local);
    RunUntil([&] { return loader->rawImage->sprite != nullptr; });
    EXPECT_EQ(Shown(loader), Color::blue());
    // The local path still names a valid picture; the empty address decides before the cache is
    // looked at.
    loader->LoadFromUrl("", local);
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    // Gives a stray request time to reach the backend before its absence is checked.
    RunFor(0.1);
    EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(ImageLoaderTest, ADownloadShowsAndKeepsOnlyAPicture) {
    backend->WriteData("static/a.png", Picture(Color::red()));
    game::ImageLoader* loader = NewLoader();
    const std::string local = (dataDir / "icons" / "a.png").string();
    loader->LoadFromUrl(backend->Url("/static/a.png"), local);
    // Waits for the file, not the sprite, so the check below also requires that the picture is
    // shown no later than it is kept.
    ASSERT_TRUE(RunUntil([&] { return fs::exists(local); }));
    EXPECT_EQ(Shown(loader), Color::red());

    backend::Faults page;
    page.status = 500;
    page.body = "<html>oops</html>";
    backend->SetFaults(page);
    const std::string other = (dataDir / "icons" / "b.png").string();
    // Without this the red picture of the first download would end the wait below at once.
    loader->rawImage->sprite = nullptr;
    loader->LoadFromUrl(backend->Url("/static/b.png"), other);
    ASSERT_TRUE(RunUntil([&] { return loader->rawImage->sprite != nullptr; }));
    EXPECT_EQ(loader->rawImage->sprite->texture->width(), 1) << "a blank picture in place of the error page";
    EXPECT_FALSE(fs::exists(other)) << "an error page is never kept";

    backend->Stop();
    loader->LoadFromUrlWithoutCache(backend->Url("/static/a.png"));
    ASSERT_TRUE(RunUntil([&] { return !loader->gameObject()->activeSelf(); }));
}

}  // namespace
