#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A pattern stands for many keys of a save. It may hold any number of ranges and sets:
///
///     Level_[1-3]       Level_1, Level_2, Level_3
///     World["00"9-10]   World09, World10
///     Gate{North,}      GateNorth, Gate
namespace Template::KeyPattern {

/// None at all when a range or a set is malformed.
std::vector<std::string> ExpandKey(std::string_view pattern);
bool MatchKey(std::string_view pattern, std::string_view key);

bool IsRangeKey(std::string_view pattern);
bool IsSetKey(std::string_view pattern);

}  // namespace Template::KeyPattern
