/*
 * Sets its object active while the remote integer for its key is above zero. Start applies the
 * value at hand, then subscribes so that each later remote load applies it again, and OnDestroy
 * drops the subscription. The subscription lasts until destruction, not until the object is
 * hidden, so a fresh value can bring a hidden object back.
 */
#include "presentation/widgets/ObjectEnableController.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "services/RemoteConfig.h"

namespace game {

const char* RemoteKeyOf(ObjectEnableKey key) {
    switch (key) {
        case ObjectEnableKey::NOTE_UP_MODE: return "ONOTEUP";
        case ObjectEnableKey::TWO_JONDAL_MODE: return "OTWOJD";
        case ObjectEnableKey::CHALLENGE_MODE: return "OCHALLEGE";
        case ObjectEnableKey::PEBBLON_MODE: return "OPEBBLON";
        case ObjectEnableKey::SHOOTING_GAME_MODE: return "OSHOOTINGG";
        case ObjectEnableKey::CHARACTER_TEST_MODE: return "OCHARTEST";
        case ObjectEnableKey::LUCKY_STAR_BOOST_ITEM: return "OLSBT";
        case ObjectEnableKey::IS_CALL_API_REQUEST: return "ISCLLAPI";
        case ObjectEnableKey::DEFAULT: break;
    }
    return "ODEFAULT";
}

void ObjectEnableController::UpdateInfo() {
    // A key with no remote value falls back to the member DEFAULT, initially 1, so the object
    // shows; a remote 0 or a negative number hides it.
    gameObject()->SetActive(RemoteConfig::GetRemoteInt(RemoteKeyOf(name), DEFAULT) > 0);
}

void ObjectEnableController::Start() {
    UpdateInfo();
    RemoteConfig* remote = RemoteConfig::ins.get();
    if (!remote) return;
    engine::Ref<ObjectEnableController> self(this);
    listenerId_ = remote->onRemoteConfigLoad.AddListener([self] {
        if (ObjectEnableController* c = self.get()) c->UpdateInfo();
    });
}

void ObjectEnableController::OnDestroy() {
    if (RemoteConfig* remote = RemoteConfig::ins.get(); remote && listenerId_ != 0)
        remote->onRemoteConfigLoad.RemoveListener(listenerId_);
    listenerId_ = 0;
}

}  // namespace game
