#pragma once
// Settings for turning sprite sheets into character animation states. The game only keeps them;
// the authoring tool that builds the states reads them.

#include <string>
#include <vector>

namespace game {

struct MappingKey {
    std::string key;
    std::string notKey;
    std::string mappingKey;
};

struct AnimatorImporter {
    std::vector<std::string> characterKeywords{"left", "right", "up", "down"};
    std::vector<MappingKey> mappingKeys;
    std::string idleStateName = "Idle";
    std::string idleXmlFilter = "idle";
    bool isKeepOtherAnim = true;
    bool isStripAnim = false;
};

}  // namespace game
