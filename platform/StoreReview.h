#pragma once
// Stand-in for the store's in-app review prompt: a request is counted (tests read the count) and
// written to the log; no dialog shows and no answer comes back.

namespace platform {

class StoreReview {
public:
    // Asks the platform to show its review dialog now.
    static void RequestReview();

    static int requestCount();
    static void ResetCount();
};

}  // namespace platform
