// The tunes of the library, one name for each thing they tell the user.
#pragma once

#include "base/system/beep.h"

#include <array>

// A thread died while it held a mutex; the next owner carries on with it.
inline constexpr std::array<STone, 1> kOwnerDiedTune{{{3000, 100}}};

// Freeing a thread's record at its end trapped; the thread ends without it.
inline constexpr std::array<STone, 1> kThreadTrapTune{{{5000, 50}}};

// A heap check found a damaged or foreign block, before the report is written.
inline constexpr std::array<STone, 8> kDamageFoundTune{
    {{1000, 50}, {1500, 50}, {2000, 50}, {2500, 50}, {3000, 50}, {3500, 50}, {4000, 50}, {4500, 50}}};

// The damage report file is open and its entry follows.
inline constexpr std::array<STone, 5> kDamageReportTune{{{1000, 30}, {2000, 30}, {3000, 60}, {3000, 30}, {1000, 30}}};

// Blocks were still allocated at the end; the leak report follows.
inline constexpr std::array<STone, 5> kLeakReportTune{{{3000, 30}, {4000, 30}, {5000, 60}, {4000, 30}, {3000, 30}}};

// A trap was written to the dump file; the program pauses before it goes on.
inline constexpr std::array<STone, 5> kTrapDumpedTune{{{2000, 30}, {3000, 30}, {4000, 60}, {3000, 30}, {2000, 30}}};

// Resizing was asked for a block the plain heap never handed out; a new block is taken instead.
inline constexpr std::array<STone, 4> kUnknownBlockTune{{{1000, 50}, {1500, 50}, {2000, 50}, {2500, 50}}};
