/*
 * Collects the paragraphs of panels that an application composes, until the help code takes them.
 * DdfInitialize makes a text bound to an instance, the other Ddf calls change it through Edit, and
 * TakeDynamicText ends it. The texts of all instances share one table and one mutex.
 */
#include "platform/help/dynamic_panels.h"

#include "platform/help/help_instance.h"
#include "platform/help/internal/dynamic_texts.h"
#include "platform/help/internal/instance.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/modules.h"

#include <mutex>

using namespace platform;

namespace {

struct DynamicText {
    HWND instance = NULLHANDLE;
    // Starts with one empty paragraph, so DdfText has a last paragraph to add to even if DdfPara
    // was never called.
    std::vector<HelpParagraph> paragraphs{1};
    bool keepsLines = false;
};

struct DynamicTexts {
    std::mutex mutex;
    HandleTable<DynamicText> table;
};

// The change runs with the mutex held, so it must not call another Ddf function: the mutex is not
// recursive and the thread would block itself.
template <typename Change>
bool Edit(HDDF handle, Change change)
{
    auto& texts = Immortal<DynamicTexts>();
    std::lock_guard lock(texts.mutex);
    DynamicText* text = texts.table.Find(handle);
    if (!text)
        return SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    change(*text);
    return true;
}

} // namespace

HDDF DdfInitialize(HWND instance, ULONG, ULONG)
{
    if (!HelpInstance::Is(instance))
        return SetLastError(HMERR_INVALID_HELP_INSTANCE_HDL);
    auto& texts = Immortal<DynamicTexts>();
    std::lock_guard lock(texts.mutex);
    return texts.table.Add(std::make_shared<DynamicText>(DynamicText{instance}));
}

bool DdfPara(HDDF panel)
{
    return Edit(panel, [](DynamicText& text) { text.paragraphs.emplace_back(); });
}

bool DdfSetFormat(HDDF panel, ULONG format)
{
    // Affects later additions only, since DdfText converts line feeds as it stores them.
    return Edit(panel, [&](DynamicText& text) { text.keepsLines = format == 0; });
}

bool DdfText(HDDF panel, const char* addition)
{
    return Edit(panel, [&](DynamicText& text) {
        // A null addition adds nothing, yet the handle is still checked. "a\nb" is stored as "a b"
        // unless lines are kept.
        for (char character : std::string_view(addition ? addition : ""))
            text.paragraphs.back().text += character == '\n' && !text.keepsLines ? ' ' : character;
    });
}

void platform::RegisterHelpModule()
{
    // The casts drop the signatures, so a caller must cast back to the exact type before calling.
    RegisterBuiltinModule("HELPMGR",
        {
            {ORD_DDFINITIALIZE, reinterpret_cast<PFN>(DdfInitialize)},
            {ORD_DDFPARA, reinterpret_cast<PFN>(DdfPara)},
            {ORD_DDFSETFORMAT, reinterpret_cast<PFN>(DdfSetFormat)},
            {ORD_DDFTEXT, reinterpret_cast<PFN>(DdfText)},
        });
}

std::vector<HelpParagraph> platform::TakeDynamicText(HWND instance, HDDF answer)
{
    auto& texts = Immortal<DynamicTexts>();
    std::lock_guard lock(texts.mutex);
    // Handles are gathered first, because removing entries would change the table under the loop.
    std::vector<HDDF> owned;
    for (const auto& [handle, text] : texts.table) {
        if (text->instance == instance)
            owned.push_back(handle);
    }

    std::vector<HelpParagraph> paragraphs;
    for (HDDF handle : owned) {
        // Every text of the instance goes, so those begun but not answered do not pile up. An
        // answer that belongs to another instance is not among them: it stays in the table and the
        // result is empty.
        if (const auto text = texts.table.Remove(handle); handle == answer)
            paragraphs = std::move(text->paragraphs);
    }
    // Drops the initial paragraph too if the application called DdfPara before its first text.
    std::erase_if(paragraphs, [](const HelpParagraph& paragraph) { return paragraph.text.empty(); });
    return paragraphs;
}
