// The procedures of a secondary window and its dialog, and the messages that are private to the two.
#pragma once

#include "winframe/secondary/secondary_window.h"

inline constexpr ULONG kSecSetFocus = 0x2001;     // mp1: the window, for the dialog
inline constexpr ULONG kSecFirstFocus = 0x2007;   // mp1: the window
inline constexpr ULONG kSecKeepOnScreen = 0x200C; // meant for info windows
inline constexpr ULONG kSecRevealFocus = 0x2017;
inline constexpr ULONG kSecScrollBy = 0x2018; // mp1: dx and dy; mp2: whether each is absolute

// The record of this very window, kept alive for the caller.
std::shared_ptr<CRySecWin> RyHoldSecWin(HWND client);

// Does nothing when the focus has gone elsewhere since the move was posted.
void RyPassFocus(HWND from, HWND to);

MRESULT SecDlgProc(HWND client, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT SecClientSubProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);

// Subclasses whose previous procedure is kept as the window pointer.
MRESULT RySecChildSubProc(HWND control, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT RyFollowClientSize(HWND frame, ULONG message, MPARAM mp1, MPARAM mp2);

// A drop-down combo box is only as high as its entry field while its list is closed.
void RyFitComboBox(HWND comboBox, bool listShown);
