// A game framework for the end-to-end tests, built once per variant. Its main loop reports, one fact a
// line, what the launcher handed it and what the process itself looks like, so that the tests can
// compare the two; each variant changes one behaviour of the sample framework's shape.
//   argc <count>                          argv <hex>, one line per argument
//   cmdline <hex>                         one line per argument that the kernel recorded for the process
//   own-vector yes|no                     whether argv is the vector the process started with
//   header <address> <first bytes, hex>   one line per setExecuteHeader: received
//   executable-start <address>            where the executable's first segment is mapped
//   image <hex>                           the file of every shared object mapped
//   released game                         (throwing variant) the game object was released after the throw

#include "HexText.h"

#include <platform/Class.h>
#include <platform/NSString.h>

#include <link.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

enum class Variant { recording, controllerFromStart, throwingMainLoop, noInstance, noClass };
constexpr Variant variant = Variant::TEST_FRAMEWORK_VARIANT;

using platform::Object;

void report(const char* key, const std::string& value)
{
    std::printf("%s %s\n", key, value.c_str());
}

std::string address(std::uintptr_t value)
{
    char text[2 * sizeof value + 1];
    std::snprintf(text, sizeof text, "%" PRIxPTR, value);
    return text;
}

// The first object the dynamic loader lists is the executable; its ELF header opens its lowest
// loadable segment.
std::uintptr_t executableStart()
{
    std::uintptr_t start = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* result) {
            ElfW(Addr) lowest = UINTPTR_MAX;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type == PT_LOAD)
                    lowest = std::min(lowest, info->dlpi_phdr[i].p_vaddr);
            }
            *static_cast<std::uintptr_t*>(result) = info->dlpi_addr + lowest;
            return 1;
        },
        &start);
    return start;
}

void reportMappedImages()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                report("image", toHex(info->dlpi_name));
            return 0;
        },
        nullptr);
}

// What the process received from execve, independently of the vector handed to the main loop.
void reportKernelArguments()
{
    std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
    std::string argument;
    while (std::getline(commandLine, argument, '\0'))
        report("cmdline", toHex(argument));
}

class RecordingGame final : public Object {
public:
    static Object* getInstance()
    {
        if constexpr (variant == Variant::noInstance) {
            return nullptr;
        } else {
            static RecordingGame* const shared = new RecordingGame;
            return shared;
        }
    }

    // Any object will do as a controller: the launcher only asks whether there is one.
    Object* appController() const
    {
        if constexpr (variant == Variant::controllerFromStart) {
            static platform::NSString& controller = platform::NSString::constant("controller");
            return &controller;
        } else {
            return nullptr;
        }
    }

    void setExecuteHeader(const void* header) { headers_.push_back(header); }

    int runUIApplicationMain(int argc, char** argv)
    {
        reportRun(argc, argv);
        // Written out now: a throw ends the process without flushing standard output.
        std::fflush(stdout);
        if constexpr (variant == Variant::throwingMainLoop)
            throwAfterWatchingRelease();
        return 0;
    }

private:
    RecordingGame();

    void reportRun(int argc, char** argv) const
    {
        report("argc", std::to_string(argc));
        for (int i = 0; i < argc; ++i)
            report("argv", toHex(argv[i]));
        reportKernelArguments();
        // The kernel lays the environment vector out right after argv's terminating null.
        report("own-vector", argv + argc + 1 == environ ? "yes" : "no");
        for (const void* header : headers_) {
            const std::string firstBytes = header ? std::string(static_cast<const char*>(header), 4) : "";
            report("header", address(reinterpret_cast<std::uintptr_t>(header)) + " " + toHex(firstBytes));
        }
        report("executable-start", address(executableStart()));
        reportMappedImages();
    }

    [[noreturn]] static void throwAfterWatchingRelease()
    {
        platform::setReferenceTracer([](platform::ReferenceEvent event, Object& object) {
            if (event == platform::ReferenceEvent::release && &object == getInstance()) {
                std::puts("released game");
                std::fflush(stdout);
            }
        });
        throw std::runtime_error("the main loop failed");
    }

    std::vector<const void*> headers_;
};

// The first class a framework defines is its principal class; one variant defines none.
platform::Class* const recordingGameClass =
    variant == Variant::noClass
        ? nullptr
        : &platform::ClassBuilder<RecordingGame>("RecordingGame")
               .classMethod<&RecordingGame::getInstance>("getInstance")
               .instanceMethod<&RecordingGame::appController>("appController")
               .instanceMethod<&RecordingGame::setExecuteHeader>("setExecuteHeader:")
               .instanceMethod<&RecordingGame::runUIApplicationMain>("runUIApplicationMainWithArgc:argv:")
               .define();

RecordingGame::RecordingGame() : Object(*recordingGameClass) {}

} // namespace
