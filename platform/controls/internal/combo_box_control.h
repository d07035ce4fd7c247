// The class behind WC_COMBOBOX. While its list is open it holds the mouse and works the list itself.
#pragma once

#include "platform/controls/combo_box.h"
#include "platform/controls/internal/field_host.h"
#include "platform/controls/internal/list_box_control.h"

namespace platform {

// Ties the field of its base class to a list box of its own and keeps the two in step. Input to
// the box is used for the list while that is open, and the private members of the list are used
// directly.
class ComboBoxControl : public FieldHost {
public:
    using FieldHost::FieldHost;

private:
    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Destroy() override;
    void Paint(HPS hps) override;
    void Resized() override;
    void FocusChanged(bool gained) override;
    bool Key(const KeyEvent& key) override;

    ULONG FieldStyle() const override;
    bool IsChoiceOnly() const override { return HasStyle(CBS_DROPDOWNLIST); }
    void FieldChanged() override;

    RECTL BoxRect() const;
    RECTL ButtonRect() const;
    RECTL ListRect() const;
    // Changes only the given position; the caller applies it.
    void Collapse(SWP& position) const;
    void FitToFont();

    void RequestList(bool shown);
    void ShowList(bool shown);
    void Choose(LONG index);
    void SelectionChanged();

    POINTL InList(POINTL point) const;
    // Gives LIT_NONE when the list is closed.
    LONG ItemAt(POINTL point) const;
    void Press(POINTL point);
    void Follow(POINTL point);
    void Release(POINTL point);
    bool OpenListKey(const KeyEvent& key);

    // Made in Create and destroyed as a window in Destroy.
    std::shared_ptr<ListBoxControl> m_list;
    // Changed only by ShowList.
    bool m_open = false;
    // Whether the first WM_ADJUSTWINDOWPOS has passed.
    bool m_placed = false;
};

} // namespace platform
