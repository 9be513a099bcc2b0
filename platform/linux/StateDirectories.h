// Where per-user state lives. Everything the system keeps for a user (registry, simulated host,
// mapped drives, logs) is under $SENDREL_HOME when it is set; otherwise the data lives under
// $XDG_DATA_HOME/sendrel (default ~/.local/share/sendrel) and the settings under
// $XDG_CONFIG_HOME/sendrel (default ~/.config/sendrel). The folders are created on first use
// with owner-only permissions.
#pragma once

#include <filesystem>

namespace win32 {

// Folder for data: the simulated host's database, the mapped drives, logs.
std::filesystem::path SendrelDataDirectory();

// Folder for settings: the registry store.
std::filesystem::path SendrelConfigDirectory();

}  // namespace win32
