/*
 * Saves a frame's position, title bar state and looks to the profile and brings them back. Storing
 * writes the title bar state under one key and the encoded record under another. Restoring reads
 * both, lets the window accept or alter the placement, applies the looks and then moves the frame.
 * Stored heights count the title bar even while it is hidden, so saving adds its height and
 * placing takes it off again. Window words and presentation parameters are matched by position, so
 * the order in which they are listed is part of the stored format.
 */
#include "winframe/profile/placement.h"

#include "winframe/profile/pres_params.h"
#include "winframe/window/window.h"
#include "winframe/window/window_tree.h"

namespace {

// Index i here is index i in the stored windowWords, for writing and for reading. Reordering the
// list would put old records' values into the wrong words.
constexpr LONG kWindowWords[] = {
    QWS_XRESTORE, QWS_YRESTORE, QWS_CXRESTORE, QWS_CYRESTORE, QWS_XMINIMIZE, QWS_YMINIMIZE};
constexpr ULONG kSizeStates = SWP_MINIMIZE | SWP_MAXIMIZE;

std::string RecordKey(const std::string& name)
{
    return RyMakeWndName(name, "Frame");
}

std::string TitleBarKey(const std::string& name)
{
    // Built on the record's key: "Main" gives "Main.Frame" for the record and "Main.Frame.Toggle"
    // for this.
    return RyMakeWndName(RecordKey(name), "Toggle");
}

// In the order of their entries.
std::array<HWND, 5> FrameParts(const CRyWin& window)
{
    const HWND frame = window.Frame();
    return {frame, window.TitleBar(), window.SystemMenu(), WinWindowFromID(frame, FID_MENU),
        window.Notebook() ? window.Notebook() : WinWindowFromID(frame, FID_CLIENT)};
}

SPlacementRecord CaptureRecord(const CRyWin& window)
{
    const HWND frame = window.Frame();
    const SWP position = RyPosition(frame);
    // With a hidden title bar of 20, a frame 300 high is stored as 320. On the way back
    // NormalRectangle subtracts the 20 if the bar is still to be hidden, or leaves 320 to make
    // room for it.
    const LONG hiddenHeight = window.IsTitleBarShown() ? 0 : window.TitleBarHeight();

    SPlacementRecord record;
    record.placement = {
        position.fl, {position.x, position.y}, {position.cx, position.cy + hiddenHeight}, RyBorderSize(frame)};
    for (std::size_t i = 0; i < std::size(kWindowWords); ++i)
        record.placement.windowWords[i] = WinQueryWindowUShort(frame, kWindowWords[i]);

    platform::ByteWriter looks;
    RyInitDlgDBlock(looks);
    for (HWND part : FrameParts(window))
        RyAddWindowEntry(part, looks, MenuHandling::Included);
    record.looks = looks.Take();
    return record;
}

void ApplyLooks(const CRyWin& window, const SPlacementRecord& record)
{
    // Older records hold one block for the whole frame, while current ones hold an entry per part.
    // Looks of an unknown version are not applied at all.
    if (record.form == SPlacementRecord::Form::Older && !record.looks.empty())
        RySetAllPresParams(window.Frame(), record.looks);
    // The block is checked for being whole before it is parsed.
    if (record.form != SPlacementRecord::Form::Current || !RyIsWholeDlgDBlock(record.looks))
        return;

    const SPresParamBlock block = SPresParamBlock::Parse(record.looks);
    const auto parts = FrameParts(window);
    // The shorter list sets the limit, so a record with fewer or more entries than there are parts
    // does not run past either end.
    for (std::size_t i = 0; i < std::min(parts.size(), block.entries.size()); ++i)
        RySetPresParams(parts[i], block.entries[i], MenuHandling::Included);
}

SFramePlacement SystemProposal(const CRyWin& window)
{
    SWP position;
    WinQueryTaskSizePos(window.AnchorBlock(), 0, &position);
    return {position.fl, {position.x, position.y}, {position.cx, position.cy},
        {WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER), WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER)}};
}

// Where the frame stands while it is neither minimised nor maximised.
RECTL NormalRectangle(const SFramePlacement& placement, LONG hiddenHeight)
{
    // A maximised frame's own rectangle is the maximised one, so the restored rectangle is used if
    // it is sound. It gets no title bar correction. Otherwise the stored rectangle has to do.
    if (placement.flags & SWP_MAXIMIZE && placement.Restored().IsSound()) {
        const SFramePlacement fitted = placement.Restored().Fitted(RyScreenSize(), 0);
        return RECTL::At(fitted.origin, fitted.size);
    }
    const SFramePlacement fitted = placement.Fitted(RyScreenSize(), hiddenHeight);
    return RECTL::At(fitted.origin, {fitted.size.cx, fitted.size.cy - hiddenHeight});
}

} // namespace

std::string RyMakeWndName(const std::string& name, std::string_view suffix)
{
    return name + '.' + std::string(suffix);
}

ULONG CRyWin::StoreFrameWindow(const std::string& name)
{
    // Kept under its own key, so that restoring knows the state before it judges the record, and
    // even if there is no record. The return value reports on the second write alone.
    const ULONG titleBarShown = IsTitleBarShown();
    WritePrfData(TitleBarKey(name).c_str(), &titleBarShown, sizeof titleBarShown);

    const platform::Bytes record = CaptureRecord(*this).Encode();
    return WritePrfData(RecordKey(name).c_str(), record.data(), static_cast<ULONG>(record.size()));
}

bool RyRestoreFrameWindow(CRyWin& window, const std::string& name, RestoreScope what)
{
    // Without a stored state the title bar counts as shown.
    const bool titleBarShown = window.QueryPrfNumber(TitleBarKey(name), true) != 0;
    const LONG hiddenHeight = titleBarShown ? 0 : window.TitleBarHeight();

    std::optional<SPlacementRecord> record = SPlacementRecord::Parse(window.QueryPrfBytes(RecordKey(name)));
    // An unsound placement discards the whole record, looks included. With LooksOnly the placement
    // is not going to be used, so the looks survive.
    if (record && what == RestoreScope::LooksAndPlacement && !record->placement.IsSound(hiddenHeight))
        record.reset();

    // A record of unknown version still offers its placement, but the window is told that nothing
    // was stored.
    const bool stored = record && record->form != SPlacementRecord::Form::UnknownVersion;
    // Asked with LooksOnly too, so the window gets its CreateWndSize call and the result means the
    // same in both scopes.
    const auto placement = RyQueryFramePos(window, stored, record ? std::optional(record->placement) : std::nullopt);
    if (record)
        ApplyLooks(window, *record);
    if (placement && what == RestoreScope::LooksAndPlacement)
        RyApplyFramePos(window, titleBarShown, *placement);
    // RyApplyFramePos has done this already if it ran; the other paths still need it.
    window.ToggleTitlebar(titleBarShown);
    return placement.has_value();
}

std::optional<SFramePlacement> RyQueryFramePos(CRyWin& window, bool stored, std::optional<SFramePlacement> placement)
{
    SFramePlacement offer = placement ? *placement : SystemProposal(window);
    // Only the window itself may choose to start hidden; no stored flag can leave it out of the user's reach.
    offer.flags = (offer.flags & kSizeStates) | SWP_MOVE | SWP_SIZE | SWP_SHOW;

    // SWP lists height before width and y before x, so these values must not be put into the usual
    // order.
    SWP position{offer.flags, offer.size.cy, offer.size.cx, offer.origin.y, offer.origin.x};
    // If the window declines, a given placement stands with its flags filtered, whereas the
    // system's proposal is dropped and the caller gets nothing.
    if (!window.CreateWndSize(stored, position))
        return placement ? std::optional(offer) : std::nullopt;

    // What the window wrote into position is taken over unfiltered, including a cleared SWP_SHOW.
    // Border and window words are not part of the offer and stay as they were.
    offer.flags = position.fl;
    offer.origin = {position.x, position.y};
    offer.size = {position.cx, position.cy};
    return offer;
}

void RyApplyFramePos(CRyWin& window, bool titleBarShown, const SFramePlacement& placement)
{
    const HWND frame = window.Frame();
    WinSendMsg(frame, WM_SETBORDERSIZE, MPFROMLONG(placement.border.cx), MPFROMLONG(placement.border.cy));
    // Must precede the placing, which asks whether the title bar is shown to work out the height.
    window.ToggleTitlebar(titleBarShown);
    RyPlace(frame, NormalRectangle(placement, window.IsTitleBarShown() ? 0 : window.TitleBarHeight()));
    for (std::size_t i = 0; i < std::size(kWindowWords); ++i)
        WinSetWindowUShort(frame, kWindowWords[i], placement.windowWords[i]);

    // Move and size are dropped, so the zeros passed below have no effect and the rectangle just
    // set remains. A shown frame is also raised and activated unless minimised: maximise with show
    // gains both flags, minimise with show gains neither.
    ULONG flags = placement.flags & (kSizeStates | SWP_SHOW);
    if (flags & SWP_SHOW && !(flags & SWP_MINIMIZE))
        flags |= SWP_ZORDER | SWP_ACTIVATE;
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, flags);
}
