# cmake [-DRUNNER=EMULATOR] -DPROGRAM=PROGRAM -DOUTPUT=FILE -P write_output.cmake
# Runs the program (under the emulator when there is one) with its standard
# output into the file, straight, not through a pipe: node can leave a long
# output to a pipe unwritten at exit. A failed run leaves no file behind.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${RUNNER} ${PROGRAM} OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
