# SPDX-License-Identifier: GPL-3.0-or-later
# What keeps the build short on a two-core machine: ccache when it is installed (a second build of
# the same sources, in another clone too, is read from its cache), the lld linker, and precompiled
# headers for the Qt and standard headers nearly every file of the program's libraries includes.
# Qt's headers are most of the work of each file, so each set of them is compiled once and reused
# by every library that builds with the same flags (`varen_precompile_headers()`, called once
# every target exists). Included once `varen_options` exists, before any target that compiles.

option(VAREN_PRECOMPILED_HEADERS "Compile the common Qt and standard headers once per build" ON)

find_program(VAREN_CCACHE ccache)
if(VAREN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # ccache caches compilations that use a precompiled header only with this sloppiness.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ${VAREN_CCACHE})
endif()

# lld links the many test programs several times faster than the default linker.
find_program(VAREN_LLD ld.lld)
if(VAREN_LLD)
  target_link_options(varen_options INTERFACE -fuse-ld=lld)
endif()

# The debugging information can stay beside each object file (.dwo) instead of being copied into
# every program: after a change each of the two dozen programs that link it is relinked, and
# each link reads and writes some 70 MB. It is off by default: on these two-core machines it
# saves about 8 s after a one-file change but costs about 3 minutes on a fresh build, where gcc
# splits every object in extra steps. Debuggers read the .dwo files where they are.
option(VAREN_SPLIT_DEBUG_INFO "Keep debugging information in .dwo files beside the objects" OFF)
if(VAREN_SPLIT_DEBUG_INFO)
  target_compile_options(varen_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()

set(varen_core_headers
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QList> <QObject>
    <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QTextStream> <QTimer>
    <algorithm> <array> <functional> <map> <memory> <optional> <vector>)
set(varen_widgets_headers
    ${varen_core_headers}
    <QAction> <QApplication> <QCloseEvent> <QComboBox> <QDialog> <QGuiApplication> <QKeyEvent> <QLabel>
    <QLineEdit> <QListWidget> <QPainter> <QPlainTextEdit> <QPushButton> <QScreen> <QStyle> <QTabBar>
    <QToolButton> <QWidget>)

# What `target` links, itself and through the project's own libraries: worked out once a target
# and kept (walking the libraries again for every question took cmake minutes).
function(varen_linked_closure target result)
  get_property(known GLOBAL PROPERTY varen_closure_${target} SET)
  if(NOT known)
    set(closure "")
    get_target_property(direct ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(library IN LISTS direct interface)
      list(APPEND closure ${library})
      if(library MATCHES "^varen_" AND TARGET ${library})
        varen_linked_closure(${library} through)
        list(APPEND closure ${through})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_property(GLOBAL PROPERTY varen_closure_${target} "${closure}")
  endif()
  get_property(closure GLOBAL PROPERTY varen_closure_${target})
  set(${result} "${closure}" PARENT_SCOPE)
endfunction()

# Whether `target` links `wanted`, itself or through the project's own libraries.
function(varen_links target wanted result)
  varen_linked_closure(${target} closure)
  if(wanted IN_LIST closure)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Every target defined in `folder` and below it.
function(varen_targets_below folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    varen_targets_below(${subfolder} more)
    list(APPEND targets ${more})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# One header set per kind of target, each compiled once in a target of its own that links the Qt
# modules those targets link, so that its flags and Qt's definitions are theirs.
function(varen_header_set name headers)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(varen_precompile_headers)
  if(NOT VAREN_PRECOMPILED_HEADERS)
    return()
  endif()
  varen_targets_below(${PROJECT_SOURCE_DIR} targets)
  # GCC uses a precompiled header only where Qt's module definitions (QT_WIDGETS_LIB...) are the
  # same as when it was compiled: each set links exactly the modules of the targets that use it.
  varen_header_set(varen_pch_core "${varen_core_headers}" varen_options Qt6::Core)
  varen_header_set(varen_pch_widgets "${varen_widgets_headers}" varen_options Qt6::Widgets Qt6::PrintSupport)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" OR target MATCHES "^varen_pch_")
      continue()
    endif()
    varen_links(${target} varen_options uses_options)
    if(NOT uses_options)
      continue() # built with flags of its own (a preloaded test library)
    endif()
    foreach(library gtest=GTest::gtest qttest=Qt6::Test printing=Qt6::PrintSupport multimedia=Qt6::Multimedia
                    widgets=Qt6::Widgets core=Qt6::Core benchmark=benchmark::benchmark)
      string(REPLACE "=" ";" pair ${library})
      list(GET pair 0 short)
      list(GET pair 1 full)
      varen_links(${target} ${full} uses_${short})
    endforeach()
    # Tests, benchmarks and the sound module compile without: measured, a header set of the
    # test headers made the many small test files slower to compile, not faster.
    if(uses_multimedia OR uses_gtest OR uses_qttest OR uses_benchmark)
      continue()
    elseif(uses_widgets AND uses_printing)
      set(set varen_pch_widgets)
    elseif(uses_core AND NOT uses_widgets)
      set(set varen_pch_core)
    else()
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${set})
    # Moc's file of a library is often empty: loading the header set would cost it a second or two.
    get_target_property(binary_folder ${target} BINARY_DIR)
    set_source_files_properties(${binary_folder}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()
