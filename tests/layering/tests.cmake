# Each lower floor's library links whole, with nothing above it: a call from it to a higher
# floor fails the build here.
foreach(floor core nations catalogue sim)
  add_executable(${floor}_floor_links ${CMAKE_CURRENT_SOURCE_DIR}/layering/links/floor_links_main.cpp)
  target_link_libraries(${floor}_floor_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,corvane_${floor}>")
  add_test(NAME ${floor}_floor_links COMMAND ${floor}_floor_links)
  set_tests_properties(${floor}_floor_links PROPERTIES LABELS headless)
endforeach()

# The simulation plays a short match through the headless runner with nothing of the front end
# linked.
add_executable(sim_match_alone ${CMAKE_CURRENT_SOURCE_DIR}/layering/links/sim_match_main.cpp)
target_link_libraries(sim_match_alone PRIVATE corvane_sim)
add_dependencies(sim_match_alone corvane_data corvane_assets)
add_test(NAME sim_match_alone
  COMMAND sim_match_alone ${CORVANE_BUNDLE}/Contents/Resources/Data ${CMAKE_BINARY_DIR}/sim_match_save)
set_tests_properties(sim_match_alone PROPERTIES LABELS headless)

# The headless runner's programs and the demo tests play matches without the front end: they
# link the simulation and the floors below it alone, so none holds anything the front end's
# library defines.
if(CORVANE_BENCH)
  add_test(NAME runners_link_the_simulation_alone
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/layering/sim_only.sh $<TARGET_FILE:corvane_game>
            $<TARGET_FILE:match_sim> $<TARGET_FILE:match_soak> $<TARGET_FILE:demo_tests>)
  set_tests_properties(runners_link_the_simulation_alone PROPERTIES LABELS headless)
endif()
