#include "platform/Haptics.h"

#include "engine/Log.h"

namespace platform {

namespace {
int g_medium = 0;
int g_failure = 0;
}  // namespace

void Haptics::MediumImpact() {
    ++g_medium;
    engine::Debug::LogVerbose("[Haptics] medium impact");
}

void Haptics::Failure() {
    ++g_failure;
    engine::Debug::LogVerbose("[Haptics] failure");
}

void Haptics::StopContinuous() {
    engine::Debug::LogVerbose("[Haptics] stop");
}

int Haptics::mediumImpactCount() {
    return g_medium;
}
int Haptics::failureCount() {
    return g_failure;
}

void Haptics::ResetCounts() {
    g_medium = 0;
    g_failure = 0;
}

}  // namespace platform
