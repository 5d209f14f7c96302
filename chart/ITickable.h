#pragma once
// Something that moves on the song's beat: stage characters and small beat-driven widgets.

namespace game {

class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick(int bpm) = 0;
};

}  // namespace game
