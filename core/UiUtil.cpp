/*
 * Publishes the store action to content by name, on top of the base type's operations, and sends
 * GameConfig::storeUrl to Application::OpenURL.
 */
#include "core/UiUtil.h"

#include "core/GameConfig.h"
#include "engine/Application.h"

namespace game {

const engine::OperationTable* UiUtil::Operations() const {
    static const engine::OperationTable table(Super::Operations(), {engine::Op("OpenStore", &UiUtil::OpenStore)});
    return &table;
}

void UiUtil::OpenStore() { engine::Application::OpenURL(GameConfig::storeUrl); }

}  // namespace game
