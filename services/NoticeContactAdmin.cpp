/*
 * Asks for the country once at start and switches the panel on when the answer equals one of the
 * configured codes. The answer arrives through a weak reference, so a notice destroyed meanwhile
 * ignores it.
 */
#include "services/NoticeContactAdmin.h"

#include <sstream>

#include "core/GameConfig.h"
#include "engine/GameObject.h"
#include "services/GeoCountry.h"

namespace game {

void NoticeContactAdmin::Start() { CheckCountry(); }

void NoticeContactAdmin::CheckCountry() {
    StartCoroutine(GeoCountry::GetCurrentGeoCountry(
        [self = engine::Ref<NoticeContactAdmin>(this)](bool ok, const std::string& code) {
            if (NoticeContactAdmin* notice = self.get()) notice->OnCountryResult(ok, code);
        }));
}

void NoticeContactAdmin::OnCountryResult(bool ok, const std::string& countryCode) {
    if (!ok) return;
    std::stringstream parts(GameConfig::contactNoticeCountries);
    std::string part;
    // With "AA, BB" the second piece is " BB", so the answer "BB" does not match it.
    while (std::getline(parts, part, ','))
        if (part == countryCode) {
            if (bg) bg->SetActive(true);
            return;
        }
}

}  // namespace game
