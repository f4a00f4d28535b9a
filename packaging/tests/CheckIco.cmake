execute_process(
    COMMAND ${PYTHON} ${SCRIPT} ${OUT} ${ICONS}/orvanel-32.xpm ${ICONS}/orvanel-16.xpm
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_ico.py failed: ${result}")
endif()
file(SHA256 ${OUT} made)
file(SHA256 ${COMMITTED} committed)
if(NOT made STREQUAL committed)
    message(FATAL_ERROR "orvanel.ico differs from the XPM images; run win64/packaging/make_ico.py")
endif()
