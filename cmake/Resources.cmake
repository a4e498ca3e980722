# Build-time conversion of the programs' resource sources:
#  - pictures: XPM text files converted to BMP or ICO (tools/converters/picture.py),
#    listed in a pictures.txt beside them: "<file.xpm> <bmp|ico> <bits>";
#  - text tables: UTF-8 language rows encoded into their code page (tools/converters/texts.py).
# The outputs land in <binary dir>/generated, which the .rc files include.

set(RESOURCE_TOOLS_DIR ${CMAKE_SOURCE_DIR}/tools/converters)

# add_pictures(<out_var> <list file>): one command per picture; <out_var>
# receives the generated files.
function(add_pictures out_var list_file)
  get_filename_component(src_dir ${list_file} DIRECTORY)
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/pictures)
  file(MAKE_DIRECTORY ${gen_dir})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} lines REGEX "^[^#]")
  set(outputs)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields n)
    if(NOT n EQUAL 3)
      message(FATAL_ERROR "${list_file}: bad line '${line}'")
    endif()
    list(GET fields 0 xpm)
    list(GET fields 1 kind)
    list(GET fields 2 bits)
    get_filename_component(stem ${xpm} NAME_WE)
    set(out ${gen_dir}/${stem}.${kind})
    add_custom_command(OUTPUT ${out}
      COMMAND Python3::Interpreter ${RESOURCE_TOOLS_DIR}/picture.py
              --${kind} --bits ${bits} ${src_dir}/${xpm} ${out}
      DEPENDS ${src_dir}/${xpm} ${RESOURCE_TOOLS_DIR}/picture.py
      COMMENT "Picture ${xpm} -> ${stem}.${kind}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

# add_text_tables(<out_var> <file.txt>...): each row becomes <stem>.texts.
function(add_text_tables out_var)
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/texts)
  file(MAKE_DIRECTORY ${gen_dir})
  set(outputs)
  foreach(src IN LISTS ARGN)
    get_filename_component(stem ${src} NAME_WE)
    set(out ${gen_dir}/${stem}.texts)
    add_custom_command(OUTPUT ${out}
      COMMAND Python3::Interpreter ${RESOURCE_TOOLS_DIR}/texts.py ${src} ${out}
      DEPENDS ${src} ${RESOURCE_TOOLS_DIR}/texts.py
      COMMENT "Text table ${stem}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

# add_program_resources(<target> RC <file.rc> NAME <FILE NAME> DESCRIPTION <text>
#                       DEPENDS <generated files>...)
# An object library holding the program's compiled resources, with the
# common manifest and version information; programs and tests link it, so
# that both carry the same layouts, pictures and texts.
function(add_program_resources target)
  cmake_parse_arguments(R "" "RC;NAME;DESCRIPTION" "DEPENDS" ${ARGN})
  set(PROGRAM_NAME ${R_NAME})
  set(PROGRAM_DESCRIPTION ${R_DESCRIPTION})
  set(version_rc ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}-version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/common/version.rc.in ${version_rc} @ONLY)
  add_custom_target(${target}_generated DEPENDS ${R_DEPENDS})
  add_library(${target} OBJECT ${R_RC} ${version_rc})
  add_dependencies(${target} ${target}_generated)
  get_filename_component(rc_dir ${R_RC} DIRECTORY)
  target_include_directories(${target} PRIVATE
    ${CMAKE_CURRENT_BINARY_DIR}/generated
    ${rc_dir}
    ${CMAKE_SOURCE_DIR}/common)
  set_source_files_properties(${R_RC} PROPERTIES OBJECT_DEPENDS "${R_DEPENDS}")
endfunction()

# add_cd_program(<NAME> RESOURCES <dir> RC <file.rc> DESCRIPTION <text>
#                UNITS <sources>... ENTRY <source>)
# One of the CD's programs: <name>_resources (its layouts, pictures, language
# rows and common resources), <name>_units (its units, which the tests link
# too) and the executable <NAME>.EXE.
function(add_cd_program name)
  cmake_parse_arguments(P "" "RESOURCES;RC;DESCRIPTION;ENTRY" "UNITS" ${ARGN})
  string(TOLOWER ${name} lower)
  add_pictures(${lower}_common_pictures ${CMAKE_SOURCE_DIR}/common/pictures/pictures.txt)
  set(generated ${${lower}_common_pictures})
  if(EXISTS ${P_RESOURCES}/pictures/pictures.txt)
    add_pictures(${lower}_pictures ${P_RESOURCES}/pictures/pictures.txt)
    list(APPEND generated ${${lower}_pictures})
  endif()
  file(GLOB text_sources CONFIGURE_DEPENDS ${P_RESOURCES}/texts/*.txt)
  if(text_sources)
    add_text_tables(${lower}_texts ${text_sources})
    list(APPEND generated ${${lower}_texts})
  endif()
  file(GLOB layouts CONFIGURE_DEPENDS ${P_RESOURCES}/layouts/*.layout)

  add_program_resources(${lower}_resources
    RC ${P_RC}
    NAME ${name}
    DESCRIPTION "${P_DESCRIPTION}"
    DEPENDS ${generated} ${layouts})

  add_library(${lower}_units STATIC ${P_UNITS})
  target_link_libraries(${lower}_units PUBLIC classlib)

  add_executable(${name} WIN32 ${P_ENTRY})
  set_target_properties(${name} PROPERTIES SUFFIX ".EXE")
  target_link_libraries(${name} PRIVATE ${lower}_units ${lower}_resources)
  target_link_options(${name} PRIVATE -municode)
endfunction()
