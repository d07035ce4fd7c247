/*
 * Tests loading of modules and the queries about processes, memory and drives. The module tests
 * use a sample library that lies beside the test program, load it under various names and ask
 * ModuleAt whether its code is still mapped. The system queries are compared with what the host
 * reports about the same process and file system.
 */
#include "tests/platform/kernel/helpers.h"
#include "tests/support/scratch_directory.h"

#include <unistd.h>

using namespace platform;
using namespace test;
namespace fs = std::filesystem;

namespace {

fs::path Beside(const char* name)
{
    // Starts from the running program rather than the current directory, which ScratchDirectory
    // tests use for their own files.
    return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

HMODULE Load(const std::string& name)
{
    HMODULE module = NULLHANDLE;
    EXPECT_EQ(DosLoadModule(nullptr, 0, name.c_str(), &module), NO_ERROR) << name;
    return module;
}

PFN Entry(HMODULE module, const char* name)
{
    PFN entry = nullptr;
    DosQueryProcAddr(module, 0, name, &entry);
    return entry;
}

// Empty when no module is mapped there.
std::string ModuleAt(PFN code)
{
    char name[CCHMAXPATH] = "";
    DosQueryModFromEIP(nullptr, nullptr, sizeof name, name, nullptr, reinterpret_cast<UWORD>(code));
    return name;
}

TEST(Modules, AllSpellingsLoadOneLibraryUntilItsLastFree)
{
    HMODULE module = Load("SAMPLE");
    EXPECT_EQ(Load("sample.dll"), module);
    EXPECT_EQ(Load(ToProgramPath(Beside("Sample.so").native())), module);
    PFN answer = Entry(module, "Answer");
    EXPECT_EQ(ModuleAt(answer), "SAMPLE.DLL");
    // The failed lookup must leave answer as it was, since the function is called through it
    // below.
    EXPECT_EQ(DosQueryProcAddr(module, 0, "Missing", &answer), ERROR_PROC_NOT_FOUND);

    // Three loads made three references. After two frees the code can still be called; the third
    // unmaps it and ends the handle.
    DosFreeModule(module);
    DosFreeModule(module);
    EXPECT_EQ(reinterpret_cast<int (*)()>(answer)(), 42);
    EXPECT_EQ(DosQueryModuleHandle("Sample.DLL", nullptr), NO_ERROR);
    DosFreeModule(module);
    EXPECT_EQ(ModuleAt(answer), "");
    EXPECT_EQ(DosQueryModuleHandle("SAMPLE", nullptr), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(DosFreeModule(module), ERROR_INVALID_HANDLE);
}

TEST(Modules, AreNotTakenFromTheCurrentDirectory)
{
    ScratchDirectory scratch;
    fs::copy_file(Beside("Sample.so"), "planted.so");
    WriteFile("text.so", "no library");
    char failure[200];
    HMODULE module = NULLHANDLE;
    // The file is a proper library, so the refusal is due to its place: a bare name is not looked
    // up in the current directory.
    EXPECT_EQ(DosLoadModule(failure, sizeof failure, "planted", &module), ERROR_FILE_NOT_FOUND);
    EXPECT_THAT(failure, testing::HasSubstr("planted.so"));
    // A name with a path does reach the current directory, where this file fails for its contents.
    // The four-byte limit also tries a failure name that does not fit.
    EXPECT_EQ(DosLoadModule(failure, 4, ".\\text.so", &module), ERROR_BAD_EXE_FORMAT);
}

TEST(Modules, OneWhoseThreadStillRunsStaysMapped)
{
    ScratchDirectory scratch;
    // A copy under another name becomes a module of its own, so leaving it mapped does not disturb
    // the tests that expect SAMPLE to go.
    fs::copy_file(Beside("Sample.so"), "busy.so");
    HMODULE module = Load(".\\busy.so");
    PFN start = Entry(module, "LeaveThreadRunning");
    start();
    // The free reports success although the code has to stay for the running thread.
    EXPECT_EQ(DosFreeModule(module), NO_ERROR);
    EXPECT_EQ(ModuleAt(start), "BUSY.DLL");
}

TEST(Modules, ABuiltInOneAnswersByOrdinal)
{
    PFN own = [] {};
    RegisterBuiltinModule("Inside", {{74, own}});
    HMODULE module = Load("INSIDE.DLL");
    PFN entry = nullptr;
    EXPECT_EQ(DosQueryProcAddr(module, 75, nullptr, &entry), ERROR_INVALID_ORDINAL);
    EXPECT_EQ(DosQueryProcAddr(module, 74, nullptr, &entry), NO_ERROR);
    EXPECT_EQ(entry, own);
    // The function lives in the test program, so its address leads there and not to "Inside".
    EXPECT_EQ(ModuleAt(entry), "KERNEL_TESTS.EXE");
}

TEST(SystemState, ListsThisProcessWithItsProgramAndLibraries)
{
    HMODULE module = Load("SAMPLE");
    std::vector<UWORD> buffer(1 << 18);
    EXPECT_EQ(DosQuerySysState(QS_PROCESS | QS_MTE, 0, 0, 0, buffer.data(), 64), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(DosQuerySysState(QS_PROCESS, 0, 0xFFFFFFFF, 0, buffer.data(), 160), ERROR_INVALID_PROCID);
    // The size is passed in bytes, while the vector counts UWORD elements.
    ASSERT_EQ(DosQuerySysState(QS_PROCESS | QS_MTE, 0, 0, 0, buffer.data(), buffer.size() * sizeof(UWORD)), NO_ERROR);
    // The records are a snapshot, so the library may be freed before they are read.
    DosFreeModule(module);

    const auto* state = reinterpret_cast<QSPTRREC*>(buffer.data());
    std::map<PID, USHORT> programs;
    for (const QSPREC* process = state->pProcRec; process; process = process->pNextRec)
        programs[process->pid] = process->hMte;
    std::map<std::string, USHORT> modules;
    for (const QSLREC* record = state->pLibRec; record; record = record->pNextRec)
        modules[record->pName] = record->hmte;
    // The module handle in a process record must lead to that process's program in the library
    // list.
    EXPECT_EQ(modules.at(ToProgramPath(Beside("KERNEL_TESTS.EXE").native())), programs.at(getpid()));
    EXPECT_NE(modules.at(ToProgramPath(Beside("SAMPLE.DLL").native())), 0);
}

TEST(SystemState, ReportsMemoryAndTheOneDrive)
{
    ULONG values[QSV_MAX_COMP_LENGTH];
    EXPECT_EQ(DosQuerySysInfo(1, QSV_MAX_COMP_LENGTH, values, sizeof values - 1), ERROR_BUFFER_OVERFLOW);
    ASSERT_EQ(DosQuerySysInfo(1, QSV_MAX_COMP_LENGTH, values, sizeof values), NO_ERROR);
    // The values are numbered from 1, so each lies one place below its number.
    EXPECT_GT(values[QSV_TOTAVAILMEM - 1], 1u << 20);

    FSALLOCATE space{};
    EXPECT_EQ(DosQueryFSInfo(1, FSIL_ALLOC, &space, sizeof space), ERROR_INVALID_DRIVE);
    ASSERT_EQ(DosQueryFSInfo(kRootDrive, FSIL_ALLOC, &space, sizeof space), NO_ERROR);
    // The first factor is widened to 64 bits, because the product in bytes exceeds 32 bits on
    // disks of 4 GiB and more.
    EXPECT_EQ(std::uint64_t{space.cUnit} * space.cSectorUnit * space.cbSector, fs::space("/").capacity);
}

} // namespace
