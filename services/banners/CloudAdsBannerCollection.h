#pragma once
// The banner list of the cloud backend, which is also what the cache keeps: the raw banners, an
// order list carried along, and when the list was made (local time, "2026-12-30 14:05:09").
//
// Expired: never while savedDate is empty; always when it cannot be read or lies after now (a
// clock set back must not keep a list for ever); otherwise once cacheHours have passed since it.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "services/banners/CloudAdsBanner.h"

namespace game {

struct CloudAdsBannerCollection {
    std::vector<RawCloudAdsBanner> banners;
    std::vector<std::string> bannerOrders;
    std::string savedDate;  // set to now when made, unless the JSON brings one
    bool empty = false;     // the stand-in for nothing cached: always expired

    CloudAdsBannerCollection();
    static CloudAdsBannerCollection Empty();

    std::vector<std::shared_ptr<CloudAdsBanner>> All() const;
    // The banners of kind T not yet clicked, in list order, then the clicked ones.
    template <class T>
    std::vector<std::shared_ptr<T>> GetBanner() const {
        std::vector<std::shared_ptr<T>> fresh, clicked;
        for (const auto& banner : All())
            if (auto typed = std::dynamic_pointer_cast<T>(banner)) (typed->IsNotClicked() ? fresh : clicked).push_back(typed);
        fresh.insert(fresh.end(), clicked.begin(), clicked.end());
        return fresh;
    }

    bool Expired() const { return ExpiredAt(std::chrono::system_clock::now()); }
    bool ExpiredAt(std::chrono::system_clock::time_point now) const;

    engine::JsonNode ToJson() const;
    static CloudAdsBannerCollection FromJson(const engine::JsonNode& node);
};

}  // namespace game
