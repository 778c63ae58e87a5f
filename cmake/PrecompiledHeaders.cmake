# Parsing Qt's widget headers is most of what compiling one of our files
# costs. They are compiled once, as the precompiled header of limbasto_pch
# (common/CMakeLists.txt), and every target that stands on the widgets reuses it: they are all built with
# the same flags. The tests share one of their own (limbasto_add_test_pch).
option(LIMBASTO_PCH "precompile the Qt headers" ON)
set(LIMBASTO_PCH_HEADERS
  <QApplication> <QWidget> <QDialog> <QFrame> <QLabel> <QPushButton> <QCheckBox> <QSlider>
  <QProgressBar> <QMainWindow> <QMenuBar> <QAction> <QPlainTextEdit> <QScreen>
  <QPainter> <QPixmap> <QImage> <QKeyEvent> <QMouseEvent> <QCloseEvent>
  <QTimer> <QString> <QStringList> <QList> <QFile> <QDir> <QFileInfo> <QPointer>
  <functional> <memory> <vector> <algorithm>)
if(LIMBASTO_PCH)
  # A header that does not fit the flags is said, not quietly parsed anew.
  add_compile_options(-Winvalid-pch)
endif()
if(LIMBASTO_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  # ccache takes a precompiled header only when it sees it in the preprocessed text.
  add_compile_options(-fpch-preprocess)
endif()

# Qt Test names each test's own folders in two macros, for QFINDTESTDATA,
# which our tests do not use. Set alike for every test, they let the tests of
# all folders share one precompiled header.
get_target_property(qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
list(APPEND qt_test_definitions "QT_TESTCASE_BUILDDIR=\"${CMAKE_BINARY_DIR}\"" "QT_TESTCASE_SOURCEDIR=\"${CMAKE_SOURCE_DIR}\"")
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS ${qt_test_definitions})

function(limbasto_reuse_pch target)
  if(LIMBASTO_PCH)
    target_precompile_headers(${target} REUSE_FROM limbasto_pch)
    # A program's AUTOMOC file holds nothing (its libraries hold its QObjects),
    # yet with the header forced in, compiling it costs the two seconds of
    # loading the header.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
endfunction()

# The precompiled header every test on the widgets shares, the widgets' and Qt
# Test's. It is made by a target of its own, so that it holds no macro of any
# one test (a test defining fewer would find it unusable).
function(limbasto_add_test_pch)
  if(LIMBASTO_PCH)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/test_pch.cpp CONTENT "")
    add_library(limbasto_test_pch OBJECT ${CMAKE_CURRENT_BINARY_DIR}/test_pch.cpp)
    set_target_properties(limbasto_test_pch PROPERTIES AUTOMOC OFF)
    target_link_libraries(limbasto_test_pch PRIVATE Qt6::Test Qt6::Widgets)
    target_precompile_headers(limbasto_test_pch PRIVATE ${LIMBASTO_PCH_HEADERS} <QtTest>)
  endif()
endfunction()

# A test reuses the tests' header when it stands on the widgets.
function(limbasto_reuse_test_pch target)
  if(LIMBASTO_PCH)
    foreach(lib ${ARGN})
      if(lib MATCHES "^limbasto_(common|episode[123])$")
        target_precompile_headers(${target} REUSE_FROM limbasto_test_pch)
        break()
      endif()
    endforeach()
  endif()
endfunction()
