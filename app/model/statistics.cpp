/*
 * Keeps the users' transfer statistics: finds, creates and resets them, and moves them to and from
 * the profile. A user has one binary value with the amounts and flags of all counters, and one
 * text value per counter with the name of its log file. Load accepts three sizes of the binary
 * value, while SaveCounters writes only the newest. Whatever adds or removes a record must call
 * Renumber, so that each index matches the place in the list.
 */
#include "app/model/statistics.h"

#include "app/model/byte_text.h"
#include "app/model/profile_values.h"
#include "base/text/string.h"
#include "base/time/calendar.h"
#include "platform/kernel/host_path.h"

#include <fstream>

namespace {

constexpr const char* kCountersApplication = "Isdn::Transfers";
constexpr const char* kLogsApplication = "Isdn::StatSett";

// The sizes of a user's value, in its three generations.
constexpr std::size_t kOneRecord = 29;
// The time and the three amounts take 8 + 4 + 8 + 8 = 28 bytes, and a flag byte makes 29. So two
// records are 56 bytes without flags and 58 with them.
constexpr std::size_t kTwoRecordsWithoutFlags = 56;
constexpr std::size_t kTwoRecords = 58;

constexpr BYTE kPeriodicReset = 0x01;
constexpr BYTE kAskFirst = 0x02;
constexpr BYTE kReservedFlag = 0x04;
// The day has the upper five bits, enough for 0 to 31. Day 15 with kAskFirst is 15 * 8 + 2 = 122.
constexpr int kResetDayShift = 3;

constexpr ULONG kFirstAbsurdYear = 10000;

DATETIME Now()
{
    DATETIME now{};
    DosGetDateTime(&now);
    return now;
}

double NowAsPointInTime()
{
    DATETIME now = Now();
    return RyDateTimeToDouble(&now);
}

std::string LogKey(const std::string& name, Counter which)
{
    // The counter's number is part of the stored key, so renumbering Counter would lose the log
    // files' names.
    return RyFormat("%s:Log%u", name.c_str(), static_cast<ULONG>(which));
}

// A reset time that is no date leaves the record's own.
void ReadAmounts(platform::ByteReader& reader, STransferRec& record)
{
    auto time = reader.Read<double>();
    // The time has been read by now in any case, so the amounts after it are found even if it is
    // refused. NaN fails both comparisons.
    if (time >= 0 && time < static_cast<double>(RyGetDays(1, 1, kFirstAbsurdYear)) * kSecondsPerDay)
        record.resetTime = time;
    record.traffic = {reader.Read<ULONG>(), reader.Read<std::uint64_t>(), reader.Read<std::uint64_t>()};
}

void SetFlags(STransferRec& record, BYTE flags)
{
    record.periodicReset = flags & kPeriodicReset;
    record.askFirst = flags & kAskFirst;
    record.reservedFlag = flags & kReservedFlag;
    record.resetDay = flags >> kResetDayShift;
}

void ReadCounters(platform::ByteView value, STransferStat& record)
{
    // A value of any other size is ignored, and the record stays as Create made it.
    if (value.size() != kOneRecord && value.size() != kTwoRecordsWithoutFlags && value.size() != kTwoRecords)
        return;
    platform::ByteReader reader(value);
    for (STransferCounter& counter : record.counters) {
        // A value with one record ends here for the second counter, which keeps its fresh amounts.
        if (reader.Remaining() != 0)
            ReadAmounts(reader, counter);
        // Without a flag byte, the day is kFirstResetDay and all flags are off, including the
        // askFirst that Create had set.
        SetFlags(
            counter, value.size() == kTwoRecordsWithoutFlags ? kFirstResetDay << kResetDayShift : reader.Read<BYTE>());
    }
}

std::string DateAndTime(const DATETIME& time)
{
    return RyFormat(
        "%02u.%02u.%04u %02u:%02u:%02u", time.day, time.month, time.year, time.hours, time.minutes, time.seconds);
}

std::string LogLine(const STransferStat& record, Counter which, ResetCause cause, const SNationalSettings& national)
{
    DATETIME lastReset{};
    RyDoubleToDateTime(record[which].resetTime, &lastReset);
    const STraffic& traffic = record[which].traffic;
    SByteFormat plain({ByteUnit::Byte, false}, national);
    return RyFormat("%s; %-10s %-8s %-9s last reset %s; dur: %10s sec; RX: %12s byte; TX: %12s byte\n",
        DateAndTime(Now()).c_str(), record.name.c_str(), which == Counter::Total ? "total;" : "monthly;",
        cause == ResetCause::Automatic ? "auto;" : "manually;", DateAndTime(lastReset).c_str(),
        Ulong2Text0(traffic.seconds, plain).c_str(), Ulong2Text0(traffic.received, plain).c_str(),
        Ulong2Text0(traffic.sent, plain).c_str());
}

} // namespace

bool STransferRec::IsResetDue(const DATETIME& now) const
{
    // With reset day 5, a counter last reset on 20 March is due from 5 April on, and on 10 April
    // if nothing happened before. Comparing the year as well makes the same month a year later
    // count as new. A last reset that lies in the future, as after the clock was set back, is not
    // due.
    auto lastDay = static_cast<ULONG>(resetTime / kSecondsPerDay);
    ULONG lastMonth = 0;
    ULONG lastYear = 0;
    RyDaysToDate(lastDay, nullptr, &lastMonth, &lastYear);
    return periodicReset && lastDay < RyGetDaysOfDate(&now) && now.day >= resetDay
        && (lastMonth != now.month || lastYear != now.year);
}

void ResetCounter(STransferStat& record, Counter which, ResetCause cause, const SNationalSettings& national)
{
    STransferCounter& counter = record[which];
    // The line must be written first, because it holds the amounts and the last reset time that
    // the next steps overwrite. A file that cannot be opened does not stop the reset.
    if (!counter.logFile.empty())
        std::ofstream(platform::ToHostPath(counter.logFile), std::ios::app) << LogLine(record, which, cause, national);
    counter.resetTime = NowAsPointInTime();
    counter.traffic = {};
}

STransferStat* CTransferList::Find(const std::string& name) const
{
    // A name in the same spelling wins over one that differs only in case.
    if (STransferStat* exact = At(IndexOf(name)))
        return exact;
    for (STransferStat* record : All()) {
        if (IsSameUser(record->name, name))
            return record;
    }
    return nullptr;
}

STransferStat* CTransferList::FindOrCreate(const std::string& name)
{
    STransferStat* record = Find(name);
    return record ? record : Create(name);
}

// Null for a name that no user can have, and for one that is taken.
STransferStat* CTransferList::Create(const std::string& name)
{
    if (name.empty() || name.size() > kUserNameLimit)
        return nullptr;
    STransferCounter fresh{{.resetTime = NowAsPointInTime(), .askFirst = true}};
    STransferStat* record = Adopt(std::make_unique<STransferStat>(STransferStat{name, {fresh, fresh}}));
    // The list is sorted, so a new record may move those behind it: one that lands in place 1
    // turns the old 1 into 2.
    Renumber();
    return record;
}

std::unique_ptr<STransferStat> CTransferList::Remove(const std::string& name)
{
    // The caller owns the record from here on, or gets null if there was none by this name.
    std::unique_ptr<STransferStat> record = Take(IndexOf(name));
    Renumber();
    return record;
}

void CTransferList::Renumber()
{
    ULONG index = 0;
    for (STransferStat* record : All())
        record->index = index++;
}

void CTransferList::Load(CRyPrf* profile)
{
    CProfileApplication counters(profile, kCountersApplication);
    CProfileApplication logs(profile, kLogsApplication);
    for (const std::string& name : counters.Keys()) {
        STransferStat* record = Create(name);
        // This also skips a name that the list already has, so loading does not overwrite its
        // record.
        if (!record)
            continue;
        ReadCounters(counters.Read(name), *record);
        for (Counter which : kCounters)
            (*record)[which].logFile = logs.ReadText(LogKey(name, which));
    }
}

void CTransferList::Save(CRyPrf* profile) const
{
    CProfileApplication logs(profile, kLogsApplication);
    for (const STransferStat* record : All()) {
        SaveCounters(profile, *record);
        for (Counter which : kCounters)
            logs.WriteText(LogKey(record->name, which), (*record)[which].logFile);
    }
}

void SaveCounters(CRyPrf* profile, const STransferStat& record)
{
    platform::ByteWriter writer;
    for (const STransferRec& counter : record.counters) {
        // The order and widths must match what ReadAmounts and SetFlags take, because the value
        // has no marks between its fields.
        writer.Write(counter.resetTime);
        writer.Write(counter.traffic.seconds);
        writer.Write(counter.traffic.received);
        writer.Write(counter.traffic.sent);
        writer.Write<BYTE>((counter.periodicReset ? kPeriodicReset : 0) | (counter.askFirst ? kAskFirst : 0)
            | (counter.reservedFlag ? kReservedFlag : 0) | counter.resetDay << kResetDayShift);
    }
    CProfileApplication(profile, kCountersApplication).Write(record.name, writer.View());
}

void DeleteStoredStatistics(CRyPrf* profile, const std::string& name)
{
    // Save writes only the records in the list and leaves a removed user's values alone. Without
    // this deletion the next Load would bring them back.
    CProfileApplication(profile, kCountersApplication).Delete(name);
    for (Counter which : kCounters)
        CProfileApplication(profile, kLogsApplication).Delete(LogKey(name, which));
}
