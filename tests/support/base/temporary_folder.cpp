/*
 * Creates a uniquely named folder under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include <cstdlib>

#include "base/errors.h"
#include "support/base/paths.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bootcamp-test-XXXXXX").string();
    // Replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw Base::IoError("Cannot create {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Receives any removal error, so the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Testing
