#pragma once
// The store's prompt to download an asset pack over mobile data: "Download now" allows it, "Wait
// for Wi-Fi" leaves the download waiting.

#include <memory>

#include "engine/Component.h"

namespace platform {

class CellularDataConfirmation;

class CellularDataDialog : public engine::ComponentOf<CellularDataDialog> {
public:
    static constexpr int kSortingOrder = 31500;
    static CellularDataDialog* Open(std::shared_ptr<CellularDataConfirmation> answer);
    // The two buttons.
    void Answer(bool allow);

private:
    std::shared_ptr<CellularDataConfirmation> answer_;
};

}  // namespace platform
