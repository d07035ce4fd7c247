#include "tests/support/command_line.h"

#include "platform/kernel/dos.h"

namespace test {

// The process reports its program name and its arguments one after the other, each ending in a zero byte.
ScopedCommandLine::ScopedCommandLine(std::string_view programName, std::string_view arguments)
{
    PIB* process = nullptr;
    DosGetInfoBlocks(nullptr, &process);
    m_programName = process->pib_pchcmd;
    m_arguments = process->pib_pchcmd + m_programName.size() + 1;
    platform::SetCommandLine(programName, arguments);
}

ScopedCommandLine::~ScopedCommandLine()
{
    platform::SetCommandLine(m_programName, m_arguments);
}

} // namespace test
