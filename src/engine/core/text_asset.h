#pragma once

#include <string>

#include "engine/core/asset.h"

namespace Engine {

/// A file that is loaded as it stands.
class TextAsset : public Asset {
public:
    static void Describe(Base::TypeBuilder<TextAsset>& type) {
        type.Extends<Asset>().Mark(ImportedFrom{".txt", ".json", ".bytes"}).Field("text", &TextAsset::text);
    }

    const std::string& GetText() const { return text; }

protected:
    void Import(std::string_view, const std::string& bytes) override { text = bytes; }

private:
    std::string text;
};

}  // namespace Engine
