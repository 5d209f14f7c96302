/*
 * Copies the best score between memory and its preference, reading 0 when none is stored.
 */
#include "core/SavingHandler.h"

#include "engine/PlayerPrefs.h"

namespace game {

void SavingHandler::LoadData() { bestScore = engine::PlayerPrefs::GetInt("bestScore", 0); }

void SavingHandler::SaveData() { engine::PlayerPrefs::SetInt("bestScore", bestScore); }

}  // namespace game
