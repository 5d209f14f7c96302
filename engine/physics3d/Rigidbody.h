#pragma once
// A body that the fixed step moves. While kinematic it is left where its object is put; once not
// kinematic it keeps its velocity and, with useGravity, falls under Physics::gravity. There are no
// collisions: the one body of a scene only ever flies off and falls.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity;

    // One fixed step of dt seconds: velocity, then position (semi-implicit Euler).
    void Integrate(float dt);
};

}  // namespace engine
