/*
 * Turns a return code into text from a constant table instead of reading a message file. The last
 * part of the file argument chooses between the bare sentence and the sentence followed by advice;
 * the code then selects the row, FillIn puts in the inserts, and the result is cut to the caller's
 * buffer. The functions share nothing but constant data, so calls need no lock and no order.
 */
#include "platform/kernel/messages.h"

#include "platform/kernel/code_page.h"
#include "platform/kernel/internal/results.h"

#include <algorithm>
#include <string>

using namespace platform;

namespace {

// Only the sentence passes through FillIn. The advice is appended as it stands, so a mark such as
// %1 in it would be shown literally.
struct Message {
    APIRET code;
    std::string_view sentence;
    std::string_view advice;
};

constexpr std::string_view kCheckName = "Check the spelling of the name; upper and lower case count.";
constexpr std::string_view kCheckRights = "Check the permissions of the file and of its directory.";
constexpr std::string_view kFreeResources = "Close other programs and try again.";
constexpr std::string_view kTryLater = "Wait a moment and try again.";
constexpr std::string_view kCheckDisk = "Check the disk and the system log.";
constexpr std::string_view kRestore = "Restore the file from a backup, or move it away to start afresh.";
constexpr std::string_view kReinstall = "Check that the right version of the library lies beside the program.";
constexpr std::string_view kOtherPlace = "Choose another place for the file.";
constexpr std::string_view kProgramFault =
    "This is a fault in the program. Restart it, and report what you were doing.";

// Searched from the front by code, so the rows may stand in any order, but a second row for the
// same code would never be reached.
constexpr Message kMessages[] = {
    {ERROR_INVALID_FUNCTION, "The function is not available.", kProgramFault},
    {ERROR_FILE_NOT_FOUND, "The file was not found.", kCheckName},
    {ERROR_PATH_NOT_FOUND, "The directory was not found.", kCheckName},
    {ERROR_TOO_MANY_OPEN_FILES, "Too many files are open.", kFreeResources},
    {ERROR_ACCESS_DENIED, "Access was denied.", kCheckRights},
    {ERROR_INVALID_HANDLE, "The handle is not open.", kProgramFault},
    {ERROR_NOT_ENOUGH_MEMORY, "There is not enough memory.", kFreeResources},
    {ERROR_BAD_FORMAT, "The file is damaged or of another kind.", kRestore},
    {ERROR_INVALID_DATA, "The data is not valid.", kProgramFault},
    {ERROR_INVALID_DRIVE, "There is no such drive.", "Use drive C:, or leave the drive out."},
    {ERROR_NOT_SAME_DEVICE, "A file cannot be moved to another file system.", "Copy the file instead."},
    {ERROR_NO_MORE_FILES, "No file matches the name.", kCheckName},
    {ERROR_WRITE_PROTECT, "The file system is read-only.", kOtherPlace},
    {ERROR_WRITE_FAULT, "Not all of the data could be written.", kCheckDisk},
    {ERROR_GEN_FAILURE, "The device reported a failure.", kCheckDisk},
    {ERROR_SHARING_VIOLATION, "The file is in use.", kTryLater},
    {ERROR_INVALID_PARAMETER, "A parameter is not valid.", kProgramFault},
    {ERROR_SEM_OWNER_DIED, "A thread ended while it held a lock.", kProgramFault},
    {ERROR_BROKEN_PIPE, "The other end of the pipe is closed.", kProgramFault},
    {ERROR_OPEN_FAILED, "The file could not be opened.", kCheckName},
    {ERROR_BUFFER_OVERFLOW, "The result does not fit its buffer.", kProgramFault},
    {ERROR_DISK_FULL, "The disk is full.", "Delete files that you no longer need, and try again."},
    {ERROR_INVALID_TARGET_HANDLE, "That handle cannot be redirected.", kProgramFault},
    {ERROR_INVALID_LEVEL, "That kind of information is not available.", kProgramFault},
    {ERROR_MOD_NOT_FOUND, "The library is not loaded.", kReinstall},
    {ERROR_PROC_NOT_FOUND, "The library has no function %1.", kReinstall},
    {ERROR_NEGATIVE_SEEK, "The position lies before the start of the file.", kRestore},
    {ERROR_SEEK_ON_DEVICE, "A pipe or device has no positions.", "Name an ordinary file."},
    {ERROR_MAX_THRDS_REACHED, "Too many threads are running.", kProgramFault},
    {ERROR_INVALID_ORDINAL, "The library has no function of that number.", kReinstall},
    {ERROR_BAD_EXE_FORMAT, "%1 cannot be loaded as a library.", kReinstall},
    {ERROR_ENVVAR_NOT_FOUND, "The environment variable is not set.", "Set it and start the program again."},
    {ERROR_FILENAME_EXCED_RANGE, "The name is too long.", "Use a shorter name or directory."},
    {ERROR_INVALID_EA_NAME, "The name of the extended attribute is not valid.", kProgramFault},
    {ERROR_EA_LIST_INCONSISTENT, "The list of extended attributes is malformed.", kProgramFault},
    {ERROR_EAS_NOT_SUPPORTED, "The file system keeps no extended attributes.", kOtherPlace},
    {ERROR_NOT_OWNER, "The thread does not hold the lock.", kProgramFault},
    {ERROR_THREAD_NOT_TERMINATED, "The thread is still running.", kTryLater},
    {ERROR_ALREADY_POSTED, "The event has been posted already.", kProgramFault},
    {ERROR_ALREADY_RESET, "There is nothing to reset.", kProgramFault},
    {ERROR_SEM_BUSY, "Another thread holds the lock.", kTryLater},
    {ERROR_INVALID_PROCID, "There is no such process.", "It may have ended meanwhile. Try again."},
    {ERROR_INVALID_THREADID, "There is no such thread.", kProgramFault},
    {ERROR_MR_MSG_TOO_LONG, "The message is too long to be shown whole.", kProgramFault},
    {ERROR_MR_MID_NOT_FOUND, "%1 has no message for this return code.", kProgramFault},
    {ERROR_MR_UN_ACC_MSGF, "The message file cannot be read.", kProgramFault},
    {ERROR_INVALID_ADDRESS, "There is no memory at the address.", kProgramFault},
    {ERROR_TIMEOUT, "The wait has timed out.", kTryLater},
};

// Works in a single pass: inserted text is not scanned again, so a percent sign within an insert
// stays as it is. An insert that a mark refers to must not be null.
std::string FillIn(std::string_view text, std::span<const char* const> inserts)
{
    std::string filled;
    for (std::size_t position = 0; position < text.size(); ++position) {
        // A percent sign at the very end has no digit after it and counts as plain text.
        bool isMark = text[position] == '%' && position + 1 < text.size();
        // For %1 the index is '1' - '1' = 0. For %0 the difference is -1, which becomes a huge
        // std::size_t, and plain text gets inserts.size(). Both fail the range check below, so the
        // character is copied unchanged.
        std::size_t index = isMark ? text[position + 1] - '1' : inserts.size();
        if (index < inserts.size()) {
            filled += inserts[index];
            // Steps onto the digit; the loop's own increment then steps past it.
            ++position;
        } else {
            // A mark without an insert loses nothing: the percent sign is copied here and the
            // digit in the next round, so %2 with a single insert remains %2.
            filled += text[position];
        }
    }
    return filled;
}

} // namespace

// The length is cleared before anything can fail, so it must not be null, and after an unknown
// file or code it reads 0 while the buffer is untouched.
APIRET DosGetMessage(const char* const* inserts, ULONG insertCount, char* buffer, ULONG size, ULONG number,
    const char* file, ULONG* length)
{
    *length = 0;
    // A string_view must not be built from a null pointer.
    std::string_view name = file ? file : "";
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
    // stays. In C:\OS2\OSO001.MSG the last separator is at index 6, and 7 characters go.
    name.remove_prefix(name.find_last_of("\\/:") + 1);
    bool wantsAdvice = EqualIgnoringCase(name, "OSO001H.MSG");
    if (!wantsAdvice && !EqualIgnoringCase(name, "OSO001.MSG"))
        return ERROR_MR_UN_ACC_MSGF;
    const Message* message = std::ranges::find(kMessages, number, &Message::code);
    if (message == std::end(kMessages))
        return ERROR_MR_MID_NOT_FOUND;

    // Help is asked for without inserts.
    constexpr const char* kUnnamed[] = {"(...)"};
    // The caller's inserts are ignored for help. The row with "%1 cannot be loaded as a library."
    // thus begins "(...) cannot be loaded", and its advice follows on a line of its own.
    std::string text = wantsAdvice ? FillIn(message->sentence, kUnnamed).append("\r\n").append(message->advice)
                                   : FillIn(message->sentence, {inserts, insertCount});
    // Added before the copy, so the line end counts towards the size and is the first thing lost
    // in a short buffer.
    text += "\r\n";
    *length = text.copy(buffer, size);
    // "The disk is full." with CR LF takes 19 bytes. A size of 19 succeeds; a size of 10 leaves
    // "The disk i" in the buffer, a length of 10 and the error, so a cut text is still usable.
    return *length == text.size() ? NO_ERROR : ERROR_MR_MSG_TOO_LONG;
}
