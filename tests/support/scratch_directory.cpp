/*
 * Gives a test its own current directory, removed with all its contents afterwards, and reads and
 * writes whole files as raw bytes.
 */
#include "tests/support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace test {

ScratchDirectory::ScratchDirectory()
    : m_previous(std::filesystem::current_path())
{
    // mkdtemp replaces the six X in place, so it needs a string that it can write to.
    std::string pattern = std::filesystem::temp_directory_path() / "tarvolin-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

ScratchDirectory::~ScratchDirectory()
{
    // The process leaves the directory before it is removed, and errors are dropped because a
    // destructor must not throw.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

} // namespace test
