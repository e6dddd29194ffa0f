# What makes a build quick. ccache, when installed, is the compiler launcher: a second build of the same code,
# in this folder or in a fresh clone elsewhere on the machine (as CI makes), takes its objects from the cache.
#
# Paths below the source folder are made relative before hashing (base directory), so clones in different
# folders share entries; the precompiled headers are hashed by content, which the sloppiness allows. Not the depend
# mode, though it spares a first build the preprocessor: it finds an entry by the headers' files, and the
# precompiled headers' files differ from build to build, so a clone would find nothing.
# The inode cache keeps each file's hash by its inode and times: a precompiled header (about 200 MB) is then read
# once a build instead of once a source that includes it: a first build's compiles took about a sixth longer through
# ccache than without it, and with the inode cache a twentieth. The settings go through env, which starts in a fifth
# of the time of cmake -E env.
option(VQ_CCACHE "Compile through ccache when it is installed" ON)
find_program(VQ_CCACHE_PROGRAM ccache)
find_program(VQ_ENV_PROGRAM env)
if(VQ_CCACHE AND VQ_CCACHE_PROGRAM)
    if(VQ_ENV_PROGRAM)
        set(launch_with ${VQ_ENV_PROGRAM})
    else()
        set(launch_with ${CMAKE_COMMAND} -E env)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${launch_with}
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=true
        CCACHE_MAXSIZE=8G
        ${VQ_CCACHE_PROGRAM})
endif()

# What would still differ between two clones: the test library's folder definitions (no test looks its data up
# through them) and __FILE__, which QtTest and the log macros expand; written relative to the source folder.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# lld links a test in about three fifths of the time of gold, and gold in a fifth of the default linker's; the
# program is the same.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VQ_HAVE_LLD)
check_linker_flag(CXX -fuse-ld=gold VQ_HAVE_GOLD)
if(VQ_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
elseif(VQ_HAVE_GOLD)
    add_link_options(-fuse-ld=gold)
endif()
