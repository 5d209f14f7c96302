#pragma once

namespace content {
// "DataCheck": the data checks over the demo content — every demo character template carries its
// singing character and assets, every stage of a song in the build has its tracks, named after
// it — then quits. Run it with `tapline --headless --scene DataCheck`: a finding is an error line,
// so the run fails (exit 1).
constexpr const char* kDataCheckScene = "DataCheck";
void RegisterDataCheckScene();
}  // namespace content
