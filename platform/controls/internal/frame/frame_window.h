// The object behind a WC_FRAME window.
#pragma once

#include "platform/controls/frame.h"
#include "platform/controls/internal/control.h"
#include "platform/controls/internal/frame/frame_tracker.h"
#include "platform/controls/internal/frame/system_menus.h"

#include <optional>

namespace platform {

// What a frame keeps for the dialog functions.
struct DialogState {
    HWND defaultButton = NULLHANDLE; // as the template has it; a push button with the focus stands in for it
    bool modal = false;
    std::optional<ULONG> result;
};

class Frame : public Control {
public:
    using Control::Control;
    ~Frame() override;

    MRESULT Handle(ULONG message, MPARAM mp1, MPARAM mp2) override;

    // The room that the border and the bars take on each side.
    RECTL Margins() const;
    bool IsTracking() const { return m_tracker.has_value(); }
    DialogState& Dialog() { return m_dialog; }

private:
    struct PlacedClient {
        HWND window = NULLHANDLE;
        RECTL rect;

        bool operator==(const PlacedClient&) const = default;
    };

    bool Create(const void* controlData, const CREATESTRUCT& creation) override;
    void Paint(HPS hps) override;
    void Resized() override { Format(); }
    void FocusChanged(bool gained) override;
    bool Key(const KeyEvent& key) override;

    void CreateParts(ULONG flags);
    void LoadResources(const FRAMECDATA& data);
    MRESULT SetParams(MPARAM params);
    void SetIcon(HPOINTER icon);
    void SetActive(bool active);
    void PositionChanged();
    bool TranslateKey(MPARAM message);
    void SystemCommand(USHORT command);
    void OpenSystemMenu() const;
    void Change(ULONG swpFlags) const;

    // frame_layout.cpp
    HWND Part(USHORT id) const;
    POINTL Border() const;
    LONG TitleRowHeight() const;
    void SetSizingBorder(POINTL size);
    void Format();
    void FormatTitleRow(RECTL row) const;
    SIZEL MinimumSize() const;
    USHORT EdgesUnderPointer() const;

    // frame_tracking.cpp
    bool StartTracking(USHORT edges);
    bool Track(ULONG message, MPARAM mp1, MPARAM mp2);
    void TrackKey(const KeyEvent& key);
    void EndTrackingAt(const RECTL& rect);
    bool PointAtBorder() const;
    bool DragBorder();

    POINTL m_sizingBorder;
    HWND m_titleBar = NULLHANDLE;
    SystemMenus m_menus;
    PlacedClient m_client;
    HPOINTER m_icon = NULLHANDLE;
    HPOINTER m_loadedIcon = NULLHANDLE;
    std::optional<FrameTracker> m_tracker;
    DialogState m_dialog;
};

} // namespace platform
