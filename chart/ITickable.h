#pragma once
// Something that moves on the song's beat: stage characters and small beat-driven widgets. The song
// clock calls Tick with the tempo on every beat; BeatHandler is the shape of its beat events'
// listeners.

#include <functional>

namespace game {

class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick(int bpm) = 0;
};

using BeatHandler = std::function<void(int bpm)>;

}  // namespace game
