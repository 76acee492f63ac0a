/*
 * Keeps an index of content files and builds the final JSON of each on demand. GetJson parses a
 * file and passes it to Expand, which copies in the file named by `from`, if there is one, and
 * merges the object's own keys over it. Fetching that source calls GetJson again, so chains of
 * files resolve recursively and each result is cached. Along the way ContentExpansion records, by
 * the address of a value, which file it was written in.
 */
#include "engine/core/content_files.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/serialisation.h"
#include "base/text.h"

namespace Engine {

using Base::Json;

/// Notes where values were written, as they are taken into an expanded file.
struct ContentExpansion {
    /// `value` and everything under it were written in the file being expanded.
    static void Note(const Json& value) {
        ContentFiles& files = GetContentFiles();
        // GetJson points `expanding` at the file it is working on and puts it back after a nested
        // file.
        Note(files, value, files.expanding);
    }

    /// `value` and everything under it were written in `file`.
    static void NoteAs(const Json& value, const ContentFile* file) { Note(GetContentFiles(), value, file); }

    /// `copy` is a copy of `source`, from the expanded JSON of `file`.
    static void NoteCopy(const Json& copy, const Json& source, const ContentFile* file) {
        ContentFiles& files = GetContentFiles();
        // The source may itself have taken this value from another file, and that older origin is
        // the one to keep.
        const ContentFile* origin = files.FindOrigin(source);
        files.origins[&copy] = origin ? origin : file;
        NoteCopiedInside(copy, source, file);
    }

    static void NoteCopiedInside(const Json& copy, const Json& source, const ContentFile* file) {
        if (copy.IsObject()) {
            auto from = source.AsObject().begin();
            // The two objects are walked side by side without comparing keys, so this must run
            // while the copy still has exactly the keys of its source, before anything is merged
            // into it.
            for (const auto& entry : copy.AsObject()) NoteCopy(entry.second, (from++)->second, file);
        } else if (copy.IsArray()) {
            // Items of an array move when it grows, so only what lies under their keys is noted.
            for (std::size_t i = 0; i < copy.AsArray().size(); ++i) {
                NoteCopiedInside(copy.AsArray()[i], source.AsArray()[i], file);
            }
        }
    }

private:
    static void Note(ContentFiles& files, const Json& value, const ContentFile* file) {
        files.origins[&value] = file;
        NoteInside(files, value, file);
    }

    static void NoteInside(ContentFiles& files, const Json& value, const ContentFile* file) {
        if (value.IsObject()) {
            // A value under a key gets a note of its own, and writes over any older note at that
            // address.
            for (const auto& entry : value.AsObject()) Note(files, entry.second, file);
        } else if (value.IsArray()) {
            for (const Json& item : value.AsArray()) NoteInside(files, item, file);
        }
    }
};

namespace {

// Declared early because AppendExpanded needs it for objects nested in lists.
Json Expand(const Json& object);

/// Objects merge key by key, unless they are of different types; any other value is replaced.
void MergeValue(Json& target, const Json& patch) {
    // With a different type the old fields would make no sense, so the patch replaces the lot:
    // {type: A, x: 1} patched with {type: B, y: 2} has no x left. If the patch names no type, x
    // stays and y is added.
    const Json* type = patch.Find("type");
    const Json* targetType = target.Find("type");
    if (!target.IsObject() || !patch.IsObject() || (type && targetType && *type != *targetType)) {
        target = patch;
        ContentExpansion::Note(target);
        return;
    }
    // Only values that are replaced get a new origin; the rest of the target keeps the notes it
    // had. A null is stored here like any other value, whereas MergeEntries takes it as a removal.
    for (const auto& [key, value] : patch.AsObject()) MergeValue(target.AsObject().GetOrAdd(key), value);
}

/// For components and parts, where null drops an entry.
void MergeEntries(Json& target, const Json& patch) {
    if (target.IsNull()) {
        target = Json::Object();
        ContentExpansion::Note(target);
    }
    for (const auto& [key, value] : patch.AsObject()) {
        if (!value.IsNull()) {
            MergeValue(target.AsObject().GetOrAdd(key), value);
        } else if (!target.AsObject().Remove(key)) {
            // Dropping an entry that is not there is an error, so a misspelt key does not pass
            // unnoticed.
            throw Base::FormatError("there is no '{}' to drop", key);
        }
    }
}

std::string NameOf(const Json& object) {
    const Json* name = object.Find("name");
    return name && name->IsString() ? name->AsString() : "";
}

// New objects go after those already in the list, and each is expanded by itself, so it may have
// its own `from`.
void AppendExpanded(Json& list, const Json& objects) {
    if (list.IsNull()) {
        list = Json::Array();
        ContentExpansion::Note(list);
    }
    for (const Json& object : objects.AsArray()) {
        Base::ReadAt(fmt::format("object '{}'", NameOf(object)), [&] { list.AsArray().push_back(Expand(object)); });
    }
}

void Merge(Json& target, const Json& patch);

// Follows a path of names one level at a time: "Panel/Title" finds Panel among the children, then
// Title among Panel's children, and applies the patch there. Among children with the same name,
// the first is taken.
void Override(Json& object, std::string_view path, const Json& patch) {
    const std::size_t slash = path.find('/');
    // An empty list stands in for missing children, so that case ends in the same error as an
    // unknown name.
    Json none = Json::Array();
    Json* list = object.Find("children");
    Json::Array& children = (list ? *list : none).AsArray();
    const auto child = std::ranges::find(children, path.substr(0, slash), NameOf);
    if (child == children.end()) throw Base::FormatError("there is no such object");

    if (slash != std::string_view::npos) {
        Override(*child, path.substr(slash + 1), patch);
    } else if (patch.IsNull()) {
        // A null patch removes the child along with everything below it.
        children.erase(child);
    } else if (patch.Find("from")) {
        throw Base::FormatError("an override cannot have 'from'");
    } else {
        Merge(*child, patch);
    }
}

void Merge(Json& target, const Json& patch) {
    // A type on either side makes this an asset; without one it is treated as an object, for which
    // `children`, `objects`, `components` and `overrides` have special meaning.
    const bool isAsset = target.Find("type") || patch.Find("type");
    // Overrides are applied before the other keys, so they reach the children that came with the
    // source and not those this same patch adds.
    if (const Json* overrides = isAsset ? nullptr : patch.Find("overrides")) {
        for (const auto& entry : overrides->AsObject()) {
            Base::ReadAt(fmt::format("override '{}'", entry.first),
                         [&] { Override(target, entry.first, entry.second); });
        }
    }
    for (const auto& [key, value] : patch.AsObject()) {
        // Expand has already dealt with `from`, and the overrides of an object were applied above.
        // In an asset, `overrides` is an ordinary field.
        if (key == "from" || (key == "overrides" && !isAsset)) continue;
        Json& merged = target.AsObject().GetOrAdd(key);
        if (key == (isAsset ? "parts" : "components")) {
            MergeEntries(merged, value);
        } else if (!isAsset && (key == "children" || key == "objects")) {
            AppendExpanded(merged, value);
        } else {
            MergeValue(merged, value);
        }
    }
}

Json Expand(const Json& object) {
    Json result = Json::Object();
    if (const Json* from = object.Find("from")) {
        const ContentFile* file = GetContentFiles().Find(from->AsString());
        if (!file) throw Base::FormatError("field 'from': there is no file '{}'", from->AsString());
        const Json& source = GetContentFiles().GetJson(*file);
        // A full copy, because the source stays in the cache for other users and must not take on
        // this object's changes.
        result = source;
        ContentExpansion::NoteCopiedInside(result, source, file);
        // An object file without a name lends its file name. TryAdd leaves an existing name alone,
        // and a name in `object` still wins, since it is merged later.
        if (!result.Find("type") && !result.Find("objects") && result.AsObject().TryAdd("name", file->GetName())) {
            ContentExpansion::NoteAs(*result.Find("name"), file);
        }
    }
    Merge(result, object);
    return result;
}

}  // namespace

std::string ContentFile::ReadBytes() const {
    // Bytes given to AddFile are kept in memory; a file from a folder is read anew at each call.
    return heldBytes ? *heldBytes : Base::ReadFile(location);
}

void ContentFiles::AddFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw Base::IoError("There is no content folder {}", folder.string());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) Add(entry.path().lexically_relative(folder)).location = entry.path();
    }
}

void ContentFiles::AddFile(const std::filesystem::path& fileName, std::string bytes) {
    Add(fileName).heldBytes = std::move(bytes);
}

// The key is in lower case and the stored path keeps its spelling: "UI/Button.PNG" is filed under
// "ui/button" and ".png", with the path "UI/Button". A later file with the same key and extension
// replaces the earlier one.
ContentFile& ContentFiles::Add(const std::filesystem::path& fileName) {
    const std::string path = std::filesystem::path(fileName).replace_extension().generic_string();
    const std::string extension = Base::ToLower(fileName.extension().string());
    // A new file can change what any `from` leads to, so all results go, and references from
    // GetJson end with them. The notes go too, since they are keyed by addresses inside those
    // results.
    expanded.clear();
    origins.clear();
    return files[Base::ToLower(path)][extension] = {path, extension};
}

const ContentFile* ContentFiles::Find(std::string_view path, std::string_view extension) const {
    const auto byExtension = files.find(Base::ToLower(path));
    if (byExtension == files.end()) return nullptr;
    const auto file = byExtension->second.find(extension);
    return file != byExtension->second.end() ? &file->second : nullptr;
}

std::vector<const ContentFile*> ContentFiles::FindAll(std::string_view path) const {
    std::vector<const ContentFile*> found;
    if (const auto byExtension = files.find(Base::ToLower(path)); byExtension != files.end()) {
        for (const auto& [extension, file] : byExtension->second) found.push_back(&file);
    }
    return found;
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
    std::string prefix = Base::ToLower(folder);
    // The slash keeps "ui" from matching "uikit/button". An empty folder name lists everything.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    // The keys are sorted, so those with the prefix stand together and the loop can stop at the
    // first that lacks it. A path with several extensions is listed once.
    for (auto entry = files.lower_bound(prefix); entry != files.end() && entry->first.starts_with(prefix); ++entry) {
        paths.push_back(entry->second.begin()->second.path);
    }
    return paths;
}

const Json& ContentFiles::GetJson(const ContentFile& file) {
    // The empty entry marks the file as in progress. If a is made from b and b from a, the second
    // request for a finds the entry still empty and throws.
    const auto [entry, isNew] = expanded.try_emplace(&file);
    if (!isNew) {
        if (!entry->second) throw Base::ContentError("{} is made from itself", file.GetFileName());
        return *entry->second;
    }
    const ContentFile* const outer = std::exchange(expanding, &file);
    try {
        // `entry` is used after nested calls may have added entries of their own, so `expanded`
        // has to be a container whose iterators survive insertion.
        const Json& json = entry->second.emplace(Expand(Json::ParseWithComments(file.ReadBytes())));
        expanding = outer;
        return json;
    } catch (const std::exception& error) {
        expanding = outer;
        // Without this the empty entry would remain, and the next request would report a cycle
        // instead of trying again.
        expanded.erase(entry);
        throw Base::ContentError("{}: {}", file.GetFileName(), error.what());
    }
}

// An item directly in an array has no note of its own, though the values under its keys do.
const ContentFile* ContentFiles::FindOrigin(const Json& value) const {
    const auto origin = origins.find(&value);
    return origin != origins.end() ? origin->second : nullptr;
}

}  // namespace Engine
