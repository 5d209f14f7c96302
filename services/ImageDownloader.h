#pragma once
// Pictures fetched from the web for banners, and plain files of the persistent data folder, by a
// name relative to it. Reads answer none, false or the empty text instead of failing, and log why.
// Names never reach outside the data folder: a name with ".." or one that a link leads out of is
// refused (logged) like a missing file.
//
// The picture cache keeps only what is worth showing: a download is saved when it ended with a 2xx
// status and its bytes decode as a picture (saved as PNG) or parse as JSON ("json" kind), and the
// file is replaced atomically, so an error page or half a picture is never cached. Only http and
// https addresses are fetched, at most kMaxDownloadBytes of them. A failed download is a warning
// (a game without network is not in error); addresses are logged without their query.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Sprite;
class Texture2D;
class WebRequest;
}  // namespace engine

namespace game {

class ImageDownloader {
public:
    static constexpr size_t kMaxDownloadBytes = size_t(16) << 20;

    // Fetches `url` into the data folder as `name` ("image": re-encoded as PNG; "json": as
    // received; any other kind: fetched, not written), then calls back with true. A failed download
    // writes nothing and never calls back. The flag is not used.
    static std::shared_ptr<engine::WebRequest> download(const std::string& url, const std::string& name,
                                                        const std::string& type, std::function<void(bool)> callback,
                                                        bool flag);
    // The same without a callback, leaving a file that exists already as it is.
    static std::shared_ptr<engine::WebRequest> download(const std::string& url, const std::string& name,
                                                        const std::string& type);
    // Calls back with the picture at `url`; a failure is logged and never calls back.
    static void LoadImgFromURL(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> callback);

    // The saved picture as a sprite over the whole of it, pivot at the centre; none when the file
    // is missing, empty, unreadable (logged) or not a picture (logged).
    static std::shared_ptr<engine::Sprite> loadSprite(const std::string& name);
    // Shows the picture at data folder + path (the caller includes the separator) on the widget;
    // false when it is missing, unreadable (logged), empty or not a picture.
    static bool loadImage(engine::Image* widget, const std::string& path);

    // Whether persistent data folder + "/" + name is a file. The chart loaders pass "/" + name,
    // so leading separators are taken as part of the join.
    static bool isFileExist(const std::string& name);
    // The whole file as text; "" (and the failure in the information log) when it cannot be read.
    static std::string loadText(const std::string& name);
    // Replaces the whole file (atomically); false, with the failure logged, when it could not.
    static bool writeText(const std::string& name, const std::string& text);

    // The picture decoder of the cache: every pixel decoded now, or none when the bytes are not a
    // whole PNG or JPEG within the engine's size budget.
    static std::shared_ptr<engine::Texture2D> DecodePicture(std::string_view bytes);
};

}  // namespace game
