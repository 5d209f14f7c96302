/*
 * Answers the clients' addresses and tokens from OnlineConfig, unless Use has put other settings
 * in place; those win until Reset, which is also registered as a static reset.
 */
#include "services/cloud/CloudSettings.h"

#include <optional>

#include "core/GameStatics.h"
#include "services/OnlineConfig.h"

namespace game {

namespace {
std::optional<CloudSettings> chosen;  // put in place by a test
CloudSettings current;
const bool kResetRegistered = (RegisterStaticReset([] { CloudSettings::Reset(); }), true);

std::string Entry(std::string_view name) { return OnlineConfig::Get(name).value_or(""); }
}  // namespace

const CloudSettings& CloudSettings::Current() {
    if (chosen) return *chosen;
    // Refills one shared object, so references returned earlier see the new values. The order must
    // match the members' declaration.
    current = {Entry(OnlineConfig::kSupporter), Entry(OnlineConfig::kLeaderboard), Entry(OnlineConfig::kAdsBanners),
               Entry(OnlineConfig::kSupporterToken), Entry(OnlineConfig::kCloudToken)};
    return current;
}

void CloudSettings::Use(CloudSettings settings) { chosen = std::move(settings); }
void CloudSettings::Reset() { chosen.reset(); }

}  // namespace game
