// Turns markup into the stream of compiled_cell.h, once, so that painting and measuring never parse.
#pragma once

#include "ovlist/markup/grow_buffer.h"
#include "ovlist/markup/tags.h"

namespace ovlist {

// Appends between 1 and cellsWanted cells and returns their number. Row-level elements go to rowElements; without that
// buffer "L" is no tag. Nothing is rejected: what is no tag is text.
LONG CompileText(std::string_view markup, Syntax syntax, LONG cellsWanted, SGrowBuf& cells, SGrowBuf* rowElements);

} // namespace ovlist
