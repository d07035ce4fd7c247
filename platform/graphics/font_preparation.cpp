#include "platform/graphics/font_preparation.h"

#include "platform/graphics/internal/drawing_lock.h"
#include "platform/graphics/internal/font.h"

namespace platform {

void PrepareCommonFonts()
{
    DrawingLock lock;
    auto font = [](const char* name) { return Font::Get(FontChoice::Parse(name)); };
    // Those of title bars, dialogs and lists.
    font("9.Helv.Bold")->Metrics();
    for (const char* name : {kSystemFont, "8.Helv"})
        font(name)->Prepare(" 012@ACDHLMORSTUWXacdefghiklmnoprstuvwxy");
}

} // namespace platform
