#pragma once

namespace App::BuildInfo {

extern const char* const ProductName;
extern const char* const Version;
/// The checkout that the program was built from.
extern const char* const SourceFolder;
/// Where an installed game keeps its content, from the folder that holds the program.
extern const char* const InstalledContentFolder;

}  // namespace App::BuildInfo
