#pragma once

#include <string>

#include "base/codec.h"
#include "framework/data/localisation/localisation_converter.h"

namespace Quorbit {
namespace Localisation {

/// A localisation key whose text is looked up on first use and kept until Refresh. In content it is just the key.
class LocalisationString {
public:
    LocalisationString() = default;
    LocalisationString(std::string key, Base::Handle<ILocalisationConverter> textSource = {})
        : localisationKey(std::move(key)), converter(textSource) {}
    LocalisationString(const char* key) : localisationKey(key) {}

    const std::string& GetKey() const { return localisationKey; }
    void SetKey(std::string key);

    /// Without a converter, "*" and the key. The reference lasts until the next change or read.
    const std::string& GetValue() const;
    operator const std::string&() const { return GetValue(); }

    void Initialise(Base::Handle<ILocalisationConverter> textSource) { converter = textSource; }
    void Initialise(const LocalisationString& other) { converter = other.converter; }
    /// Takes the other's key.
    void Copy(const LocalisationString& other) { SetKey(other.localisationKey); }
    void Refresh() { isConverted = false; }

private:
    std::string localisationKey;
    Base::Handle<ILocalisationConverter> converter;
    mutable std::string localisationValue;
    mutable bool isConverted = false;
};

}  // namespace Localisation

using Localisation::LocalisationString;

}  // namespace Quorbit

template <>
struct Base::Codec<Quorbit::LocalisationString> {
    using Text = Quorbit::LocalisationString;

    static void Read(Text& text, const Json& json, ReadContext&) { text.SetKey(json.AsString()); }
    static Json Write(const Text& text, WriteContext&) { return text.GetKey(); }
    static void Copy(Text& to, const Text& from, CopyContext&) { to.Copy(from); }
};
