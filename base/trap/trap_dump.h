// The trap dump: a sequence of little-endian records, each behind its 32-bit length. In order: header, module, command
// line, exception report, trapping frame, outer frames, context, registers and, with "/ExcDump", memory blocks.
// Addresses and registers are stored with their low 32 bits.
#pragma once

#include "base/trap/trap_frame.h"

// False when no file could be created. Allocates nothing.
bool RyTrapDumpFile(const CRyTrapFrame& frame, const EXCEPTIONREPORTRECORD& report, const CONTEXTRECORD& context);
