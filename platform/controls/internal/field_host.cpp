/*
 * Makes a control and its child entry field act as one: edit messages and window parameters are
 * sent on to the field, while focus changes and keys are passed by direct calls. In return, the
 * field's EN_CHANGE arrives as WM_CONTROL and becomes FieldChanged. CreateField must have
 * succeeded before focus, keys or FieldText are used, as these don't test m_field.
 */
#include "platform/controls/internal/field_host.h"

#include "platform/controls/internal/entry_field_control.h"

namespace platform {

namespace {

constexpr USHORT kTextLimit = 255;

} // namespace

MRESULT FieldHost::Handle(ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message >= EM_QUERYSEL && message <= EM_SETREADONLY)
        return WinSendMsg(Field(), message, mp1, mp2);
    switch (message) {
    case WM_QUERYDLGCODE: return DLGC_ENTRYFIELD;
    case WM_SETWINDOWPARAMS:
    case WM_QUERYWINDOWPARAMS: return WinSendMsg(Field(), message, mp1, mp2);
    case WM_CONTROL:
        // Both the sender and the code must match; other notifications are dropped.
        if (HWNDFROMMP(mp2) == Field() && SHORT2FROMMP(mp1) == EN_CHANGE)
            FieldChanged();
        return 0;
    default: return Control::Handle(message, mp1, mp2);
    }
}

void FieldHost::FocusChanged(bool gained)
{
    m_field->FocusChanged(gained);
}

bool FieldHost::Key(const KeyEvent& key)
{
    return m_field->Key(key);
}

bool FieldHost::CreateField(USHORT id, const char* text)
{
    ENTRYFDATA data{.cchEditLimit = kTextLimit};
    // The host is both parent, where the field looks for it, and owner. The field starts with no
    // size and must be placed later.
    m_field = From<EntryFieldControl>(WinCreateWindow(
        Window(), WC_ENTRYFIELD, text, WS_VISIBLE | ES_AUTOSCROLL, 0, 0, 0, 0, Window(), HWND_TOP, id, &data, nullptr));
    return m_field != nullptr;
}

HWND FieldHost::Field() const
{
    return m_field ? m_field->Window() : NULLHANDLE;
}

const std::string& FieldHost::FieldText() const
{
    return m_field->m_editor.Text();
}

void FieldHost::PaintWell(HPS hps, const RECTL& rect) const
{
    const RECTL inside = painter::DrawBevel(hps, rect, painter::Bevel::Sunken);
    painter::Fill(hps, inside, IsEnabled() ? Color(PP_BACKGROUNDCOLOR, SYSCLR_ENTRYFIELD) : painter::kFace);
}

} // namespace platform
