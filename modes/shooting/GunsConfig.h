#pragma once
// The guns of the shooting mode, in the chooser's order: a data asset ("Configs/GunsConfig") that
// lists the gun templates. A gun id counts only when the list has it.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

class GunController;

class GunsConfig : public engine::ComponentOf<GunsConfig> {
public:
    static constexpr const char* kResource = "Configs/GunsConfig";

    std::vector<engine::Ref<GunController>> listGuns;

    // The built-in list, or none (a warning) when the game has none.
    static GunsConfig* Load();
    bool Lists(const std::string& gunId) const;
    // The player's gun when this list has it, else the default gun: an id read back from an old
    // or edited save is never used as it stands.
    std::string UsableGunId() const;
};

}  // namespace game
