#pragma once
// A notice asking players of some countries (GameConfig::contactNoticeCountries, codes split at
// each comma, not trimmed) to contact the makers. Shown only when the country lookup succeeds and
// names one of them; it stays hidden otherwise, and while online calls are off nothing is asked.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class NoticeContactAdmin : public engine::ComponentOf<NoticeContactAdmin> {
public:
    engine::Ref<engine::GameObject> bg;  // the notice panel, hidden in the scene

    void Start() override;
    void CheckCountry();
    void OnCountryResult(bool ok, const std::string& countryCode);
};

}  // namespace game
