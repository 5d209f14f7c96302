#pragma once
// The app-open advert's manager. Here only its clock: the real time since start-up of the last
// full-screen advert it counts its minimum gap from (the result panel sets it when it opens).

#include "core/Singleton.h"

namespace game {

class AppOpenAdsManager : public Singleton<AppOpenAdsManager> {
public:
    float lastTimeShowAppOpenAd = -1000000.0f;
};

}  // namespace game
