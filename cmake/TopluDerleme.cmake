# Batches of sources compiled as one file. CMake's own unity build writes absolute paths into its
# batch files, so a clone in another folder misses the compiler cache for every batch; these batch
# files include their sources by paths relative to themselves instead (the build folder lies inside
# the clone), so every clone writes the same batch files.
include(${CMAKE_CURRENT_LIST_DIR}/TopluDerlemeDisi.cmake)

set(ONM_TOPLU_BOYUT 8 CACHE STRING "How many sources one batch compiles")

function(onm_klasor_hedefleri klasor sonuc)
    get_property(hedefler DIRECTORY "${klasor}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(altlar DIRECTORY "${klasor}" PROPERTY SUBDIRECTORIES)
    foreach(alt IN LISTS altlar)
        onm_klasor_hedefleri("${alt}" alt_hedefler)
        list(APPEND hedefler ${alt_hedefler})
    endforeach()
    set(${sonuc} ${hedefler} PARENT_SCOPE)
endfunction()

function(onm_toplu_yaz hedef sira kaynaklar uretilenler)
    get_target_property(ikili_klasor ${hedef} BINARY_DIR)
    set(klasor "${ikili_klasor}/CMakeFiles/${hedef}.dir/toplu")
    set(icerik "")
    foreach(kaynak IN LISTS kaynaklar uretilenler)
        file(RELATIVE_PATH goreli "${klasor}" "${kaynak}")
        string(APPEND icerik "#include \"${goreli}\"\n")
    endforeach()
    set(dosya "${klasor}/toplu_${sira}.cpp")
    # Written only when it changes, so a configure run does not recompile the batch.
    file(CONFIGURE OUTPUT "${dosya}" CONTENT "${icerik}" @ONLY)
    target_sources(${hedef} PRIVATE "${dosya}")
    set_source_files_properties(${kaynaklar} ${uretilenler} TARGET_DIRECTORY ${hedef}
                                PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

function(onm_toplu_hedef hedef)
    get_target_property(tur ${hedef} TYPE)
    if(NOT tur MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        return()
    endif()
    get_target_property(kaynak_klasoru ${hedef} SOURCE_DIR)
    get_target_property(kaynaklar ${hedef} SOURCES)
    set(secilen "")
    foreach(kaynak IN LISTS kaynaklar)
        if(NOT kaynak MATCHES "\\.cpp$" OR kaynak MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH kaynak BASE_DIRECTORY "${kaynak_klasoru}" NORMALIZE
                   OUTPUT_VARIABLE yol)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${yol}" NORMALIZE icinde)
        file(RELATIVE_PATH goreli "${PROJECT_SOURCE_DIR}" "${yol}")
        if(NOT icinde OR goreli MATCHES "^build/" OR NOT EXISTS "${yol}"
           OR goreli IN_LIST ONM_TOPLU_DISI)
            continue()
        endif()
        list(APPEND secilen "${yol}")
    endforeach()
    # The target's moc output (one file including every moc_*.cpp, made at build time) goes
    # into its last batch instead of being compiled alone: it parses the same Qt headers.
    set(moc "")
    get_target_property(otomoc ${hedef} AUTOMOC)
    if(otomoc AND secilen)
        get_target_property(ikili_klasor ${hedef} BINARY_DIR)
        set(moc "${ikili_klasor}/${hedef}_autogen/mocs_compilation.cpp")
    endif()
    list(LENGTH secilen kalan)
    set(sira 0)
    set(parti "")
    foreach(yol IN LISTS secilen)
        list(APPEND parti "${yol}")
        math(EXPR kalan "${kalan} - 1")
        list(LENGTH parti n)
        # A last batch of one still goes through a batch file: the same source may be batched
        # in another target of the folder, which marks it as not compiled on its own.
        if(n EQUAL ONM_TOPLU_BOYUT OR kalan EQUAL 0)
            if(kalan EQUAL 0)
                onm_toplu_yaz(${hedef} ${sira} "${parti}" "${moc}")
            else()
                onm_toplu_yaz(${hedef} ${sira} "${parti}" "")
            endif()
            math(EXPR sira "${sira} + 1")
            set(parti "")
        endif()
    endforeach()
endfunction()

# Called once at the end of the root CMakeLists.txt, when every target has its sources.
function(onm_toplu_derle)
    onm_klasor_hedefleri("${PROJECT_SOURCE_DIR}" hedefler)
    foreach(hedef IN LISTS hedefler)
        onm_toplu_hedef(${hedef})
    endforeach()
endfunction()
