#pragma once

namespace App::BuildInfo {

extern const char* const ProductName;
extern const char* const Version;
/// The checkout that the program was built from.
extern const char* const SourceFolder;

}  // namespace App::BuildInfo
