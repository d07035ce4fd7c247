/*
 * Loads shared libraries with dlopen, gives out counted handles for them, and tells which mapped
 * module an address belongs to. A name is reduced to an upper-case key and looked up among the
 * built-in modules; failing that, it becomes a file for the loader. The handle table and the
 * built-in entries share one mutex, which is released before dlopen, dlsym or dlclose is called.
 * The address search walks the loader's own list and uses neither the table nor the mutex.
 */
#include "platform/kernel/modules.h"

#include "platform/kernel/code_page.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/host_path.h"
#include "platform/kernel/immortal.h"
#include "platform/kernel/internal/module_names.h"
#include "platform/kernel/internal/process_ids.h"
#include "platform/kernel/internal/results.h"
#include "platform/kernel/internal/thread.h"

#include <algorithm>
#include <climits>
#include <dlfcn.h>
#include <filesystem>
#include <link.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kOwnThreads = "/proc/self/task";

struct Module {
    std::string name;        // as ModuleName gives it
    void* library = nullptr; // null for a built-in module
    // The process's threads just before the first load. Add drops the set of a repeated load,
    // which could already include threads that the library started.
    std::set<PID> threadsBefore;
    ULONG loads = 1;
};

// The lock is never held while the loader runs a library's code.
struct Modules {
    // The caller must hold the mutex. Find does not take it itself because Add calls it with the
    // lock held, and a std::mutex cannot be locked twice by one thread.
    template <typename Predicate>
    HMODULE Find(Predicate matches) const
    {
        auto found = std::ranges::find_if(loaded, [&](const auto& entry) { return matches(*entry.second); });
        return found == loaded.end() ? NULLHANDLE : found->first;
    }

    // A module that is loaded already keeps its handle.
    HMODULE Add(Module module)
    {
        std::lock_guard lock(mutex);
        HMODULE handle = Find([&module](const Module& other) {
            // dlopen returns the same pointer for a library that is already open, however its path
            // was spelled. Built-in modules all have null there, so only the name tells them
            // apart.
            return other.library == module.library && (module.library || other.name == module.name);
        });
        if (!handle)
            return loaded.Add(std::make_shared<Module>(std::move(module)));
        // The loader has counted the repeated dlopen too. It is not undone here, because
        // DosFreeModule calls dlclose for each free.
        ++loaded.Find(handle)->loads;
        return handle;
    }

    bool IsBuiltin(const std::string& name)
    {
        std::lock_guard lock(mutex);
        return builtin.contains(name);
    }

    std::mutex mutex;
    HandleTable<Module> loaded{0x6000'0001, 0x6FFF'FFFF};
    // The outer key is in the form that ModuleName gives, the inner key is the ordinal.
    std::map<std::string, std::map<ULONG, PFN>> builtin;
};

// "ZENDRIK" for "zendrik.dll", "Zendrik" and "/opt/zendrik.so".
std::string ModuleName(std::string_view path)
{
    std::string name = ToUpper(path.substr(path.find_last_of("\\/:") + 1));
    // The name is in upper case by now, so one spelling of each ending is enough. Only a true
    // ending is cut: "zendrik.so.1" becomes "ZENDRIK.SO.1".
    if (name.ends_with(".DLL") || name.ends_with(".SO"))
        name.erase(name.rfind('.'));
    return name;
}

// Compares in ModuleName's form, so "ZENDRIK" finds "Zendrik.so" on a host that distinguishes
// case. If several files match, the first that the directory lists wins.
std::optional<std::string> FindBesideProgram(const std::string& name)
{
    char buffer[PATH_MAX];
    std::error_code error;
    // With an error code instead of exceptions, a directory that cannot be read yields the end
    // iterator, and the search just finds nothing.
    fs::directory_iterator entry(fs::path(ReadExecutablePath("self", buffer)).parent_path(), error);
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (entry->path().extension() == ".so" && ModuleName(entry->path().native()) == name)
            return entry->path();
    }
    return std::nullopt;
}

// A result without a directory makes the loader search its path.
std::string LibraryFile(std::string_view given)
{
    if (given.find_first_of("\\/:") != given.npos) {
        std::string path = ToHostPath(given);
        // dlopen searches its path for a name without a slash. The "./" makes it take the file as
        // given.
        return path.find('/') == path.npos ? "./" + path : path;
    }
    std::string name = ModuleName(given);
    if (std::optional<std::string> path = FindBesideProgram(name))
        return *path;
    // The fallback name is in lower case: "Zendrik.DLL" becomes "zendrik.so". The cast to BYTE
    // keeps negative characters from std::tolower, which is undefined for them.
    for (char& character : name)
        character = static_cast<char>(std::tolower(static_cast<BYTE>(character)));
    return name + ".so";
}

// A thread does not tell whose code it runs, so any that appeared since the load and is not the layer's counts.
bool MayHaveThreads(const Module& module)
{
    return std::ranges::any_of(ListProcessIds(kOwnThreads), [&module](PID thread) {
        return !module.threadsBefore.contains(thread) && !Thread::IsStartedByLayer(static_cast<pid_t>(thread));
    });
}

struct AddressSearch {
    UWORD address;
    HMODULE module = 0;
    ULONG segment = 0;
    ULONG offset = 0;
    const char* path = nullptr;
};

// Called by dl_iterate_phdr for one module after another. Returning 1 ends the walk and becomes
// its result; 0 goes on to the next module.
int SearchModule(dl_phdr_info* module, std::size_t, void* data)
{
    auto& search = *static_cast<AddressSearch*>(data);
    UWORD offset = search.address - module->dlpi_addr;
    ++search.module;
    search.segment = 0;
    for (const auto& header : std::span(module->dlpi_phdr, module->dlpi_phnum)) {
        if (header.p_type != PT_LOAD)
            continue;
        // One unsigned comparison checks both ends, since an offset below p_vaddr wraps to a huge
        // number. With p_vaddr 0x1000 and p_memsz 0x500, 0x14FF is inside, while 0x0FFF and 0x1500
        // are not.
        if (offset - header.p_vaddr < header.p_memsz) {
            search.offset = static_cast<ULONG>(offset);
            search.path = module->dlpi_name;
            return 1;
        }
        // Only PT_LOAD headers are counted, so the number is not the index in the program header
        // table.
        ++search.segment;
    }
    return 0;
}

} // namespace

APIRET DosLoadModule(char* failure, ULONG failureSize, const char* name, HMODULE* handle)
{
    std::span<char> explanation(failure, failure ? failureSize : 0);
    CopyText("", explanation);
    if (!name || !handle)
        return ERROR_INVALID_PARAMETER;

    Module module{ModuleName(name)};
    if (!Immortal<Modules>().IsBuiltin(module.name)) {
        std::string file = LibraryFile(name);
        // Must come before dlopen, whose run of the library's initialisers may already start
        // threads.
        module.threadsBefore = ListProcessIds(kOwnThreads);
        // RTLD_NOW makes an unresolved function fail here and not at its first call. RTLD_LOCAL
        // keeps the library's symbols from resolving those of libraries loaded later.
        module.library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module.library) {
            CopyText(dlerror(), explanation);
            // For a name without a slash the loader did the searching, so there is no path to test
            // and the result is ERROR_FILE_NOT_FOUND; the loader's text gives the details.
            bool exists = file.find('/') != file.npos && access(file.c_str(), F_OK) == 0;
            return exists ? ERROR_BAD_EXE_FORMAT : ERROR_FILE_NOT_FOUND;
        }
    }
    *handle = Immortal<Modules>().Add(std::move(module));
    return NO_ERROR;
}

APIRET DosFreeModule(HMODULE handle)
{
    auto& modules = Immortal<Modules>();
    std::unique_lock lock(modules.mutex);
    // The shared pointer keeps the Module alive after Remove, for use once the lock is released.
    std::shared_ptr<Module> module = modules.loaded.Share(handle);
    if (!module)
        return ERROR_INVALID_HANDLE;
    bool isLastUse = --module->loads == 0;
    if (isLastUse)
        modules.loaded.Remove(handle);
    lock.unlock();

    // Three loads need three frees. The first two always give back a loader reference; the third
    // does so only if no thread may still be running the library's code, which must not be
    // unmapped under it.
    if (module->library && !(isLastUse && MayHaveThreads(*module)))
        dlclose(module->library);
    return NO_ERROR;
}

APIRET DosQueryProcAddr(HMODULE handle, ULONG ordinal, const char* name, PFN* entry)
{
    auto& modules = Immortal<Modules>();
    std::unique_lock lock(modules.mutex);
    std::shared_ptr<Module> module = modules.loaded.Share(handle);
    if (!module)
        return ERROR_INVALID_HANDLE;
    // Ordinals work only for built-in modules and names only for libraries. The lock stays held
    // here because the entries are read from the shared map.
    if (!name) {
        if (module->library || !modules.builtin[module->name].contains(ordinal))
            return ERROR_INVALID_ORDINAL;
        *entry = modules.builtin[module->name][ordinal];
        return NO_ERROR;
    }
    lock.unlock();

    void* address = module->library ? dlsym(module->library, name) : nullptr;
    if (!address)
        return ERROR_PROC_NOT_FOUND;
    *entry = reinterpret_cast<PFN>(address);
    return NO_ERROR;
}

// Directory and ending are ignored, as only ModuleName's result is compared. The load count does
// not rise, so the handle needs no free of its own.
APIRET DosQueryModuleHandle(const char* name, HMODULE* handle)
{
    auto& modules = Immortal<Modules>();
    std::lock_guard lock(modules.mutex);
    HMODULE found = modules.Find([wanted = ModuleName(name)](const Module& module) { return module.name == wanted; });
    StoreIfWanted(handle, found);
    return found ? NO_ERROR : ERROR_MOD_NOT_FOUND;
}

APIRET DosQueryModFromEIP(HMODULE* module, ULONG* object, ULONG nameSize, char* name, ULONG* offset, UWORD address)
{
    AddressSearch search{address};
    if (!dl_iterate_phdr(SearchModule, &search))
        return ERROR_INVALID_ADDRESS;
    StoreIfWanted(module, search.module);
    StoreIfWanted(object, search.segment);
    StoreIfWanted(offset, search.offset);

    char buffer[PATH_MAX];
    // The walk starts with the program itself, for which the loader reports no path, so the path
    // is read from the host.
    if (search.module == 1)
        FormatModuleName(ReadExecutablePath("self", buffer), ModuleKind::Program, {name, nameSize});
    else
        FormatModuleName(search.path, ModuleKind::Library, {name, nameSize});
    return NO_ERROR;
}

// Must precede a DosLoadModule of that name, which otherwise looks for a file. A second call with
// the same name replaces all its entries.
void platform::RegisterBuiltinModule(std::string_view name, std::map<ULONG, PFN> entries)
{
    auto& modules = Immortal<Modules>();
    std::lock_guard lock(modules.mutex);
    modules.builtin[ModuleName(name)] = std::move(entries);
}
