#pragma once
// A place a scene-object template can be loaded from; a load answers one component of it.

#include <functional>
#include <string>

#include "core/AssetRoutine.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class IAssetSource {
  public:
    // Picks the wanted component out of a loaded template; none when it has none.
    using Picker = std::function<engine::Component*(engine::GameObject&)>;
    using FoundCallback = std::function<void(engine::Component*)>;
    using FailedCallback = std::function<void()>;

    virtual ~IAssetSource() = default;

    // Loads the template and answers its component of type T, through the callbacks (either may
    // be none) and the values the routine yields.
    template <class T>
    AssetRoutine Load(std::function<void(T*)> onSuccess = {}, std::function<void()> onFailed = {}) {
        FoundCallback found;
        if (onSuccess) found = [onSuccess](engine::Component* c) { onSuccess(dynamic_cast<T*>(c)); };
        return LoadComponent(PickerOf<T>(), std::move(found), std::move(onFailed));
    }

    template <class T>
    static Picker PickerOf() {
        return [](engine::GameObject& go) -> engine::Component* { return go.GetComponent<T>(); };
    }

    virtual AssetRoutine LoadComponent(Picker pick, FoundCallback onSuccess, FailedCallback onFailed) = 0;
};

// Common base of the sources. Disposing one releases nothing it loaded.
class AssetSource : public IAssetSource {
  public:
    virtual void Dispose() {}
};

}  // namespace game
