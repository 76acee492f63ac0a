#pragma once

#include <string>
#include <string_view>

#include "framework/data/json/boxed_value.h"

/// A save as a block of text that survives an e-mail: JSON, gzipped, scrambled and in Base64. The scrambling only
/// discourages editing, and keeps nothing secret.
namespace Template::DiagnosticExport {

inline constexpr std::string_view ExportHeader = "---DiagnosticStart---\n";
inline constexpr std::string_view ExportFooter = "\n---DiagnosticEnd---\n";

/// The JSON also says which build made it. Characters past U+00FF keep only the low byte of each UTF-16 unit.
std::string Export(Quorbit::BoxedValue::Map dictionary, std::string comment);

/// The JSON text of the block that is somewhere in this message. Throws FormatError when there is no whole one.
std::string Decode(std::string_view message);

}  // namespace Template::DiagnosticExport
