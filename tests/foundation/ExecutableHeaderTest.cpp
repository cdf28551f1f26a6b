#include <platform/ExecutableHeader.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

const unsigned char* executableHeader()
{
    return reinterpret_cast<const unsigned char*>(&_mh_execute_header);
}

// What the dynamic loader says of the executable, the first image it reports.
struct MainProgram {
    const unsigned char* fileStart = nullptr;
    const void* programHeaders = nullptr;
};

int recordMainProgram(dl_phdr_info* image, std::size_t, void* data)
{
    auto& main = *static_cast<MainProgram*>(data);
    main.programHeaders = image->dlpi_phdr;
    for (ElfW(Half) i = 0; i < image->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = image->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD) {
            // Where offset 0 of the file is mapped.
            main.fileStart =
                reinterpret_cast<const unsigned char*>(image->dlpi_addr + segment.p_vaddr - segment.p_offset);
            break;
        }
    }
    return 1;
}

// Taken before main, by a relocation rather than by code: both ways must give the same address.
const void* const headerInStaticData = &_mh_execute_header;

TEST(ExecutableHeader, IsWhereTheExecutableIsMappedInThisRun)
{
    EXPECT_EQ(headerInStaticData, static_cast<const void*>(executableHeader()));

    Dl_info image{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&executableHeader), &image), 0);
    EXPECT_EQ(static_cast<const void*>(executableHeader()), image.dli_fbase);

    MainProgram main;
    dl_iterate_phdr(&recordMainProgram, &main);
    EXPECT_EQ(executableHeader(), main.fileStart);
}

TEST(ExecutableHeader, IsTheExecutablesOwnElfHeader)
{
    ASSERT_EQ(std::memcmp(executableHeader(), ELFMAG, SELFMAG), 0);
    const auto& header = *reinterpret_cast<const ElfW(Ehdr)*>(executableHeader());
    EXPECT_EQ(header.e_ident[EI_CLASS], ELFCLASS64);

    MainProgram main;
    dl_iterate_phdr(&recordMainProgram, &main);
    EXPECT_EQ(static_cast<const void*>(executableHeader() + header.e_phoff), main.programHeaders);
}

} // namespace
