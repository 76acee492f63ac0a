#include "framework/data/json/jsonic_helper.h"

#include "base/text.h"

namespace Quorbit::Json::JsonicHelper::Detail {

std::string Write(const JsonSerializerSettings& settings, std::string_view collectionName, bool indented,
                  const Writer& write) {
    JsonicWriteContext context(settings);
    Base::Json json = write(context);
    // A map that happens to have the type key is wrapped as well, or that entry would be read as its type.
    if (!collectionName.empty() && context.UsesTypeNames() && (context.NamesEveryType() || json.Find(TypeKey))) {
        json = Tag(std::move(json), collectionName);
    }
    return json.Dump(indented);
}

void Read(const JsonSerializerSettings& settings, std::string_view collectionName, std::string_view text,
          const Reader& read) {
    if (Base::IsBlank(text)) return;
    const Base::Json json = Base::Json::Parse(text);
    if (json.IsNull()) return;

    JsonicReadContext context(settings);
    const bool tagged = !collectionName.empty() && context.UsesTypeNames() && json.Find(TypeKey);
    try {
        read(tagged ? Untag(json, collectionName) : json, context);
    } catch (...) {
        context.DestroyCreatedAssets();
        throw;
    }
}

}  // namespace Quorbit::Json::JsonicHelper::Detail
