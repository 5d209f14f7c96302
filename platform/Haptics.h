#pragma once
// Stand-in for the device's haptics: pulses are counted (tests read the counts) and written to the
// debug log, which is off unless asked for. Like the device's own switch, turning haptics off
// makes every pulse do nothing until they are turned on again.

namespace platform {

class Haptics {
  public:
    static void MediumImpact();
    static void Failure();
    static void StopContinuous();
    static void SetEnabled(bool on);
    static bool enabled();

    static int mediumImpactCount();
    static int failureCount();
    static void ResetCounts();
};

}  // namespace platform
