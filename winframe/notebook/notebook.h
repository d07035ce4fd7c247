// A notebook that manages itself inside a framework window, its owner: it fills the owner, sizes its tabs, turns its
// pages on Alt keys and hands notifications on to them. Everything here runs on the owner's thread.
//
//     m_notebook = RyCreateNotebook(Window(), WS_VISIBLE | BKS_TABBEDDIALOG, kNotebookId, nullptr);
//     new CGeneralPage(Window(), m_notebook); // derived from CRyNbPage; its dialog owns it
#pragma once

#include "winframe/notebook/page.h"
#include "winframe/notebook/page_changes.h"
#include "winframe/notebook/page_insertion.h"
#include "winframe/notebook/page_queries.h"

// Commands to the owner.
inline constexpr USHORT RYNB_FIRSTPAGE = 0x500; // Alt+Home
inline constexpr USHORT RYNB_LASTPAGE = 0x501;  // Alt+End
inline constexpr USHORT RYNB_PREVPAGE = 0x502;  // Alt+PageUp
inline constexpr USHORT RYNB_NEXTPAGE = 0x503;  // Alt+PageDown
inline constexpr USHORT RYNB_FOCUSPAGE = 0x504;
inline constexpr USHORT RYNB_FOCUSTABS = 0x505; // Alt+Up

// WM_CONTROL to the owner. With mp2 1 it may answer with a submenu of one of its menus, which the notebook's pop-up
// menu then shows until it closes. With mp2 0 it only hears that a menu opens or was asked for.
inline constexpr USHORT RYNBN_QUERYMENU = 0x89;

// The owner is the client of a framework frame. Gives 0 after an error box.
HWND RyCreateNotebook(HWND owner, ULONG style, USHORT id, const PRESPARAMS* presParams);

// The distance that the notebook keeps from its owner's bottom edge, from the owner's next change of size on.
void RySetNbMargin(HWND notebook, ULONG bottom);

// The first child of the window that is such a notebook.
HWND GetNBWndDat(HWND window);
