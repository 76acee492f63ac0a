/*
 * Reads and writes the saved text of experiment variables, matches wildcard patterns and converts
 * between text and values. Variable::Set passes remote text to a Parse specialisation here; if
 * that yields a value, the raw text goes through Store to the save game and the value is assigned.
 * Format goes the other way, for GetStringValue. IVariable reaches the save game through its
 * manager on each call, so the manager must be usable by then.
 */
#include "template/experiments/variable.h"

#include "base/number_format.h"
#include "base/text.h"
#include "framework/data/save/save_game_manager.h"
#include "template/experiments/base_template_experiment_manager.h"

namespace Template {

// Checks the member, since variableId has been moved from. Code points are counted, not bytes, so
// twelve accented letters still pass.
IVariable::IVariable(BaseTemplateExperimentManager& owner, std::string variableId)
    : manager(&owner), id(std::move(variableId)) {
    if (Base::CountCodePoints(id) > MaximumIdLength) {
        throw Base::InvalidOperationError("Experiment ID: {}: is too long. Maximum id length is {}", id,
                                          MaximumIdLength);
    }
}

// HasStoredValue takes an empty text from here to mean that nothing is stored.
std::string IVariable::GetStoredValueString() const {
    return manager->GetSaveGameManager()->GetString(GetPlayerPreferencesKey());
}

// Set calls this before it assigns the value, so listeners of ValueHasChanged find the new text
// already saved.
void IVariable::Store(const std::string& text) const {
    manager->GetSaveGameManager()->SetString(GetPlayerPreferencesKey(), text);
}

void IVariable::DeleteStoredValue() const {
    manager->GetSaveGameManager()->DeleteKey(GetPlayerPreferencesKey());
}

// Only the latest star is ever retried, so no pattern takes more than its length times the text's.
bool WildcardVariable::Compare(const std::string& text) const {
    // Decoding first lets "?" stand for a whole character rather than one byte of it.
    const std::u32string pattern = Base::DecodeUtf8(GetValue());
    const std::u32string subject = Base::DecodeUtf8(text);
    // Without this test an empty text would skip the loop and match the empty pattern.
    if (pattern.empty()) return false;

    std::size_t inPattern = 0;
    std::size_t inSubject = 0;
    std::optional<std::size_t> afterStar;
    std::size_t starEnd = 0;
    while (inSubject < subject.size()) {
        const bool patternLeft = inPattern < pattern.size();
        if (patternLeft && pattern[inPattern] == U'*') {
            // The star takes an empty run at first. For "a*c" and "abcc" it grows over "b", then
            // over the first "c", so that the pattern's end meets the text's end.
            afterStar = ++inPattern;
            starEnd = inSubject;
        } else if (patternLeft && (pattern[inPattern] == U'?' || pattern[inPattern] == subject[inSubject])) {
            ++inPattern;
            ++inSubject;
        } else if (afterStar) {
            inPattern = *afterStar;
            inSubject = ++starEnd;
        } else {
            return false;
        }
    }
    // Stars left over may stand for nothing: "ab*" matches "ab", but "ab?" does not.
    return pattern.find_first_not_of(U'*', inPattern) == std::u32string::npos;
}

namespace VariableText {

template <>
std::optional<bool> Parse(std::string_view text) {
    const std::string word = Base::ToLower(text);
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off") return false;
    // An unknown word makes Set return false before anything is stored.
    return std::nullopt;
}

template <>
std::optional<int> Parse(std::string_view text) {
    return Base::ParseInt(text);
}

template <>
std::optional<double> Parse(std::string_view text) {
    return Base::ParseDouble(text);
}

template <>
std::optional<std::string> Parse(std::string_view text) {
    return std::string(text);
}

template <>
std::optional<Quorbit::VersionNumber> Parse(std::string_view text) {
    return Quorbit::VersionNumber::TryParse(text);
}

template <>
std::optional<Base::Vec2> Parse(std::string_view text) {
    // Brackets are dropped wherever they stand. "(1.5, 2)" gives two pieces, while "1,2,3" gives
    // three and is refused.
    const auto pieces = Base::Split(Base::Replace(Base::Replace(text, "(", ""), ")", ""), ',');
    if (pieces.size() != 2) return std::nullopt;
    const std::optional<float> x = Base::ParseFloat(pieces.front());
    const std::optional<float> y = Base::ParseFloat(pieces.back());
    if (!x || !y) return std::nullopt;
    return Base::Vec2(*x, *y);
}

// Parse lowers the case, so both words can be read back.
std::string Format(bool value) {
    return value ? "True" : "False";
}

std::string Format(int value) {
    return Base::FormatNumber(value);
}

std::string Format(double value) {
    return Base::FormatNumber(value);
}

std::string Format(const std::string& value) {
    return value;
}

std::string Format(const Quorbit::VersionNumber& value) {
    return value.ToString();
}

// Keeps two decimals. Set stores the text that it received, so this rounding does not reach the
// save game.
std::string Format(Base::Vec2 value) {
    return Base::FormatIndexed("({0:F2}, {1:F2})", value.x, value.y);
}

}  // namespace VariableText
}  // namespace Template
