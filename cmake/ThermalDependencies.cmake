# Every outside dependency is found here once; targets link the imported names.
find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets Network Sql Svg PrintSupport Multimedia Charts DataVisualization
    OpenGL Concurrent DBus Test LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
    libavformat libavcodec libavutil libswscale libswresample libavdevice)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(MOSQUITTO REQUIRED IMPORTED_TARGET libmosquitto)
pkg_check_modules(LIBMTP REQUIRED IMPORTED_TARGET libmtp)

find_package(QCustomPlot REQUIRED CONFIG)

# libyuv ships no pkg-config file.
find_path(LIBYUV_INCLUDE_DIR libyuv.h REQUIRED)
find_library(LIBYUV_LIBRARY yuv REQUIRED)
add_library(thermal_libyuv INTERFACE)
target_include_directories(thermal_libyuv SYSTEM INTERFACE "${LIBYUV_INCLUDE_DIR}")
target_link_libraries(thermal_libyuv INTERFACE "${LIBYUV_LIBRARY}")
add_library(libyuv::libyuv ALIAS thermal_libyuv)

# The two OpenCV packages ship no pkg-config or CMake file.
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATHS /usr/include/opencv4 REQUIRED)
find_library(OPENCV_CORE_LIBRARY opencv_core REQUIRED)
find_library(OPENCV_IMGPROC_LIBRARY opencv_imgproc REQUIRED)
add_library(thermal_opencv INTERFACE)
target_include_directories(thermal_opencv SYSTEM INTERFACE "${OPENCV_INCLUDE_DIR}")
target_link_libraries(thermal_opencv INTERFACE "${OPENCV_IMGPROC_LIBRARY}" "${OPENCV_CORE_LIBRARY}")
add_library(OpenCV::imgproc ALIAS thermal_opencv)

if(THERMAL_BUILD_TESTS OR THERMAL_BUILD_BENCH)
    find_package(benchmark QUIET)
endif()
