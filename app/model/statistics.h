// The transfer statistics: two counters for each user, their place in the profile, and their reset with its log line.
#pragma once

#include "app/model/name_list.h"
#include "app/model/traffic.h"
#include "platform/kernel/clock.h"

#include <array>

class CRyPrf;
struct SNationalSettings;

enum class Counter : BYTE { Total, Monthly };
inline constexpr std::array kCounters{Counter::Total, Counter::Monthly};

// The day of the month a periodic reset falls on unless another is set.
inline constexpr BYTE kFirstResetDay = 1;

// What the profile keeps of one counter.
struct STransferRec {
    double resetTime = 0; // a point in time
    STraffic traffic;
    bool periodicReset = false;
    bool askFirst = false;
    bool reservedFlag = false;
    BYTE resetDay = 0; // of the month, up to 31; 0 counts as 1

    bool operator==(const STransferRec&) const = default;
    bool IsResetDue(const DATETIME& now) const;
};

struct STransferCounter : STransferRec {
    std::string logFile; // a program path; empty for no log
};

struct STransferStat {
    std::string name;
    std::array<STransferCounter, kCounters.size()> counters;
    ULONG index = 0; // in the list

    STransferCounter& operator[](Counter which) { return counters[static_cast<std::size_t>(which)]; }
    const STransferCounter& operator[](Counter which) const { return counters[static_cast<std::size_t>(which)]; }
};

enum class ResetCause { ByHand, Automatic };

// Appends a line to the counter's log file, if that can be opened, and starts the counter anew.
void ResetCounter(STransferStat& record, Counter which, ResetCause cause, const SNationalSettings& national);

// A profile may hold names that differ only in case, so the list keeps them apart. Looking up prefers the exact name
// and else takes any spelling.
class CTransferList : public COwningNameList<STransferStat, NameCase::Exact> {
public:
    STransferStat* Find(const std::string& name) const;
    // Null only for an empty name.
    STransferStat* FindOrCreate(const std::string& name);
    std::unique_ptr<STransferStat> Remove(const std::string& name);
    void Delete(const std::string& name) { Remove(name); }

    void Load(CRyPrf* profile);
    void Save(CRyPrf* profile) const;

private:
    STransferStat* Create(const std::string& name);
    void Renumber();
};

// Only the counters, without the names of their logs.
void SaveCounters(CRyPrf* profile, const STransferStat& record);
void DeleteStoredStatistics(CRyPrf* profile, const std::string& name);
