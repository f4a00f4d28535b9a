#include "Almanac.h"

#include <lunar-date/lunar-date.h>

#include <chrono>
#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace orvanel {
namespace {

#ifdef _WIN32
const char* libraryFile = "liblunar-date-3.0-1.dll";
#else
const char* libraryFile = "liblunar-date-3.0.so.1";
#endif

// The calendar library, with the GLib it brings, is opened on the first
// conversion rather than at start-up: most runs never convert a date, and
// loading it costs the window's start-up time and memory.
class TCalendarLibrary {
public:
    static const TCalendarLibrary& Get() {
        static const TCalendarLibrary library;
        return library;
    }

    [[nodiscard]] bool Loaded() const { return loaded_; }

    decltype(&lunar_date_new) New = nullptr;
    decltype(&lunar_date_set_solar_date) SetSolarDate = nullptr;
    decltype(&lunar_date_strftime) Strftime = nullptr;
    decltype(&lunar_date_free) Free = nullptr;
    decltype(&g_object_unref) Unref = nullptr;
    decltype(&g_free) FreeMemory = nullptr;
    decltype(&g_error_free) FreeError = nullptr;

private:
    TCalendarLibrary() {
#ifdef _WIN32
        handle_ = LoadLibraryA(libraryFile);
#else
        handle_ = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
#endif
        loaded_ = handle_ != nullptr && Resolve(New, "lunar_date_new") &&
                  Resolve(SetSolarDate, "lunar_date_set_solar_date") &&
                  Resolve(Strftime, "lunar_date_strftime") && Resolve(Free, "lunar_date_free") &&
                  Resolve(Unref, "g_object_unref") && Resolve(FreeMemory, "g_free") &&
                  Resolve(FreeError, "g_error_free");
    }

    template <typename Function>
    bool Resolve(Function& function, const char* name) {
#ifdef _WIN32
        // GLib's own functions live in its DLLs, which the library loaded.
        FARPROC address = GetProcAddress(static_cast<HMODULE>(handle_), name);
        for (const char* dll : {"libgobject-2.0-0.dll", "libglib-2.0-0.dll"}) {
            if (address == nullptr) {
                address = GetProcAddress(GetModuleHandleA(dll), name);
            }
        }
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(address));
#else
        // dlsym on the handle also searches the libraries it depends on.
        function = reinterpret_cast<Function>(dlsym(handle_, name));
#endif
        return function != nullptr;
    }

    void* handle_ = nullptr;
    bool loaded_ = false;
};

struct TLunarDateDeleter {
    // lunar_date_free releases what the date holds but not the object, and
    // the object's finalizer releases only the object: both are needed.
    void operator()(LunarDate* date) const noexcept {
        TCalendarLibrary::Get().Free(date);
        TCalendarLibrary::Get().Unref(date);
    }
};

struct TGFreeDeleter {
    void operator()(gchar* memory) const noexcept { TCalendarLibrary::Get().FreeMemory(memory); }
};

bool Exists(const TGregorianDate& date) {
    using namespace std::chrono;
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}}
        .ok();
}

}  // namespace

bool CalendarLibraryLoaded() {
    return TCalendarLibrary::Get().Loaded();
}

void UseCalendarLibraryFile(const char* fileName) {
    libraryFile = fileName;
}

std::optional<TLunarDate> ToLunar(const TGregorianDate& date) {
    const TCalendarLibrary& library = TCalendarLibrary::Get();
    if (!library.Loaded() || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 ||
        !Exists(date)) {
        return std::nullopt;
    }
    const std::unique_ptr<LunarDate, TLunarDateDeleter> lunar(library.New());
    GError* error = nullptr;
    // The hour plays no part in the date; noon keeps it clear of any boundary.
    library.SetSolarDate(lunar.get(), static_cast<GDateYear>(date.year),
                         static_cast<GDateMonth>(date.month), static_cast<GDateDay>(date.day), 12,
                         &error);
    if (error != nullptr) {
        library.FreeError(error);
        return std::nullopt;
    }
    // Numeric lunar fields; a leap month carries a '*' before its number.
    const std::unique_ptr<gchar, TGFreeDeleter> text(
        library.Strftime(lunar.get(), "%(nian) %(yue) %(ri)"));
    if (!text) {
        return std::nullopt;
    }
    TLunarDate result;
    char leapMark = 0;
    if (std::sscanf(text.get(), "%d %c", &result.year, &leapMark) != 2) {
        return std::nullopt;
    }
    result.leap = leapMark == '*';
    const char* format = result.leap ? "%*d *%d %d" : "%*d %d %d";
    if (std::sscanf(text.get(), format, &result.month, &result.day) != 2) {
        return std::nullopt;
    }
    return result;
}

}  // namespace orvanel
