#pragma once
// The unlock-by-advert step the row pickers share: one rewarded advert; its reward runs the
// picker's unlock, a failure or a skip only shows its toast. The picker is held weakly, so an
// advert that ends after its row went away does nothing.

#include <string>

#include "engine/Ref.h"
#include "menus/ToastManager.h"
#include "services/AdsManager.h"

namespace game {

inline void ShowUnlockToast(const std::string& text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text, 0, nullptr);
}

template <class Picker>
void ShowRewardedUnlock(Picker* picker, void (Picker::*onReward)(), const char* failToast, const char* skipToast) {
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        ShowUnlockToast(failToast);
        return;
    }
    engine::Ref<Picker> self(picker);
    ads->ShowRewardedAd(
        [self, onReward] {
            if (Picker* p = self.get()) (p->*onReward)();
        },
        [failToast] { ShowUnlockToast(failToast); }, [skipToast] { ShowUnlockToast(skipToast); },
        /*hideLoading=*/true);
}

}  // namespace game
