// The trap frame that a function opens on entry, so that a crash leaves a dump which names the functions under way.
#pragma once

#include "platform/kernel/exceptions.h"

#include <array>
#include <string_view>
#include <type_traits>

// The library's own non-continuable exception: no memory, or a 64-bit value that does not fit 32 bits.
inline constexpr ULONG XCPT_RY_FATAL = 0xC004FFFF;

// A pointer, number or enumerator as a user word.
template <typename T>
UWORD ToWord(T value)
{
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return reinterpret_cast<UWORD>(value);
    else
        return static_cast<UWORD>(value);
}

// Always a local variable: the frames of a thread form a chain that follows its call stack. The innermost frame that
// handles an exception writes the dump; the next one ends the process with exit code 3.
class CRyTrapFrame : private EXCEPTIONREGISTRATIONRECORD {
public:
    // Decides in place of a dump. Zero continues execution and anything else the search; it may also jump back into
    // the function that owns the frame (see RyCallGuarded).
    using Callback = ULONG (*)(const EXCEPTIONREPORTRECORD* report, UWORD user1, UWORD user2);
    using Words = std::array<UWORD, 5>;

    static constexpr std::size_t kMaxNameLength = 30;

    explicit CRyTrapFrame(std::string_view name = {}) { Register(name); }

    // Records up to five pointers or numbers; by convention the object (or 0) and then the function's arguments.
    template <typename... Arguments>
    CRyTrapFrame(std::string_view name, Arguments... words)
        : m_words{ToWord(words)...}
        , m_mask(kDefaultMask | kWordsRecorded)
    {
        Register(name);
    }

    CRyTrapFrame(Callback callback, UWORD user1, UWORD user2)
        : m_words{0, 0, 0, user1, user2}
        , m_callback(callback)
    {
        Register({});
    }

    ~CRyTrapFrame() { Unset(); }
    CRyTrapFrame(const CRyTrapFrame&) = delete;
    CRyTrapFrame& operator=(const CRyTrapFrame&) = delete;

    // Takes the frame out of the chain, once however often it is called.
    void Unset()
    {
        if (!m_unset)
            DosUnsetExceptionHandler(this);
        m_unset = true;
        if (m_inCallback) [[unlikely]]
            LeaveCallback();
    }

    // All exception numbers without a mask bit of their own share one. Returns the new setting.
    bool SetHandled(ULONG exception, bool handled);
    bool Handles(ULONG exception) const;

    // Null when the record belongs to another handler.
    static const CRyTrapFrame* FromRecord(const EXCEPTIONREGISTRATIONRECORD* record);
    const EXCEPTIONREGISTRATIONRECORD& Record() const { return *this; }
    const char* Name() const { return m_name; }
    bool HasWords() const { return m_mask & kWordsRecorded; }
    const Words& ArgumentWords() const { return m_words; }
    std::uint64_t Mask() const { return m_mask; }

private:
    static constexpr std::uint64_t kWordsRecorded = 1;
    // Everything but stack growth, termination, unwinding, signals and thrown objects.
    static constexpr std::uint64_t kDefaultMask = 0xAD'F3FF'FCFE;

    static ULONG RyTrapHandler(
        EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* record, CONTEXTRECORD* context, void* dispatcher);

    void Register(std::string_view name)
    {
        m_name[name.copy(m_name, kMaxNameLength)] = '\0';
        ExceptionHandler = RyTrapHandler;
        DosSetExceptionHandler(this);
    }

    ULONG CallCallback(const EXCEPTIONREPORTRECORD* report);
    void LeaveCallback();

    char m_name[kMaxNameLength + 1];
    Words m_words{};
    Callback m_callback = nullptr;
    std::uint64_t m_mask = kDefaultMask;
    bool m_unset = false;
    // Still set after a callback has jumped out, which leaves the trap mutex for the frame to release.
    bool m_inCallback = false;
};

// These run by themselves before and after main. They create and close the trap mutex; from RyTrapInit on, a fault on
// a thread without frames also leaves a dump, with a nameless frame, and exit code 3.
void RyTrapInit();
void RyTrapTerm();
