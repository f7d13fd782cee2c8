#pragma once

class Registry;
class AboutServices;

// Where the system information program is registered: its full path, or else the folder that
// holds MSINFO32.EXE.
namespace sysinfo_registry {
inline constexpr char ProgramKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char ProgramValue[] = "PATH";
inline constexpr char FolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char FolderValue[] = "MSINFO";
inline constexpr char ProgramFile[] = "MSINFO32.EXE";
}  // namespace sysinfo_registry

// Starts the system information program found through the registry, or tells the user that
// system information cannot be used at present.
void StartSysInfo(Registry& registry, AboutServices& services);
