#pragma once

namespace content {
// "ChartCheck": loads every chart of the demo songs and the tutorial through the chart loader, and
// both tracks of each song through the song clock and its audio player, as a match would; logs
// one line per song and an error for anything that does not load, then quits. Run it with
// `tapline --headless --scene ChartCheck`: the run fails (exit 1) when an error was logged.
void RegisterChartCheckScene();
}  // namespace content
