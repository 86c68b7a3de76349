# The sound generator: synthesises the interface sounds and the match sounds into the data
# folder and the menu theme into the executable's embedded files.
find_package(Threads REQUIRED)
add_executable(corvane_sound_gen
  ${CMAKE_SOURCE_DIR}/tools/sounds/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/music.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/ui_sounds.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/match_synth.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/whistle.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/crowd.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/chants.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/ball_sounds.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/player_sounds.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/rain.cpp
  ${CMAKE_SOURCE_DIR}/tools/sounds/ogg_writer.cpp)
target_link_libraries(corvane_sound_gen PRIVATE PkgConfig::VORBISENC PkgConfig::VORBIS Threads::Threads)
# Rendering 2:19 of music and a stadium full of voices unoptimised, or under the sanitizers,
# would slow every Debug build by half a minute.
target_compile_options(corvane_sound_gen PRIVATE -O2)
if(CORVANE_SANITIZE)
  target_compile_options(corvane_sound_gen PRIVATE -fno-sanitize=all)
  target_link_options(corvane_sound_gen PRIVATE -fno-sanitize=all)
endif()

set(CORVANE_SOUND_NAMES Click SelectActivity Open Cancel Error Success_1 Success_2 Success_3
    Achievement SkillsUp News Rest)
set(CORVANE_MATCH_SOUND_NAMES Whistle WhistleFinal CrowdAmbience CrowdHorns
    CrowdChant1 CrowdChant2 CrowdChant3 CrowdChant4 CrowdChant5 CrowdChant6 CrowdChant7 CrowdChant8
    CrowdGoal CrowdOh CrowdBoo Bounce Kick Post Slide Oof Rain)
set(CORVANE_SOUND_OUTPUTS ${CORVANE_GEN_DIR}/Inc/ThemeMono.ogg)
foreach(name ${CORVANE_SOUND_NAMES})
  list(APPEND CORVANE_SOUND_OUTPUTS ${CORVANE_DATA_DIR}/Media/Sounds/${name}.ogg)
endforeach()
foreach(name ${CORVANE_MATCH_SOUND_NAMES})
  list(APPEND CORVANE_SOUND_OUTPUTS ${CORVANE_DATA_DIR}/Media/Match/Sounds/${name}.ogg)
endforeach()
add_custom_command(OUTPUT ${CORVANE_SOUND_OUTPUTS}
  COMMAND corvane_sound_gen ${CORVANE_DATA_DIR} ${CORVANE_GEN_DIR}/Inc
  DEPENDS corvane_sound_gen
  COMMENT "Synthesising the sounds and the theme")
add_custom_target(corvane_sounds DEPENDS ${CORVANE_SOUND_OUTPUTS})
add_dependencies(corvane_assets corvane_sounds)
list(APPEND CORVANE_EMBEDDED_FILES "ThemeMono.ogg" ${CORVANE_GEN_DIR}/Inc/ThemeMono.ogg)
