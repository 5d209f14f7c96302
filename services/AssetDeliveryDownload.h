#pragma once
// Fetches the asset pack of a song's story week from the store's asset-pack service, reports a
// percentage text while it downloads, asks the player before a download over mobile data, and
// serves the pack's stage templates by name. Game-wide, made on first use.
//
// A new LoadPack while one is running supersedes it: the earlier request ends without touching
// isDone or the loaded pack, so a caller waiting on isDone gets the pack it asked for.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace platform {
class AssetBundle;
}

namespace game {

class Song;

class AssetDeliveryDownload : public Singleton<AssetDeliveryDownload> {
public:
    bool isDone = false;
    std::string weekId;
    std::string statusText;
    std::shared_ptr<platform::AssetBundle> loadedBundle;
    // Consulted before the bundle; nothing here fills it.
    std::map<std::string, engine::Ref<engine::GameObject>> templateCache;

    void LoadPack(const std::shared_ptr<Song>& song, std::function<void()> onDone = nullptr,
                  std::function<void()> onFail = nullptr);
    bool HasLoadedMap() const;
    // The stage template of that name (Instantiate it), or none.
    engine::GameObject* LoadMap(const std::string& name) const;

    // "Downloading data...45%": the whole percentage, cut, of a progress from 0 to 1.
    static std::string StatusText(float progress);

private:
    engine::Routine LoadPackRoutine(std::string pack, std::function<void()> onDone, std::function<void()> onFail,
                                    int generation);
    engine::Coroutine running_;
    int generation_ = 0;
};

}  // namespace game
