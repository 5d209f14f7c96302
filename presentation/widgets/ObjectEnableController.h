#pragma once
// Shows its object only while a remote switch allows it (a mode's entry, the lucky-star item,
// online calls), following fresh remote values as they arrive.

#include "engine/Component.h"

namespace game {

enum class ObjectEnableKey {
    DEFAULT = 0,
    NOTE_UP_MODE = 1,
    TWO_JONDAL_MODE = 2,
    CHALLENGE_MODE = 3,
    PEBBLON_MODE = 4,
    SHOOTING_GAME_MODE = 5,
    CHARACTER_TEST_MODE = 6,
    LUCKY_STAR_BOOST_ITEM = 7,
    IS_CALL_API_REQUEST = 8,
};

// The remote key of a switch; a value outside the list reads the DEFAULT switch's key.
const char* RemoteKeyOf(ObjectEnableKey key);

class ObjectEnableController : public engine::ComponentOf<ObjectEnableController> {
public:
    int DEFAULT = 1;  // the value when the remote key has none, or none that parses
    ObjectEnableKey name = ObjectEnableKey::DEFAULT;

    void Start() override;
    void OnDestroy() override;
    void UpdateInfo();

private:
    int listenerId_ = 0;  // our subscription to fresh remote values, 0 when none
};

}  // namespace game
