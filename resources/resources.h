// The program's dialog templates, menus, accelerators, icon, and bubble and help tables.
#pragma once

void AddProgramResources();

// Its parts.
void AddMainLayouts();
void AddTraceDialog();
void AddSettingsPages();
void AddMenusAndKeys();
void AddProgramIcon();
void AddBubbleTable();
