#include "presentation/AdvertGate.h"

#include <memory>

#include "services/AdsManager.h"

namespace game {

void AdvertGate::Then(bool isMain, std::function<void()> goOn) {
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        if (goOn) goOn();
        return;
    }
    // Shared by both callbacks, so whichever comes first goes on and the other finds it used.
    auto pending = std::make_shared<std::function<void()>>(std::move(goOn));
    auto once = [pending] {
        std::function<void()> fn = std::move(*pending);
        *pending = nullptr;
        if (fn) fn();
    };
    ads->ShowAdsAndLoading(
        isMain,
        [once](bool shown) {
            if (!shown) once();
        },
        once);
}

}  // namespace game
