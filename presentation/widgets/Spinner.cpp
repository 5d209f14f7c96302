#include "presentation/widgets/Spinner.h"

#include <cmath>

#include "engine/Time.h"

namespace game {

void Spinner::Update() {
    if (!Progress) return;
    engine::Vector3 e = Progress->localEulerAngles();
    // Kept within one turn so the angle keeps its precision on a screen left open for hours.
    e.z = std::fmod(e.z + RotationSpeed * engine::Time::deltaTime, 360.0f);
    Progress->SetLocalEulerAngles(e);
}

}  // namespace game
