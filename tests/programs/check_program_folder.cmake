# The program folder as users get it.
set(expected
    corvane
    Perrow/perrow
    DeviceConfig/CompanyInfo.txt
    Images/File_N.png Images/File_O.png Images/File_S.png)
foreach(entry ${expected})
    if(NOT EXISTS ${FOLDER}/${entry})
        message(FATAL_ERROR "program folder lacks ${entry}")
    endif()
endforeach()
