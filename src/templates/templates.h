// Registers every template of the game, area by area.
#pragma once

namespace trellway {

// Safe to call more than once.
void RegisterAllTemplates();

// Each is defined in its area's folder.
void RegisterShellTemplates();
void RegisterDataTemplates();

void RegisterStandinTemplates();

void RegisterBoardTemplates();

void RegisterObstacleTemplates();

void RegisterChipTemplates();

void RegisterSessionTemplates();

void RegisterLobbyTemplates();

void RegisterShopTemplates();
void RegisterEventTemplates();
void RegisterEditorTemplates();

}  // namespace trellway
