# Interface translations: one table per offered language except English. Each table is keyed by the
# English text alone (ID-based, no context), so C++ tr() and the views' Texts.tr() share it.
set(VQ_TRANSLATION_TABLES es fr de pt-BR it pl ro ru zh-Hans ja hi pa)
set(VQ_TS_FILES)
foreach(table IN LISTS VQ_TRANSLATION_TABLES)
    list(APPEND VQ_TS_FILES ${CMAKE_SOURCE_DIR}/i18n/vellmora_${table}.ts)
endforeach()

# Compiles the tables and embeds them as ":/i18n/vellmora_<table>.qm" in target.
function(vq_add_translations target)
    set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set_source_files_properties(${VQ_TS_FILES} PROPERTIES OUTPUT_LOCATION ${qm_dir})
    qt_add_lrelease(${target} TS_FILES ${VQ_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files
        OPTIONS -idbased -silent)
    qt_add_resources(${target} vq_translations PREFIX /i18n BASE ${qm_dir} FILES ${qm_files})
endfunction()

# Refreshes i18n/*.ts from the texts in src/ (C++ tr/trf/QT_TRID_NOOP, QML Texts.tr/Texts.trf/
# QT_TRID_NOOP). Run by hand, `ninja update_translations`; never part of the normal build. QObject's
# own tr() is switched off so that a free tr() call is read as a context-free key.
add_custom_target(update_translations
    COMMAND Qt6::lupdate -silent -locations relative
        -tr-function-alias tr=QObjectTr,qtTrId+=tr,qtTrId+=trf,qtTrId+=trn,qsTrId+=Texts.tr,qsTrId+=Texts.trf
        ${CMAKE_SOURCE_DIR}/src -ts ${VQ_TS_FILES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Updating the translation tables in i18n/"
    VERBATIM)
