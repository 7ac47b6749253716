# The core library: the code that needs no Qt (code pages, line storage, the
# file formats, the condition engine, the wrap and page algorithms). Its files
# stay in their subsystem folders and are listed here; the subsystem libraries
# link morvel_core instead of compiling them (see MorvelLibrary.cmake).
#
# No Qt may reach it: it gets no Qt include path and no Qt link, so a Qt
# header included by one of its files fails the build, and
# morvel_check_no_qt() fails configuration when a Qt target appears among
# its link libraries, directly or through one of its own.
set(MORVEL_CORE_SOURCES
  frame/ascii_case.h
  frame/codepages.cpp frame/codepages.h
  editor/case_rules.cpp editor/case_rules.h
  editor/line.cpp editor/line.h editor/line_text.h
  editor/line_storage.cpp editor/line_storage.h
  document/compound_file.cpp document/compound_file.h
  document/condition_eval.cpp document/if_conditions.cpp document/if_conditions.h
  document/dictionary.cpp document/dictionary.h
  document/dot_command_switch.cpp document/dot_command_switch.h
  document/dot_state.cpp document/dot_state.h
  document/line_end_conversion.cpp document/line_end_conversion.h
  document/little_endian.h
  document/rtf_generator.cpp document/rtf_generator.h
  document/search_words.cpp document/search_words.h
  document/spell_table.cpp document/spell_table.h
  document/stream_wrapper.cpp document/stream_wrapper.h
  document/word_doc_import.cpp document/word_doc_import.h
  document/wordstar_reader.cpp document/wordstar_reader.h
  document/wordstar_writer.cpp document/wordstar_writer.h
  wordstar/contents.cpp wordstar/contents.h
  wordstar/dot_help.cpp wordstar/dot_help.h
  wordstar/dot_values.cpp wordstar/dot_values.h
  wordstar/file_type_profiles.cpp wordstar/file_type_profiles.h wordstar/settings_defaults.cpp
  wordstar/pagination.cpp wordstar/pagination.h
  wordstar/settings_file.cpp wordstar/settings_file.h)
list(TRANSFORM MORVEL_CORE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)

add_library(morvel_core STATIC ${MORVEL_CORE_SOURCES})
target_include_directories(morvel_core PUBLIC ${PROJECT_SOURCE_DIR})
# Nothing for moc here, and no precompiled header: the shared one is Qt's.
set_target_properties(morvel_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# morvel_check_no_qt(TARGET): fails configuration when a Qt target is among
# TARGET's link libraries or those of any target it links.
function(morvel_check_no_qt target)
  set(_seen)
  set(_queue ${target})
  while(_queue)
    list(POP_FRONT _queue _current)
    if(_current IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_current})
    if(NOT TARGET ${_current})
      continue()
    endif()
    get_target_property(_aliased ${_current} ALIASED_TARGET)
    if(_aliased)
      list(APPEND _queue ${_aliased})
    endif()
    set(_links)
    foreach(_property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(_value ${_current} ${_property})
      if(_value)
        list(APPEND _links ${_value})
      endif()
    endforeach()
    foreach(_link ${_links})
      # $<LINK_ONLY:X> and the like: the target inside counts.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" _link "${_link}")
      if(_link MATCHES "^Qt[0-9]*::" OR _link MATCHES "(^|/)(lib)?Qt[0-9]*[A-Z]")
        message(FATAL_ERROR "${target} must not use Qt, but ${_current} links ${_link}")
      endif()
      list(APPEND _queue ${_link})
    endforeach()
  endwhile()
endfunction()
