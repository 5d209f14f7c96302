/*
 * Keeps process-wide pulse counts behind one switch: a pulse asked for while it is off is neither
 * counted nor logged, whereas a stop is logged either way.
 */
#include "platform/Haptics.h"

#include "engine/Log.h"

namespace platform {

namespace {
int g_medium = 0;
int g_failure = 0;
bool g_enabled = true;
}  // namespace

void Haptics::MediumImpact() {
    if (!g_enabled) return;
    ++g_medium;
    engine::Debug::LogVerbose("[Haptics] medium impact");
}

void Haptics::Failure() {
    if (!g_enabled) return;
    ++g_failure;
    engine::Debug::LogVerbose("[Haptics] failure");
}

void Haptics::StopContinuous() {
    engine::Debug::LogVerbose("[Haptics] stop");
}

void Haptics::SetEnabled(bool on) {
    g_enabled = on;
}

bool Haptics::enabled() {
    return g_enabled;
}

int Haptics::mediumImpactCount() {
    return g_medium;
}
int Haptics::failureCount() {
    return g_failure;
}

// Only the counts go back to zero; the switch keeps its setting.
void Haptics::ResetCounts() {
    g_medium = 0;
    g_failure = 0;
}

}  // namespace platform
