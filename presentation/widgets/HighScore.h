#pragma once
// The best-score label of a song or a week: "Highscore: 12,345", shown only once something was
// scored. Song rows and the week select refresh it with their own id.

#include <string>

#include "engine/Component.h"

namespace game {

class HighScore : public engine::ComponentOf<HighScore> {
public:
    static constexpr const char* kPrefix = "Highscore: ";

    std::string id;  // the high-score key: a song id or a week's key

    void Start() override;
    void RefreshInfo(const std::string& newId);
};

}  // namespace game
