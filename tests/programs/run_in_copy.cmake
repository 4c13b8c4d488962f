# Starts a program from a copy of the program folder under a temporary
# directory, so that what the program writes beside itself (the preferences)
# stays out of the build tree, and removes the copy afterwards.
#   -DFOLDER=<program folder>  -DPROGRAM=<the program, relative to FOLDER>
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE temporary OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "no temporary directory")
endif()
set(copy ${temporary}/Corvane)
# Hard links where the file system allows them: nothing is written in place.
execute_process(COMMAND cp -al ${FOLDER} ${copy} RESULT_VARIABLE copied ERROR_QUIET)
if(NOT copied EQUAL 0)
    file(REMOVE_RECURSE ${copy})
    execute_process(COMMAND cp -a ${FOLDER} ${copy} RESULT_VARIABLE copied)
endif()
if(NOT copied EQUAL 0)
    file(REMOVE_RECURSE ${temporary})
    message(FATAL_ERROR "the program folder could not be copied")
endif()
# A preferences file of an earlier run in the build tree does not count.
file(REMOVE ${copy}/preferences.vqr)
execute_process(COMMAND ${copy}/${PROGRAM} RESULT_VARIABLE code)
file(REMOVE_RECURSE ${temporary})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with ${code}")
endif()
