// A temporary directory for one test, and whole-file helpers.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// Makes an empty directory and makes it the current one; undoes both at the end.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// A missing file reads as empty.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view contents);

} // namespace test
