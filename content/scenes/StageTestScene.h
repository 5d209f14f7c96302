#pragma once

namespace content {

// "StageTest": a demo stage on the portrait screen with its tap line and a few notes, its
// characters idling on a beat clock at the song's tempo and singing a call and answer, each change
// of pose written to the log.
void RegisterStageTestScene();

}  // namespace content
