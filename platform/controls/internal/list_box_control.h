// The class behind WC_LISTBOX.
#pragma once

#include "platform/controls/internal/control.h"
#include "platform/controls/internal/mouse_hold.h"
#include "platform/controls/list_box.h"

#include <vector>

namespace platform {

class ListBoxControl : public Control {
public:
    using Control::Control;

private:
    // Its open list is one of these, whose cursor it moves and which shows the cursor in place of the selection.
    friend class ComboBoxControl;

    struct Item {
        std::string text;
        UWORD handle = 0;
        bool selected = false;
    };

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    MRESULT HandleItemMessage(ULONG message, LONG index, USHORT bufferSize, MPARAM mp2);
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;
    void Resized() override;
    void FocusChanged(bool gained) override;
    bool Key(const KeyEvent& key) override;

    LONG Count() const { return static_cast<LONG>(m_items.size()); }
    bool Exists(LONG index) const { return index >= 0 && index < Count(); }
    LONG Insert(LONG place, const char* text);
    LONG Delete(LONG first, LONG count);
    LONG Search(USHORT flags, LONG after, const char* text) const;
    LONG NextSelected(LONG after) const;
    // Gives whether the selection changed.
    bool Mark(LONG index, bool selected);
    void Select(LONG index, bool selected);

    // The item that a key leads to from the cursor, or LIT_NONE for a key that does not move it.
    LONG KeyTarget(const KeyEvent& key) const;
    void MoveCursor(LONG index);
    void Press(POINTL point);
    void Follow(POINTL point);

    void KeepWholeRows(SWP& position) const;
    LONG BorderWidth() const;
    RECTL ItemArea() const;
    LONG RowHeight() const;
    LONG VisibleRows() const;
    RECTL RowRect(LONG index) const;
    // Counts on beyond the first and the last item.
    LONG RowAt(POINTL point) const;
    void ScrollTo(LONG top, LONG left);
    void PaintItem(HPS hps, LONG index) const;

    std::vector<Item> m_items;
    LONG m_cursor = LIT_NONE;
    LONG m_top = 0;
    LONG m_left = 0; // in pixels
    HWND m_verticalBar = NULLHANDLE;
    HWND m_horizontalBar = NULLHANDLE;
    MouseHold m_hold{Window()};
    bool m_dropsDown = false;
};

} // namespace platform
