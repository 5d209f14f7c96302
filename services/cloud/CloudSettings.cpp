#include "services/cloud/CloudSettings.h"

#include <optional>

#include "core/GameStatics.h"

namespace game {

namespace {
std::optional<CloudSettings> current;
const bool kResetRegistered = (RegisterStaticReset([] { CloudSettings::Reset(); }), true);

CloudSettings FromOnlineSettings() { return {}; }
}  // namespace

const CloudSettings& CloudSettings::Current() {
    if (!current) current = FromOnlineSettings();
    return *current;
}

void CloudSettings::Use(CloudSettings settings) { current = std::move(settings); }
void CloudSettings::Reset() { current.reset(); }

}  // namespace game
