// Reads the two kinds of line that the driver sends: status lines, and the start line among its trace lines.
#pragma once

#include "app/status/pipe_record.h"

#include <string_view>

// Nothing for a line that means nothing to the program, and a trace record for one whose number is too large.
std::optional<SPipeMsg> StatusLineToRecord(std::string_view line);

struct SDriverVersion {
    std::string text;
    ULONG number = 0; // major * 10000 + minor * 100 + release candidate or month

    bool HasDialIn() const;
};

// Nothing for any other trace line.
std::optional<SDriverVersion> ParseStartLine(std::string_view line);
