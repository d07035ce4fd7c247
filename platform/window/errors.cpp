#include "platform/window/errors.h"

#include "platform/kernel/immortal.h"
#include "platform/window/internal/desktop.h"

#include <cstring>
#include <unordered_map>

namespace {

constexpr LONG kDetailSize = 128;

// The record that WinGetErrorInfo hands out.
struct ErrorRecord {
    ERRINFO info;
    USHORT detailOffset = 0;
    char detail[kDetailSize] = {};
};

struct HandedOut {
    std::mutex mutex;
    std::unordered_map<const ERRINFO*, std::unique_ptr<ErrorRecord>> records;
};

thread_local ERRORID lastError = 0;
thread_local char lastDetail[kDetailSize];

} // namespace

bool platform::SetLastError(USHORT error, const char* detail)
{
    lastError = MAKEULONG(error, SEVERITY_ERROR);
    win::CopyText(detail ? detail : "", kDetailSize, lastDetail);
    return false;
}

ERRORID WinGetLastError(HAB)
{
    return std::exchange(lastError, 0);
}

ERRINFO* WinGetErrorInfo(HAB)
{
    if (lastError == 0)
        return nullptr;
    auto record = std::make_unique<ErrorRecord>();
    record->info = {sizeof(ERRINFO), lastError, lastDetail[0] ? 1U : 0U, offsetof(ErrorRecord, detailOffset)};
    record->detailOffset = offsetof(ErrorRecord, detail);
    std::memcpy(record->detail, lastDetail, kDetailSize);

    ERRINFO* info = &record->info;
    auto& handedOut = platform::Immortal<HandedOut>();
    std::lock_guard lock(handedOut.mutex);
    handedOut.records.emplace(info, std::move(record));
    return info;
}

bool WinFreeErrorInfo(ERRINFO* info)
{
    auto& handedOut = platform::Immortal<HandedOut>();
    std::lock_guard lock(handedOut.mutex);
    return handedOut.records.erase(info) > 0;
}
