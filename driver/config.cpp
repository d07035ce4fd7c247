/*
 * Reads the configuration line by line into a Config and turns errors into complaints instead of
 * failing. ReadConfig hands each line to ReadLine, which picks the reader by the first word; the
 * readers fetch the rest through NextWord and ValueOf. Whichever of them finds a fault throws
 * BadLine, and ReadConfig catches it, adds the place and goes on with the next line. A line takes
 * effect once it has been read to its end, so a faulty one changes nothing.
 */
#include "driver/config.h"

#include <algorithm>
#include <dlfcn.h>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <strings.h>

namespace zendrik {
namespace {

constexpr std::uint32_t kMostChannels = 30;
// The program would cut a longer one, and could then not dial it.
constexpr std::size_t kLongestName = 63;

struct BadLine {
    std::string reason;
};

std::string LibraryDirectory()
{
    Dl_info library{};
    // The address of a constant in this library tells dladdr which loaded file to name.
    if (!dladdr(&kMostChannels, &library) || !library.dli_fname)
        return {};
    std::string path = library.dli_fname;
    // Keeps the slash: "/opt/lib/x.so" gives "/opt/lib/". Without a slash, npos + 1 wraps to 0 and
    // the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

// Returns false at the end of the line or at a # that starts a word; inside a word, as in a#b, it
// is an ordinary character. Quotes allow spaces and empty words.
bool NextWord(std::istream& line, std::string& word)
{
    if ((line >> std::ws).peek() == '#' || line.eof())
        return false;
    if (!(line >> std::quoted(word)))
        throw BadLine{"a closing quote is missing"};
    return true;
}

std::string ValueOf(std::istream& line, const std::string& key)
{
    std::string value;
    if (!NextWord(line, value))
        throw BadLine{"\"" + key + "\" needs a value"};
    return value;
}

void ReadChannels(std::istream& line, Config& config)
{
    // Signed and wide, so that -1 is seen as too small instead of wrapping to a large count.
    long long count = 0;
    std::string surplus;
    if (!(line >> count) || count < 1 || count > kMostChannels || NextWord(line, surplus))
        throw BadLine{"\"channels\" needs a number from 1 to " + std::to_string(kMostChannels)};
    config.channels = static_cast<std::uint32_t>(count);
}

void ReadUser(std::istream& line, Config& config)
{
    User user{.name = ValueOf(line, "user")};
    auto isTaken = [&](const User& other) { return SameName(other.name, user.name); };
    // Case does not count, so "OFFICE" after "Office" is refused.
    if (user.name.empty() || std::any_of(config.users.begin(), config.users.end(), isTaken))
        throw BadLine{"each user needs a name of its own"};
    if (user.name.size() > kLongestName)
        throw BadLine{"a name may have at most " + std::to_string(kLongestName) + " characters"};

    // The keys may come in any order, and a repeated one overrides the earlier value.
    for (std::string key; NextWord(line, key);) {
        if (key == "number")
            user.number = ValueOf(line, key);
        else if (key == "comment")
            user.comment = ValueOf(line, key);
        else if (key == "address")
            user.address = ValueOf(line, key);
        else if (key == "remote")
            user.remoteAddress = ValueOf(line, key);
        else if (key == "autodial")
            user.autodial = true;
        else if (key == "multilink")
            user.multilink = true;
        else
            throw BadLine{"unknown word \"" + key + "\""};
    }
    config.users.push_back(std::move(user));
}

void ReadLine(const std::string& text, Config& config)
{
    std::istringstream line(text);
    std::string entry;
    if (!NextWord(line, entry))
        return;
    if (entry == "channels")
        ReadChannels(line, config);
    else if (entry == "user")
        ReadUser(line, config);
    else
        throw BadLine{"unknown entry \"" + entry + "\""};
}

} // namespace

bool SameName(const std::string& left, const std::string& right)
{
    return strcasecmp(left.c_str(), right.c_str()) == 0;
}

Config ReadConfig(const std::string& path)
{
    std::ifstream file(path);
    if (!file && !path.starts_with('/'))
        file.open(LibraryDirectory() + path);

    Config config;
    // The loop below then reads nothing, and the caller gets the defaults with this complaint.
    if (!file)
        config.complaints.push_back(path + ": cannot be opened");
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        // Blank lines and comments count too, so that the number matches an editor's.
        ++number;
        try {
            ReadLine(text, config);
        } catch (const BadLine& bad) {
            config.complaints.push_back(path + ":" + std::to_string(number) + ": " + bad.reason);
        }
    }
    // The normal end of the file sets eof and fail but not bad, so this reports real read errors.
    if (file.bad())
        config.complaints.push_back(path + ": cannot be read");
    return config;
}

} // namespace zendrik
