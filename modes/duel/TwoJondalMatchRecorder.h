#pragma once
// The match record of a two-player song: always of the two-player mode, whatever was stored.

#include "core/MatchRecorder.h"

namespace game {

class TwoJondalMatchRecorder final : public MatchRecorder {
  public:
    GameMode GetGameMode() const override { return GameMode::TwoJondal; }
};

}  // namespace game
