# How frameworks and the executables that launch them are laid out and linked on this platform.

# A framework: the shared object <DIRECTORY>/<NAME>.framework/<NAME>, linking the platform library. Its
# soname is the plain name, which an executable's run path finds; it finds the platform library in the
# folder above its own, as in a bundle's Frameworks folder.
function(add_framework target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;DIRECTORY" "SOURCES")
    add_library(${target} SHARED ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE platform)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${arg_NAME}
        PREFIX ""
        SUFFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${arg_DIRECTORY}/${arg_NAME}.framework
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH "$ORIGIN/..")
endfunction()

# A library linked as needed although the executable uses none of its symbols.
set(CMAKE_LINK_LIBRARY_USING_REQUIRED "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_REQUIRED_SUPPORTED TRUE)

# The executable <DIRECTORY>/<target> of a bundle: it links FRAMEWORK as a required library, so the
# dynamic loader maps it before main, found through a run path relative to the executable in the
# bundle's Frameworks folder. That run path is the kind searched before LD_LIBRARY_PATH, so the
# framework that runs is always the bundle's own. Nothing else is linked without need, and libc comes
# ahead of libgcc_s since most symbol look-ups at start-up end in libc.
function(add_bundle_executable target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY;FRAMEWORK" "SOURCES;LIBRARIES")
    get_target_property(framework_name ${arg_FRAMEWORK} OUTPUT_NAME)
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} "$<LINK_LIBRARY:REQUIRED,${arg_FRAMEWORK}>" c)
    target_link_options(${target} PRIVATE LINKER:--as-needed LINKER:--disable-new-dtags)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${arg_DIRECTORY}
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH "$ORIGIN/Frameworks/${framework_name}.framework:$ORIGIN/Frameworks")
endfunction()
