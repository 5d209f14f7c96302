#pragma once
// Stand-in for the device's haptics: pulses are counted (tests read the counts) and written to the
// debug log, which is off unless asked for.

namespace platform {

class Haptics {
  public:
    static void MediumImpact();
    static void Failure();
    static void StopContinuous();

    static int mediumImpactCount();
    static int failureCount();
    static void ResetCounts();
};

}  // namespace platform
