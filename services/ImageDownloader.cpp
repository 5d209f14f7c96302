#include "services/ImageDownloader.h"

#include "core/FileSystem.h"
#include "engine/Log.h"

namespace game {
namespace {

// The data-folder file system takes paths relative to the folder; "/x.json" names "x.json".
std::string RelativeName(const std::string& name) {
    size_t start = name.find_first_not_of('/');
    return start == std::string::npos ? std::string() : name.substr(start);
}

}  // namespace

bool ImageDownloader::isFileExist(const std::string& name) {
    std::string relative = RelativeName(name);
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
    return std::move(*read.value);
}

}  // namespace game
