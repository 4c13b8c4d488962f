# The program folder as users get it.
set(expected
    corvane
    corvane_htmlview.so
    Perrow/perrow
    DeviceConfig/CompanyInfo.txt
    Images/File_N.png Images/File_O.png Images/File_S.png
    Images/NewFenna_N.PNG Images/^Tamsel.png Images/R_help_N.png
    Perrow/Images/FileCancel_N.png Perrow/Images/way_N.png)
foreach(entry ${expected})
    if(NOT EXISTS ${FOLDER}/${entry})
        message(FATAL_ERROR "program folder lacks ${entry}")
    endif()
endforeach()
