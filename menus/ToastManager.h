#pragma once
// Shows short rising messages ("No ads! Please try again later!"). Game-wide, made on first use;
// it takes a toast object from its pool (or makes one from the resource "Toast"), places it under
// the scene's ToastHolder and lets the toast run.

#include <functional>
#include <string>

#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "menus/IToastCache.h"

namespace game {

class ToastManager : public Singleton<ToastManager>, public IToastCache {
public:
    static constexpr const char* kResource = "Toast";

    ObjectPool pool;

    // `duration` is not used (every caller passes 0); onDone may be none.
    void showToast(const std::string& text, int duration = 0, std::function<void()> onDone = nullptr);
    void backToCache(engine::GameObject* object) override;
};

}  // namespace game
