/*
 * Turns the perfect player's notes into timed sight moves, then replays them as pointer events.
 * FromPerfect picks the notes in press order; Feed hands the moves to an input source, whose Poll
 * compares them with the music clock. The finger is never lifted, so one drag carries the sight
 * through the song.
 */
#include "tests/support/SightDragScript.h"

#include <algorithm>

#include "chart/MusicController.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "match/GameController.h"
#include "modes/shooting/GunController.h"

namespace testing_support {
namespace {

class SightDragFeed final : public engine::InputSource {
  public:
    SightDragFeed(std::vector<SightMove> moves, engine::Ref<game::GameController> match)
        : moves_(std::move(moves)), match_(std::move(match)) {}

    void Poll(std::vector<engine::RawInputEvent>& out) override {
        game::GameController* match = match_.get();
        game::MusicController* clock = match ? match->musicController.get() : nullptr;
        const game::GunController* gun = game::GunController::ins.get();
        // Nothing is consumed on this return, so pending moves wait until play runs.
        if (!clock || !gun || !match->isPlaying()) return;
        const float width = static_cast<float>(engine::Screen::width());
        const float middle = width / 2.0f;
        const float y = static_cast<float>(engine::Screen::height()) * 0.3f;
        // The press goes out alone; moves already due stay queued for the next poll.
        if (!down_) {
            down_ = true;
            out.push_back(Event(engine::RawInputEvent::Kind::PointerDown, middle, y));
            return;
        }
        const double now = clock->GetCurrentTimePlay() + engine::Time::unscaledDeltaTime;
        // The floor keeps the division below finite when both sight limits are equal. With width
        // 1000 and range 4, sight 1 lands at 500 + 1000 / 8 = 625.
        const float range = std::max(1e-3f, gun->maxSightX - gun->minSightX);
        for (; next_ < moves_.size() && moves_[next_].musicTime <= now + 1e-6; ++next_)
            out.push_back(Event(engine::RawInputEvent::Kind::PointerMove,
                                middle + moves_[next_].sightX * width / (range * 2.0f), y));
    }

  private:
    static engine::RawInputEvent Event(engine::RawInputEvent::Kind kind, float x, float y) {
        engine::RawInputEvent e;
        e.kind = kind;
        e.pointerId = 0;
        e.position = {x, y};
        return e;
    }

    std::vector<SightMove> moves_;
    engine::Ref<game::GameController> match_;
    size_t next_ = 0;
    bool down_ = false;
};

}  // namespace

SightDragScript SightDragScript::FromPerfect(const PerfectScript& perfect) {
    SightDragScript script;
    std::vector<PerfectNote> notes = perfect.notes();
    // Stable, so the first listed note of a chord is the one aimed at.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const PerfectNote& a, const PerfectNote& b) { return a.press < b.press; });
    double busyUntil = -1.0;
    for (const PerfectNote& note : notes) {
        // After a short note at 1.00, one at 1.03 would need a move at about 0.997, so it is
        // skipped.
        if (note.press - kLead <= busyUntil) continue;
        script.moves_.push_back({note.press - kLead, perfect.options().laneX[static_cast<size_t>(note.lane)]});
        ++script.aimed_;
        busyUntil = note.isLong ? note.release : note.press;
    }
    return script;
}

std::shared_ptr<engine::InputSource> SightDragScript::Feed(engine::Ref<game::GameController> match) const {
    // Each feed copies the moves and keeps its own position in them.
    return std::make_shared<SightDragFeed>(moves_, std::move(match));
}

}  // namespace testing_support
