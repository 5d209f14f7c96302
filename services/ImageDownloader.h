#pragma once
// Plain files of the persistent data folder, by a name relative to it. Reads answer false or the
// empty text instead of failing, and log why. Names never reach outside the data folder: a name
// with ".." or one that a link leads out of is refused (logged) like a missing file.

#include <string>

namespace game {

class ImageDownloader {
public:
    // Whether persistent data folder + "/" + name is a file. The chart loaders pass "/" + name,
    // so leading separators are taken as part of the join.
    static bool isFileExist(const std::string& name);
    // The whole file as text; "" (and the failure in the information log) when it cannot be read.
    static std::string loadText(const std::string& name);
};

}  // namespace game
