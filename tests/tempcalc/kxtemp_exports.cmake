# Fails unless the library exports exactly the twenty KX functions.
# Usage: cmake -DNM=<nm> -DLIBRARY=<path> -P kxtemp_exports.cmake
set(expected
    KXCreateInstance KXGetTarGrayToTemp KXGetTemp KXReadData KXSetBaseGrayCorr KXSetBaseTemp
    KXSetBlackTemp KXSetDiffTable KXSetDrifTemp KXSetDritoTemp KXSetFPACompensation
    KXSetGlobalParameters KXSetGlobalParameters2 KXSetGlobalParameters3 KXSetLensGray
    KXSetNorTemper KXSetOffsetAll KXSetSegFlag KXSetfpaCompensationParam KX_DeleteInstance)
execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}"
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND exported "${name}")
endforeach()
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
    message(FATAL_ERROR "exported symbols differ:\n  got: ${exported}\n  expected: ${expected}")
endif()
message(STATUS "exactly the twenty KX functions are exported")
