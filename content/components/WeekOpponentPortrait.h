#pragma once
// The opponent of the story week being shown, on a week card that several weeks share: the
// picture is taken again whenever the card is shown.

#include "engine/Component.h"

namespace content {

class WeekOpponentPortrait : public engine::ComponentOf<WeekOpponentPortrait> {
public:
    void OnEnable() override;
};

}  // namespace content
