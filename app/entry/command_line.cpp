/*
 * Turns the arguments into an SCommandLine, one after another, so the later of two that set the
 * same field wins: "/debug /nodebug" leaves memoryDebug false. Switches are tried before files,
 * and an argument that is neither is dropped without a message.
 */
#include "app/entry/command_line.h"

#include "base/files/paths.h"
#include "base/text/text_functions.h"
#include "platform/kernel/code_page.h"

namespace {

// A bare "/ini:" is no longer than this prefix, so it does not count as the switch.
constexpr std::string_view kProfileSwitch = "/ini:";

bool IsSwitch(const char* argument, const char* name)
{
    return RyStrCmp(argument, ' ', name, ' ', false) == 0;
}

} // namespace

SCommandLine ParseCommandLine(std::span<const char* const> arguments)
{
    SCommandLine line;
    for (const char* argument : arguments) {
        std::string_view text = argument;
        if (IsSwitch(argument, "/NoDeinit"))
            line.skipDeInit = true;
        else if (IsSwitch(argument, "/NoThread"))
            line.skipDriverStart = true;
        else if (IsSwitch(argument, "/debug"))
            line.memoryDebug = true;
        else if (IsSwitch(argument, "/nodebug"))
            line.memoryDebug = false;
        else if (text.size() > kProfileSwitch.size()
            && platform::EqualIgnoringCase(text.substr(0, kProfileSwitch.size()), kProfileSwitch))
            line.profilePath = text.substr(kProfileSwitch.size());
        else if (RyIfFile(argument))
            line.configPath = text;
    }
    return line;
}
