/*
 * Serves the program name and the arguments straight out of the process's own command line block,
 * where the arguments start right behind the name's NUL, and looks up words in them.
 */
#include "base/system/command_line.h"

#include "platform/kernel/process.h"

#include <cstring>

namespace {

std::string_view Arguments()
{
    const char* name = RyQueryProgramName();
    return name + std::strlen(name) + 1;
}

} // namespace

bool RyIsWordInString(std::string_view string, std::string_view word)
{
    if (word.empty() || word.find(' ') != std::string_view::npos)
        return false;
    // A hit without a blank behind it is passed over: for "ab" in "abc ab" the one at 0 fails and
    // the one at 4 counts.
    for (std::size_t at = string.find(word); at != std::string_view::npos; at = string.find(word, at + 1)) {
        std::size_t end = at + word.size();
        if (end == string.size() || string[end] == ' ')
            return true;
    }
    return false;
}

bool RyIfArgument(std::string_view word)
{
    return RyIsWordInString(Arguments(), word);
}

const char* RyQueryProgramName()
{
    TIB* thread = nullptr;
    PIB* process = nullptr;
    DosGetInfoBlocks(&thread, &process);
    return process->pib_pchcmd;
}

std::string_view RyQueryCommandLineBlock()
{
    constexpr std::size_t kClosingNuls = 2;
    std::string_view arguments = Arguments();
    return {RyQueryProgramName(), arguments.data() + arguments.size() + kClosingNuls};
}
