/*
 * Makes folders for tests to write in, and finds the build's own folder.
 */
#include "tests/support/engine/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::string pattern = fs::temp_directory_path() / "plowreel-test-XXXXXX";
    m_path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code error;
    fs::remove_all(m_path, error);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const
{
    const fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// Two steps up from the program's path: past its file name, then past `bin`.
fs::path buildFolder() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }
