# The 32 nations' flags and the placeholder flag, at 84 x 60, into the data folder's
# Media/Images/Nations. Painted with the shared drawing library.
set(CORVANE_NATION_FLAGS BRA CRO USA CMR ESP URU SEN AUS GER COL KOR NGA ARG SUI ECU SCO
    FRA MEX DEN GRE NED CHI SWE IRN POR ITA POL UKR BEL ENG JPN CIV Flag0)
add_executable(corvane_nationflaggen ${CMAKE_SOURCE_DIR}/tools/flags/nationflags.cpp)
target_link_libraries(corvane_nationflaggen PRIVATE corvane_draw)
target_compile_options(corvane_nationflaggen PRIVATE -O2)

set(CORVANE_NATION_FLAGS_OUT ${CORVANE_DATA_DIR}/Media/Images/Nations)
set(CORVANE_NATION_FLAG_FILES "")
foreach(code ${CORVANE_NATION_FLAGS})
  list(APPEND CORVANE_NATION_FLAG_FILES ${CORVANE_NATION_FLAGS_OUT}/${code}.png)
endforeach()
add_custom_command(
  OUTPUT ${CORVANE_NATION_FLAG_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_NATION_FLAGS_OUT}
  COMMAND corvane_nationflaggen ${CORVANE_NATION_FLAGS_OUT}
  DEPENDS corvane_nationflaggen
  COMMENT "Painting the nations' flags"
  VERBATIM)
add_custom_target(corvane_nationflags DEPENDS ${CORVANE_NATION_FLAG_FILES})
add_dependencies(corvane_assets corvane_nationflags)
