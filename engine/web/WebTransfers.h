#pragma once
// The engine side of web requests: every transfer in flight on one libcurl multi handle, driven
// by Poll once per frame on the main thread (the frame loop calls it just before routines
// resume, so a routine awaiting a request goes on in the frame its answer came).
// libcurl stays inside WebTransfers.cpp.

#include <memory>

#include "engine/Modules.h"

namespace engine {

class WebRequest;

namespace detail {

class WebTransfers {
public:
    static void Start(const std::shared_ptr<WebRequest>& request);
    // Advances every transfer and ends those that are over.
    static void Poll();
    // Requests sent and not yet ended.
    static int ActiveCount();
    // Ends every transfer as aborted, without running callbacks (the engine is going away).
    static void Shutdown();
    static EngineModule Module();
};

}  // namespace detail
}  // namespace engine
