#include "platform/graphics/font_preparation.h"

#include "platform/graphics/internal/drawing_lock.h"
#include "platform/graphics/internal/font.h"

namespace platform {

void PrepareCommonFonts()
{
    DrawingLock lock;
    auto font = [](const char* name) { return Font::Get(FontChoice::Parse(name)); };
    // Those of font queries, title bars, dialogs and lists.
    for (const char* name : {"12.Helv", "9.Helv.Bold"})
        font(name)->Metrics();
    for (const char* name : {kSystemFont, "8.Helv"})
        font(name)->Prepare(" 012@ACDHLMORSTUWXacdefghiklmnoprstuvwxy");
}

} // namespace platform
