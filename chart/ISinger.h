#pragma once
// A character that sings notes. Directions are note ids after mapping (0 to 7); the low two bits
// are the lane.

namespace game {

class ISinger {
  public:
    virtual ~ISinger() = default;
    virtual void Sing(int direction) = 0;
    virtual void SingLongStart(int direction) = 0;
    virtual void SingLongEnd(int direction) = 0;
    virtual void MissNote(int direction) = 0;
};

}  // namespace game
