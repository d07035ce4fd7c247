#include "resources/resources.h"

#include "platform/controls/resource_tables.h"
#include "resources/main_window_ids.h"

namespace {

// A monitor that shows a rate graph.
constexpr std::string_view kPicture = R"(
    k=000000
    w=FFFFFF
    f=CCCCCC
    s=808080
    d=101418
    b=2040FF
    g=00FF00
    ................................
    ................................
    .kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.
    .kwwwwwwwwwwwwwwwwwwwwwwwwwwwwk.
    .kwffffffffffffffffffffffffffsk.
    .kwfddddddddddddddddddddddddfsk.
    .kwfddddddddddddddddddddddddfsk.
    .kwfddddddddddddggdddddgddddfsk.
    .kwfddddddddddddgggddddgddddfsk.
    .kwfdddddddddddgbbgddddbgdddfsk.
    .kwfdddddddddddgbbbdddgbgdddfsk.
    .kwfdddddgdddddbbbbgddgbbdddfsk.
    .kwfdddddggddddbbbbgdgbbbgddfsk.
    .kwfdddddbgdddgbbbbbggbbbgddfsk.
    .kwfddddgbbdddgbbbbbgbbbbbgdfsk.
    .kwfddddgbbgddbbbbbbbbbbbbggfsk.
    .kwfddddbbbgdgbbbbbbbbbbbbbgfsk.
    .kwfdddgbbbbggbbbbbbbbbbbbbbfsk.
    .kwfdddgbbbbgbbbbbbbbbbbbbbbfsk.
    .kwfdggbbbbbbbbbbbbbbbbbbbbbfsk.
    .kwfgggbbbbbbbbbbbbbbbbbbbbbfsk.
    .kwfgbbbbbbbbbbbbbbbbbbbbbbbfsk.
    .kwfbbbbbbbbbbbbbbbbbbbbbbbbfsk.
    .kwffffffffffffffffffffffffffsk.
    .kwsssssssssssssssssssssssssssk.
    .kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.
    ............kssssssk............
    ............kssssssk............
    .......kkkkkkkkkkkkkkkkkk.......
    .......kffffffffffffffffk.......
    .......kkkkkkkkkkkkkkkkkk.......
    ................................
)";

} // namespace

void AddProgramIcon()
{
    platform::table::AddIcon(ids::kProgramIcon, kPicture);
}
