#pragma once
// Shows a picture from the web on the interface image beside it, straight from the web or through
// a local copy at a path the caller chooses (a complete path inside the data folder). The loads
// run on the shared routine runner and reach this component through a weak reference, so a
// loader removed with its screen is simply skipped when the answer comes.
//
// Only a 2xx answer that decodes as a picture is written to the local copy; an answer that is not
// a picture shows a blank 1 x 1 picture; a request that cannot connect hides the object.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace game {

class ImageLoader : public engine::ComponentOf<ImageLoader> {
public:
    engine::Ref<engine::Image> rawImage;  // the widget that shows the picture

    // Empty URL: hides this object. A file at localPath: shown from it, no request. Otherwise
    // downloaded, shown and kept at localPath.
    void LoadFromUrl(const std::string& url, const std::string& localPath);
    void LoadFromUrlWithoutCache(const std::string& url);
    void SetBackgroundColor(engine::Color colour);

private:
    static engine::Routine Download(engine::Ref<ImageLoader> self, std::string url, std::string localPath);
    static engine::Routine LoadLocal(engine::Ref<ImageLoader> self, std::string localPath);
    // Shows the bytes as a picture (a blank 1 x 1 one when they are not) and this object; true
    // when they were a picture.
    bool Show(const std::string& bytes);
};

}  // namespace game
