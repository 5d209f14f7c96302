/*
 * Keeps one process-wide count of review requests, which grows until it is reset to zero.
 */
#include "platform/StoreReview.h"

#include "engine/Log.h"

namespace platform {

namespace {
int g_requests = 0;
}  // namespace

void StoreReview::RequestReview() {
    ++g_requests;
    engine::Debug::Log("[StoreReview] review prompt requested");
}

int StoreReview::requestCount() { return g_requests; }

void StoreReview::ResetCount() { g_requests = 0; }

}  // namespace platform
