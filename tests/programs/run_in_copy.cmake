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
# The toolkit's own per-user files (its runtime folder, a dialog's settings)
# stay in the temporary directory too.
foreach(kind config cache data runtime)
    file(MAKE_DIRECTORY ${temporary}/${kind})
endforeach()
file(CHMOD ${temporary}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${temporary} XDG_CONFIG_HOME=${temporary}/config
    XDG_CACHE_HOME=${temporary}/cache XDG_DATA_HOME=${temporary}/data XDG_RUNTIME_DIR=${temporary}/runtime
    ${copy}/${PROGRAM} RESULT_VARIABLE code)
file(REMOVE_RECURSE ${temporary})
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with ${code}")
endif()
