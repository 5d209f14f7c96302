#pragma once
// Runs a routine that belongs to no screen (a picture download, a click count) on an object of its
// own. The object is kept across scene changes and goes away as soon as its routine ends, so
// finished downloads leave nothing behind. Code in the routine reaches scene objects through
// engine::Ref only: the screen that asked may be gone when it resumes.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class RoutineRunner : public engine::ComponentOf<RoutineRunner> {
public:
    static engine::Coroutine Run(engine::Routine routine);

private:
    engine::Routine RunThenRemove(engine::Routine routine);
};

}  // namespace game
