// The base of the controls that have an entry field as their child. The host keeps the focus and hands its keys and
// texts to the field, so that to dialogs and to subclasses the two are one window.
#pragma once

#include "platform/controls/internal/control.h"

namespace platform {

class EntryFieldControl;

class FieldHost : public Control {
public:
    using Control::Control;

protected:
    friend class EntryFieldControl;

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;
    void FocusChanged(bool gained) override;
    bool Key(const KeyEvent& key) override;

    // The ES_ styles that follow from the host's own, which may change at any time.
    virtual ULONG FieldStyle() const = 0;
    virtual bool Accepts(char) const { return true; }
    // Whether the field only shows a choice: it then has no cursor and leaves the mouse to the host.
    virtual bool IsChoiceOnly() const { return false; }
    virtual void FieldChanged() = 0;

    bool CreateField(USHORT id, const char* text);
    HWND Field() const;
    const std::string& FieldText() const;
    // Draws the sunken well in which the field lies.
    void PaintWell(HPS hps, const RECTL& rect) const;

private:
    std::shared_ptr<EntryFieldControl> m_field;
};

} // namespace platform
