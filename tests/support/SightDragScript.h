#pragma once
// The perfect player of the shooting mode: one finger goes down when the music starts and stays
// down for the whole song, and drags the sight onto each player note's lane just before the note
// reaches the tap line (and keeps it there to the end of a long note). Notes that come while the
// sight is held on a long note elsewhere, or with another note of a chord, are left to pass.
//
// The finger's screen x for a sight x follows the gun's drag: the sight moves by
// dx / screen width x (max - min) x 2 from where the drag began, so the finger starts at the
// screen's middle with the sight at rest (0) and goes to middle + x x width / ((max - min) x 2).

#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/Ref.h"
#include "tests/support/PerfectScript.h"

namespace game {
class GameController;
}

namespace testing_support {

struct SightMove {
    double musicTime = 0.0;
    float sightX = 0.0f;
};

class SightDragScript {
  public:
    // Seconds before a note's arrival at which the sight reaches its lane.
    static constexpr double kLead = 1.0 / 30.0;

    // From the perfect player's notes of the live match.
    static SightDragScript FromPerfect(const PerfectScript& perfect);
    const std::vector<SightMove>& moves() const { return moves_; }
    // The notes the sight is brought to.
    int aimedNotes() const { return aimed_; }
    // Sends the finger's events as the match's music reaches them; the sight's range is read
    // from the live gun and the screen width from the engine when the first event goes out.
    std::shared_ptr<engine::InputSource> Feed(engine::Ref<game::GameController> match) const;

  private:
    std::vector<SightMove> moves_;
    int aimed_ = 0;
};

}  // namespace testing_support
