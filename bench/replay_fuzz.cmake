# libFuzzer target for the replay file reader (bench/replay_fuzz), built with clang when it is
# installed (the test command's packages bring it); the rest of the game is not needed: the
# reader keeps to streams and text. The ctest runs it briefly over real replay files written
# by the game.
find_program(CORVANE_CLANGXX NAMES clang++)
if(CORVANE_CLANGXX)
  # The program is named apart from its target: Ninja refuses a target and an output of one name.
  set(_fuzz_out ${CMAKE_CURRENT_BINARY_DIR}/replay_reader_fuzzer)
  set(_fuzz_sources
    ${CMAKE_CURRENT_LIST_DIR}/replay_fuzz/replay_reader_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/match/replay_reader.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/text.cpp)
  add_custom_command(OUTPUT ${_fuzz_out}
    COMMAND ${CORVANE_CLANGXX} -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined -I${CMAKE_SOURCE_DIR}/src ${_fuzz_sources}
            -o ${_fuzz_out}
    DEPENDS ${_fuzz_sources} ${CMAKE_SOURCE_DIR}/src/match/replay_file.h
            ${CMAKE_SOURCE_DIR}/src/match/replay_frame.h ${CMAKE_SOURCE_DIR}/src/platform/files.h
            ${CMAKE_SOURCE_DIR}/src/platform/text.h
    COMMENT "Building the replay reader fuzzer with clang"
    VERBATIM)
  add_custom_target(replay_reader_fuzz ALL DEPENDS ${_fuzz_out})
  if(CORVANE_TESTS)
    add_test(NAME replay_reader_fuzz
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/replay_fuzz/run.sh ${_fuzz_out}
                     ${CMAKE_CURRENT_LIST_DIR}/replay_fuzz/seeds
                     ${CMAKE_CURRENT_BINARY_DIR}/replay_fuzz_work 20000)
    set_tests_properties(replay_reader_fuzz PROPERTIES LABELS headless TIMEOUT 300)
  endif()
elseif(CORVANE_TESTS)
  # Without clang the fuzz test cannot be built: it fails and says why, rather than vanish.
  add_test(NAME replay_reader_fuzz COMMAND bash -c
           "echo 'clang++ is not installed: bash scripts/deps.sh test installs clang'; exit 1")
  set_tests_properties(replay_reader_fuzz PROPERTIES LABELS headless)
endif()
