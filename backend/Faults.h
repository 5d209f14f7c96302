#pragma once
// Fault switches of the backend, so tests can see how the game copes with a bad server. They apply
// to every request whose path starts with `pathPrefix` (all requests when it is empty), before
// routing, in this order: wait `delayMs`; never answer (`hang`, until the server stops); answer a
// redirect to `redirect`; answer `status` and/or `body` instead of the route.

#include <optional>
#include <string>

namespace backend {

struct Faults {
    std::string pathPrefix;           // only requests whose path starts with this; "" for all
    int delayMs = 0;                  // wait before answering (or before the other faults)
    bool hang = false;                // never answer while the server runs
    std::string redirect;             // answer 302 to this address
    int status = 0;                   // answer this status (0: the route's own)
    std::optional<std::string> body;  // answer this body instead of the route's
    std::string contentType = "text/html";

    bool Any() const { return delayMs > 0 || hang || !redirect.empty() || status != 0 || body.has_value(); }
};

}  // namespace backend
