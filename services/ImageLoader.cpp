/*
 * Fills an interface image from a web address or from a stored file. LoadFromUrl picks the
 * routine: a stored copy is read without touching the network, otherwise the picture is downloaded
 * and perhaps stored for next time. Both routines end in Show, and both run on RoutineRunner with
 * a Ref to the loader, which they test before use because the loader may be gone by then.
 */
#include "services/ImageLoader.h"

#include <vector>

#include "core/StoreProvider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/web/WebRequest.h"
#include "services/ImageDownloader.h"
#include "services/RoutineRunner.h"

namespace game {

void ImageLoader::LoadFromUrl(const std::string& url, const std::string& localPath) {
    if (url.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    // A stored copy wins whatever the address is, so a changed picture needs a new local path to
    // be fetched.
    if (!localPath.empty() && StoreProvider::instance.FileSystem().Exists(localPath)) {
        RoutineRunner::Run(LoadLocal(engine::Ref<ImageLoader>(this), localPath));
        return;
    }
    RoutineRunner::Run(Download(engine::Ref<ImageLoader>(this), url, localPath));
}

void ImageLoader::LoadFromUrlWithoutCache(const std::string& url) {
    // The empty path is what turns storing off in Download.
    RoutineRunner::Run(Download(engine::Ref<ImageLoader>(this), url, ""));
}

void ImageLoader::SetBackgroundColor(engine::Color colour) {
    if (engine::Image* image = rawImage.get()) image->color = colour;
}

bool ImageLoader::Show(const std::string& bytes) {
    std::shared_ptr<engine::Texture2D> picture = ImageDownloader::DecodePicture(bytes);
    const bool decoded = picture != nullptr;
    // Undecodable bytes give a single transparent pixel, so the image shows nothing instead of
    // keeping the previous sprite.
    if (!decoded) picture = engine::Texture2D::Create(1, 1, engine::Color(1, 1, 1, 0));
    gameObject()->SetActive(true);
    if (engine::Image* image = rawImage.get()) {
        // The size must be read before the next line moves the texture pointer away.
        engine::Rect whole(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
        image->sprite = engine::Sprite::Create(std::move(picture), whole, {0.5f, 0.5f});
    }
    return decoded;
}

engine::Routine ImageLoader::Download(engine::Ref<ImageLoader> self, std::string url, std::string localPath) {
    auto request = engine::WebRequest::Get(url);
    request->maxBodyBytes = ImageDownloader::kMaxDownloadBytes;
    co_await request->SendWebRequest();
    ImageLoader* loader = self.get();
    // The wait can outlast the loader; without this test the calls below would go through a null
    // pointer.
    if (!loader) co_return;
    const std::string shown = engine::WebRequest::LoggableUrl(url);
    // An error status is not caught here: its body still goes to Show, and an error page ends as
    // the transparent pixel.
    if (request->result() == engine::WebRequest::Result::ConnectionError ||
        request->result() == engine::WebRequest::Result::DataProcessingError) {
        engine::Debug::LogWarning("Picture " + shown + " not loaded: " + request->error());
        loader->gameObject()->SetActive(false);
        co_return;
    }
    engine::Debug::Log("Download " + shown + " succes");
    const std::string& bytes = request->downloadHandler().data();
    const bool picture = loader->Show(bytes);
    // A picture that came with an error status is shown but not stored. What is stored are the
    // received bytes, not a re-encoded copy.
    const bool keep = picture && !localPath.empty() && request->result() == engine::WebRequest::Result::Success;
    // The file system writes atomically, makes missing folders and logs its own failures.
    if (keep) StoreProvider::instance.FileSystem().WriteAllBytes(localPath, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

engine::Routine ImageLoader::LoadLocal(engine::Ref<ImageLoader> self, std::string localPath) {
    engine::Debug::Log("LOAD FROM LOCAL: " + localPath);
    FileRead<std::vector<uint8_t>> read = StoreProvider::instance.FileSystem().ReadAllBytes(localPath);
    if (ImageLoader* loader = self.get())
        loader->Show(read ? std::string(read.value->begin(), read.value->end()) : std::string());
    // Show has already run by now; this wait is also what makes the function a coroutine.
    co_await engine::NextFrame();
}

}  // namespace game
