#pragma once

#include <string>

#include "engine/core/asset.h"

namespace Engine {

class Typeface;

/// A typeface as content names it, for plain and rich texts alike. One that gives no file is the default typeface.
class Font : public Asset {
public:
    static void Describe(Base::TypeBuilder<Font>& type);

    /// The size it was designed for; it is sharp at every size.
    int GetFontSize() const { return fontSize; }
    Typeface& GetTypeface() const;

protected:
    void OnAfterDeserialise() override { GetTypeface(); }

private:
    std::string file;
    float extraWeight = 0.0f;
    int fontSize = 32;
};

}  // namespace Engine
