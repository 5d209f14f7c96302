#pragma once
// The clips of the home intro, in the order they are offered: a data asset of the resources
// ("GameIntroDataConfig", a JSON text):
//
//   { "listGameIntroData": [ { "url": "https://...", "startTime": 0, "endTime": 20 } ] }
//
// A text that cannot be read is one error line and no clip; an entry without an address is a
// warning and is left out, so the intro never blocks the title.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameIntroData.h"

namespace game {

class GameIntroDataConfig {
public:
    static constexpr const char* kResource = "GameIntroDataConfig";

    std::vector<GameIntroData> listGameIntroData;

    // The resource loader.
    static std::shared_ptr<GameIntroDataConfig> LoadResource(const std::string& path);
    static std::shared_ptr<GameIntroDataConfig> Parse(std::string_view text, const std::string& origin);
};

}  // namespace game
