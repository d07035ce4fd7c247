// The class behind WC_NOTEBOOK: notebook_control.cpp keeps the pages, notebook_input.cpp turns them for the user and
// notebook_painting.cpp draws.
#pragma once

#include "platform/controls/internal/control.h"
#include "platform/controls/internal/mouse_hold.h"
#include "platform/controls/internal/notebook_layout.h"
#include "platform/controls/internal/page_list.h"

#include <optional>

namespace platform {

class NotebookControl : public Control {
public:
    using Control::Control;

private:
    struct Tab {
        ULONG page = 0;
        RECTL rect;
        painter::Direction side = painter::Direction::Up;
        bool raised = false;
    };

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    MRESULT HandlePageMessage(ULONG message, Page& page, MPARAM mp2);
    void Destroy() override { DestroyMenu(); }
    void Resized() override;

    ULONG InsertPage(ULONG reference, USHORT style, USHORT order);
    bool DeletePages(ULONG id, USHORT extent);
    MRESULT QueryPageId(ULONG id, USHORT order, USHORT rank) const;
    void SetPageWindow(Page& page, HWND window);
    bool SetDimensions(SIZEL size, USHORT part);
    bool SetPageColor(LONG color, USHORT part);
    bool ConvertRect(RECTL* rect, bool toPage) const;

    bool TurnTo(ULONG id);
    void Select(ULONG id);
    void ArrangePageWindows();
    NotebookLayout Layout() const { return {Bounds(), Style(), m_dimensions, LineHeight()}; }
    std::vector<Tab> Tabs() const;

    bool Key(const KeyEvent& key) override;
    std::optional<ULONG> KeyTarget(USHORT virtualKey) const;
    void FocusPage() const;
    void Press(POINTL point);
    void Release();
    void Help(MPARAM mp1, MPARAM mp2);
    bool OpenMenu(POINTL point, bool byKeyboard);
    void ChooseFromMenu(USHORT command);
    void DestroyMenu();

    void Paint(HPS hps) override;
    painter::Rgb PageColor() const;
    void PaintBinding(HPS hps, const NotebookLayout& layout) const;
    void PaintSheet(HPS hps, const NotebookLayout& layout) const;
    void PaintTab(HPS hps, const Tab& tab) const;

    PageList m_pages;
    ULONG m_top = 0;
    bool m_topAnnounced = false;
    NotebookDimensions m_dimensions;
    std::optional<painter::Rgb> m_pageColor;
    RECTL m_pageRect;

    MouseHold m_hold{Window()};
    USHORT m_heldButton = 0; // BKA_PREV or BKA_NEXT
    HWND m_menu = NULLHANDLE;
    std::vector<ULONG> m_menuPages;
    bool m_askingForHelp = false;
};

} // namespace platform
