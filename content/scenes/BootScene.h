#pragma once

namespace content {
// "Boot": an empty scene the runner can always open.
void RegisterBootScene();
}  // namespace content
