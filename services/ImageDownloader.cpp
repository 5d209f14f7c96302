/*
 * Downloads pictures and JSON into the data folder and reads them back as sprites, widget images
 * or text. The public download calls start a routine on RoutineRunner and hand the request back
 * straight away, so the result arrives later, through the callback or as a file. A download is
 * checked by Keepable before it is written. Pictures from the web and from disk pass through the
 * same DecodePicture, and the functions that touch files first bring the name to its relative form
 * with RelativeName.
 */
#include "services/ImageDownloader.h"

#include <vector>

#include "core/FileSystem.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfaceCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/web/WebRequest.h"
#include "services/RoutineRunner.h"

namespace game {
namespace {

// The data-folder file system takes paths relative to the folder; "/x.json" names "x.json".
std::string RelativeName(const std::string& name) {
    // Only leading separators go: "//a/b.png" becomes "a/b.png", while "" and "/" become the empty
    // name, which callers treat as no file.
    size_t start = name.find_first_not_of('/');
    return start == std::string::npos ? std::string() : name.substr(start);
}

std::shared_ptr<engine::WebRequest> NewDownload(const std::string& url) {
    auto request = engine::WebRequest::Get(url);
    // The limit has to be set before the routine sends the request; both download forms and
    // LoadImgFromURL get it by coming through here.
    request->maxBodyBytes = ImageDownloader::kMaxDownloadBytes;
    return request;
}

std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture2D> texture) {
    engine::Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The rectangle is worked out in its own statement first, because the texture pointer is moved
    // away in this call. The pivot is given as a fraction, so 0.5, 0.5 is the centre.
    return engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f});
}

bool IsKeptKind(const std::string& type) { return type == "image" || type == "json"; }

// The bytes of a finished download worth keeping under its kind, or nothing (and why).
std::optional<std::string> Keepable(const engine::WebRequest& request, const std::string& type, std::string& why) {
    const std::string& bytes = request.downloadHandler().data();
    if (type == "json") {
        // Parsing serves only as a test here; the bytes returned are the ones received, with their
        // spacing and member order.
        if (engine::JsonNode::Parse(bytes)) return bytes;
        why = "the answer is not JSON";
        return std::nullopt;
    }
    auto picture = ImageDownloader::DecodePicture(bytes);
    // An empty string stands for both a failed decode and a failed encode; whether picture is set
    // tells the two apart for the message below.
    std::string png = picture ? picture->EncodeToPNG() : std::string();
    if (!png.empty()) return png;
    why = picture ? "the picture could not be encoded" : "the answer is not a picture";
    return std::nullopt;
}

// Every early exit skips the callback, so a caller that waits for it learns of a failure only from
// the request it was handed. The shared pointer keeps the request alive until the routine ends,
// even if the caller drops its own.
engine::Routine SaveRoutine(std::shared_ptr<engine::WebRequest> request, std::string name, std::string type,
                            std::function<void(bool)> callback, bool keepExisting) {
    co_await request->SendWebRequest();
    const std::string shown = engine::WebRequest::LoggableUrl(request->url());
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Debug::LogWarning("Download of " + shown + " failed: " + request->error());
        co_return;
    }
    const std::string relative = RelativeName(name);
    // This joined path serves the log lines only and may show a double slash for a name such as
    // "/a.png"; the file calls use the relative name.
    const std::string path = engine::Application::persistentDataPath() + "/" + name;
    LocalFileSystemB files;
    // The test comes after the transfer, so an existing file spares the write but not the
    // download.
    if (keepExisting && !relative.empty() && files.Exists(relative)) {
        engine::Debug::Log("File exists :: " + path);
        co_return;
    }
    engine::Debug::Log("Download 100%, save image to disc ...");
    // Other kinds skip the block and go straight to the callback with nothing on disk, so true
    // does not by itself mean that a file exists.
    if (IsKeptKind(type)) {
        std::string why;
        std::optional<std::string> keep = Keepable(*request, type, why);
        if (!keep) {
            engine::Debug::LogWarning("Download of " + shown + " not saved: " + why);
            co_return;
        }
        // The file system refuses names outside the data folder and logs why.
        if (relative.empty() || files.WriteAllBytes(relative, std::vector<uint8_t>(keep->begin(), keep->end())).empty())
            co_return;
    }
    if (callback) callback(true);
    engine::Debug::Log("Downloaded finish" + path);
}

// Hands the decoded texture to the callback without writing a file. A failed transfer and bytes
// that do not decode both leave picture null and share the one warning below.
engine::Routine TextureRoutine(std::shared_ptr<engine::WebRequest> request,
                               std::function<void(std::shared_ptr<engine::Texture2D>)> callback) {
    co_await request->SendWebRequest();
    std::shared_ptr<engine::Texture2D> picture;
    if (request->result() == engine::WebRequest::Result::Success)
        picture = ImageDownloader::DecodePicture(request->downloadHandler().data());
    if (!picture) {
        // After a transfer that worked, the request has no error text to give, so the message
        // falls back to the decoding failure.
        engine::Debug::LogWarning("Picture " + engine::WebRequest::LoggableUrl(request->url()) + " not loaded: " +
                                  (request->error().empty() ? "not a picture" : request->error()));
        co_return;
    }
    if (callback) callback(std::move(picture));
}

// The bytes of a data-folder file, or none; a missing or empty file is no failure to log.
std::optional<std::string> ReadPicture(const std::string& relative) {
    if (relative.empty()) return std::nullopt;
    LocalFileSystemB files;
    if (!files.Exists(relative)) return std::nullopt;
    FileRead<std::vector<uint8_t>> read = files.ReadAllBytes(relative);
    if (!read) {
        engine::Debug::Log("Cannot read '" + relative + "': " + read.error);
        return std::nullopt;
    }
    // An empty file is answered like a missing one, which keeps loadSprite from logging it as "not
    // a picture".
    if (read.value->empty()) return std::nullopt;
    return std::string(read.value->begin(), read.value->end());
}

}  // namespace

std::shared_ptr<engine::WebRequest> ImageDownloader::download(const std::string& url, const std::string& name,
                                                              const std::string& type,
                                                              std::function<void(bool)> callback, bool /*flag*/) {
    engine::Debug::Log("Downloading...");
    engine::Debug::Log("URL :: " + engine::WebRequest::LoggableUrl(url));
    auto request = NewDownload(url);
    // The final false means that an existing file is replaced by the new download.
    RoutineRunner::Run(SaveRoutine(request, name, type, std::move(callback), false));
    return request;
}

std::shared_ptr<engine::WebRequest> ImageDownloader::download(const std::string& url, const std::string& name,
                                                              const std::string& type) {
    engine::Debug::Log("Downloading...");
    auto request = NewDownload(url);
    // The null callback is allowed because SaveRoutine tests it before the call; the final true
    // keeps a file that is already there.
    RoutineRunner::Run(SaveRoutine(request, name, type, nullptr, true));
    return request;
}

void ImageDownloader::LoadImgFromURL(const std::string& url,
                                     std::function<void(std::shared_ptr<engine::Texture2D>)> callback) {
    RoutineRunner::Run(TextureRoutine(NewDownload(url), std::move(callback)));
}

std::shared_ptr<engine::Texture2D> ImageDownloader::DecodePicture(std::string_view bytes) {
    std::vector<engine::Color32> pixels;
    int width = 0, height = 0;
    // The decoder refuses what would cost it dear: a header over the budget, PNG chunks past the bytes.
    if (!engine::DecodeImage(bytes.data(), bytes.size(), pixels, width, height) || width <= 0 || height <= 0)
        return nullptr;
    // The texture is made only after the decoder has succeeded with positive sizes, so callers
    // need to check just the pointer before using width and height.
    auto texture = std::make_shared<engine::Texture2D>();
    texture->SetPixels32(std::move(pixels), width, height);
    return texture;
}

std::shared_ptr<engine::Sprite> ImageDownloader::loadSprite(const std::string& name) {
    auto bytes = ReadPicture(RelativeName(name));
    if (!bytes) return nullptr;
    auto picture = DecodePicture(*bytes);
    if (!picture) {
        engine::Debug::Log("'" + name + "' is not a picture");
        return nullptr;
    }
    return WholeSprite(std::move(picture));
}

bool ImageDownloader::loadImage(engine::Image* widget, const std::string& path) {
    auto bytes = ReadPicture(RelativeName(path));
    if (!bytes) return false;
    auto picture = DecodePicture(*bytes);
    if (!picture) return false;
    // The widget is optional: with null the file is still read and decoded, and the result then
    // tells only whether it could be shown. When an earlier step fails, the widget keeps the
    // sprite it had.
    if (widget) widget->sprite = WholeSprite(std::move(picture));
    return true;
}

bool ImageDownloader::isFileExist(const std::string& name) {
    std::string relative = RelativeName(name);
    // An empty relative name is answered here without asking the file system.
    return !relative.empty() && LocalFileSystemB().Exists(relative);
}

std::string ImageDownloader::loadText(const std::string& name) {
    std::string relative = RelativeName(name);
    if (relative.empty()) {
        engine::Debug::Log("Cannot read '" + name + "': no file name");
        return "";
    }
    FileRead<std::string> read = LocalFileSystemB().ReadAllText(relative);
    if (!read) {
        engine::Debug::Log("Cannot read '" + name + "': " + read.error);
        return "";
    }
    // The value may be taken only after the check above; it is moved out since read ends with this
    // function.
    return std::move(*read.value);
}

bool ImageDownloader::writeText(const std::string& name, const std::string& text) {
    std::string relative = RelativeName(name);
    if (relative.empty()) {
        engine::Debug::LogError("Cannot write '" + name + "': no file name");
        return false;
    }
    // The file system answers a failed write with an empty string, so a non-empty answer is
    // success.
    return !LocalFileSystemB().WriteAllText(relative, text).empty();
}

}  // namespace game
