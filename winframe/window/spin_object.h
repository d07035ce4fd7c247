// What the dispatcher knows of the objects that drive spin buttons.
#pragma once

#include "winframe/window/window_data.h"

// Stored as a spin button's window pointer (a CRySpinObject*), it gets that button's notifications and layouts.
class CRySpinObject {
public:
    CRySpinObject(const CRySpinObject&) = delete;
    CRySpinObject& operator=(const CRySpinObject&) = delete;

    virtual void SetText() = 0;
    virtual void AdjustPos(SWP& /*position*/, USHORT /*id*/, HWND /*spinButton*/) { }
    virtual void Ctrl(USHORT id, USHORT code, MPARAM mp2) = 0;
    virtual ~CRySpinObject() { RyUnregisterObject(this); }

    static CRySpinObject* Of(HWND spinButton)
    {
        return static_cast<CRySpinObject*>(QueryWinPtr(spinButton, kSpinMagic));
    }

protected:
    CRySpinObject() { RyRegisterObject(this, kSpinMagic); }
};
