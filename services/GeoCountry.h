#pragma once
// Which country the device is in, by its public address, from the geolocation service of
// online.json ("geolocation"; its JSON answer at "/json" with "status" and "countryCode").

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace game {

class GeoCountry {
public:
    // Never answers while online calls are off. A service that cannot be reached, answers an
    // error status or no JSON object answers (false, ""); otherwise ok is whether "status" is
    // "success". The request goes when the routine ends, whichever way.
    static engine::Routine GetCurrentGeoCountry(std::function<void(bool ok, std::string countryCode)> callback);
};

}  // namespace game
