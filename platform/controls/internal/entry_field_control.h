// The class behind WC_ENTRYFIELD.
#pragma once

#include "platform/controls/entry_field.h"
#include "platform/controls/internal/field_host.h"
#include "platform/controls/internal/line_editor.h"
#include "platform/controls/internal/mouse_hold.h"

namespace platform {

// A Control whose overrides are private: they are reached through the base class or by FieldHost,
// which is a friend. Text and selection live in m_editor alone; the other members cover the mouse,
// the scrolling and the focus.
class EntryFieldControl : public Control {
public:
    using Control::Control;

private:
    // The host calls Key and FocusChanged directly and reads the text from m_editor.
    friend class FieldHost;

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;
    // A new width changes how much text fits, so the scroll position and cursor must be worked out
    // again.
    void Resized() override { Refresh(); }
    void FocusChanged(bool gained) override;
    bool Key(const KeyEvent& key) override;

    std::shared_ptr<FieldHost> Host() const;
    ULONG FieldStyle() const;
    bool IsReadOnly() const { return FieldStyle() & ES_READONLY; }
    bool IsUsable() const;

    bool ShortcutKey(char letter);
    bool MovementKey(const KeyEvent& key);
    bool EditingKey(const KeyEvent& key);
    void Press(POINTL point, bool extend);
    void Follow(POINTL point);
    void MoveCursor(std::size_t position, bool extend);
    void Select(std::size_t anchor, std::size_t cursor);

    void SetText(std::string_view text);
    bool Enter(std::string_view text);
    bool Erase(std::size_t upTo);
    bool Copy() const;
    void Cut();
    void Paste();
    void StoreText();
    void TextChanged();

    void AddMargin(SWP& position) const;
    RECTL TextArea() const;
    LONG WidthUpTo(std::size_t position) const;
    LONG TextLeft() const;
    std::size_t PositionAt(LONG x) const;
    // Scrolls the cursor into view, puts it in its place and repaints.
    void Refresh();

    LineEditor m_editor;
    MouseHold m_hold{Window()};
    // Index of the first character not scrolled out. Refresh keeps it at or before the cursor.
    std::size_t m_firstVisible = 0;
    // For a hosted field this follows the host's focus, not that of its own window.
    bool m_focused = false;
};

} // namespace platform
