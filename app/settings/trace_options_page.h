// The page that sets the driver's debug levels and switches its trace file.
#pragma once

#include "app/settings/settings_page.h"

class CTraceOptPage : public CSettingsPage {
public:
    explicit CTraceOptPage(CSettings& settings);

    void Command(USHORT id, USHORT source, bool byPointer) override;
    void CtrlButton(USHORT id, USHORT code, MPARAM mp2) override;

private:
    void DisableControls() const;
    // Gives a run of levels the opposite state of its first.
    void ToggleLevels(ULONG first, ULONG end, ULONG step) const;
    // The driver keeps its other levels, whatever the page shows for them.
    void SendLevels(ULONG bits, bool on) const;
};
