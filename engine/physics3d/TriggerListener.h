#pragma once
// A component that wants to hear when a trigger contact of its object begins also derives from
// this. The fixed step tells both objects of a new contact, once, in the step it starts; the
// contact must end (the two stop overlapping) before it can begin again.

namespace engine {

class Collider;
class Collider2D;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(const Collider& other) { (void)other; }
    virtual void OnTriggerEnter2D(const Collider2D& other) { (void)other; }
};

}  // namespace engine
