// The program's options, and the packed record in which the profile keeps them.
#pragma once

#include "app/model/byte_text.h"
#include "app/model/profile_values.h"

enum class ScrollBarMode : BYTE { Automatic, Never, Always };

struct SScrollBars {
    ScrollBarMode horizontal = ScrollBarMode::Automatic;
    ScrollBarMode vertical = ScrollBarMode::Automatic;
};

inline constexpr BYTE kLayoutChoices = 7;
inline constexpr ULONG kEveryColumn = 0xFFFFFF;

// The normal and the mini mode each have a set of these.
struct SViewSet {
    BYTE layoutIndex = 0; // below kLayoutChoices
    SScrollBars channelScrollBars;
    SScrollBars userScrollBars;
    ULONG columnMask = kEveryColumn; // bit i shows column i of the channel list
    bool showTitles = true;
    bool showLines = true;
};

struct SSettingsRec {
    struct {
        bool shown = false;
        bool autoScroll = false;
        bool extendedSelection = true;
        bool jumpToEnd = false;
    } trace;

    bool disableDeInit = false; // kept, but only the command line has this effect
    bool neverShowLogo = false;
    bool warnIfRunning = false;
    bool jumpToRunning = true;
    bool noShutdownQuestion = false;
    bool saveCyclically = false;
    bool reservedFlag = false;

    bool miniMode = false;
    SViewSet normal;
    SViewSet mini{.showTitles = false};

    SByteScale mainScale;
    SByteScale statisticsScale;

    const SViewSet& ActiveSet() const { return miniMode ? mini : normal; }
    // The id of the dialog template for the present mode.
    USHORT LayoutId() const;
};

// What the stored value does not cover keeps its value. Returns the version that was stored.
USHORT SettingsLoad(SSettingsRec& record, const CProfileApplication& profile);
void SettingsSave(const SSettingsRec& record, const CProfileApplication& profile);
