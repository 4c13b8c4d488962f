# The keyed texts: the functions of ModuleDynamicConstant are generated from
# the table into the build tree, where "corvane/texts/ModuleDynamicConstant.h"
# is found through corvane_core's include path.
set(TEXTS_TABLE ${CMAKE_CURRENT_SOURCE_DIR}/texts/ModuleDynamicConstant.texts)
set(TEXTS_GENERATED_ROOT ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(TEXTS_GENERATED_DIR ${TEXTS_GENERATED_ROOT}/corvane/texts)
set(TEXTS_GENERATED
    ${TEXTS_GENERATED_DIR}/ModuleDynamicConstant.h
    ${TEXTS_GENERATED_DIR}/ModuleDynamicConstant.cpp
    ${TEXTS_GENERATED_DIR}/ModuleDynamicConstantIndex.h
    ${TEXTS_GENERATED_DIR}/ModuleDynamicConstantIndex.cpp)
add_custom_command(OUTPUT ${TEXTS_GENERATED}
    COMMAND textgen code ${TEXTS_TABLE} ${TEXTS_GENERATED_DIR}
    DEPENDS textgen ${TEXTS_TABLE}
    COMMENT "Generating the keyed texts"
    VERBATIM)
target_sources(corvane_core PRIVATE ${TEXTS_GENERATED})
target_include_directories(corvane_core PUBLIC ${TEXTS_GENERATED_ROOT})

# Translators start a language from these skeletons: every full key as id,
# its English source, and an empty translation. Copy one to
# corvane/texts/translations/ and fill it in Qt Linguist.
set(TEXTS_SKELETON_DIR ${CMAKE_CURRENT_BINARY_DIR}/texts-skeletons)
set(TEXTS_SKELETONS)
foreach(lang it_IT nb_NO pl_PL)
    string(SUBSTRING ${lang} 0 2 code)
    if(code STREQUAL "nb")
        set(code "no")
    endif()
    set(skeleton ${TEXTS_SKELETON_DIR}/corvane_${code}.ts)
    add_custom_command(OUTPUT ${skeleton}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TEXTS_SKELETON_DIR}
        COMMAND textgen ts ${TEXTS_TABLE} ${skeleton} ${lang}
        DEPENDS textgen ${TEXTS_TABLE}
        VERBATIM)
    list(APPEND TEXTS_SKELETONS ${skeleton})
endforeach()
add_custom_target(texts_skeletons ALL DEPENDS ${TEXTS_SKELETONS})

# Our own wording of some of Qt's texts, asked before Qt's table for the
# language (keyed by Qt's context and English text, not by id): texts Qt's
# tables lack, and Bokmål where Qt's Norwegian is Nynorsk.
file(GLOB QT_OWN_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/texts/qt/*.ts)
if(QT_OWN_TS_FILES)
    set_source_files_properties(${QT_OWN_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n-qt)
    qt_add_translation(QT_OWN_QM_FILES ${QT_OWN_TS_FILES})
    qt_add_resources(corvane_core corvane_qt_translations PREFIX /i18n-qt BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n-qt
        FILES ${QT_OWN_QM_FILES})
endif()
