/*
 * Makes a uniquely named folder and deletes it, with all it holds, when the object ends.
 */
#include "base/temporary_folder.h"

#include <cstdlib>

#include "base/errors.h"

namespace Base {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bootcamp-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw IoError("Cannot create {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Base
