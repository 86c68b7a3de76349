# The interface pictures and the credits text. corvane_artgen paints them; the pictures carried
# inside the executable and the credits go to ${CORVANE_GEN_DIR}/Inc, the options screen's device
# buttons into the skin's graphics/Buttons, the others into the data folder's
# Media/Images/Interface.
add_executable(corvane_artgen
  ${CMAKE_SOURCE_DIR}/tools/art/main.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/stadium.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/logo.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/icons.cpp
  ${CMAKE_SOURCE_DIR}/tools/art/controls.cpp)
target_link_libraries(corvane_artgen PRIVATE corvane_draw)
# Painting is heavy arithmetic; keep it quick in debug builds too.
target_compile_options(corvane_artgen PRIVATE -O2)

set(CORVANE_ART_INC ${CORVANE_GEN_DIR}/Inc)
set(CORVANE_ART_UI ${CORVANE_DATA_DIR}/Media/Images/Interface)
set(CORVANE_ART_BUTTONS ${CORVANE_DATA_DIR}/Skin/graphics/Buttons)
set(CORVANE_ART_EMBEDDED SplashFront.png SplashBack.png bg_main.png bg_congrats.png Title.png
    VivizIro.png Credits.txt)
set(CORVANE_ART_INTERFACE Help.png Star.png JoyDirecs.png YellowCard.png SecondYellowCard.png
    RedCard.png)
set(CORVANE_ART_SKIN_BUTTONS Controls_Key.png Controls_Joy.png)
set(CORVANE_ART_OUTPUTS "")
foreach(name ${CORVANE_ART_EMBEDDED})
  list(APPEND CORVANE_ART_OUTPUTS ${CORVANE_ART_INC}/${name})
  list(APPEND CORVANE_EMBEDDED_FILES ${name} ${CORVANE_ART_INC}/${name})
endforeach()
foreach(name ${CORVANE_ART_INTERFACE})
  list(APPEND CORVANE_ART_OUTPUTS ${CORVANE_ART_UI}/${name})
endforeach()
foreach(name ${CORVANE_ART_SKIN_BUTTONS})
  list(APPEND CORVANE_ART_OUTPUTS ${CORVANE_ART_BUTTONS}/${name})
endforeach()
add_custom_command(
  OUTPUT ${CORVANE_ART_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_ART_INC} ${CORVANE_ART_UI} ${CORVANE_ART_BUTTONS}
  COMMAND corvane_artgen ${CORVANE_ART_INC} ${CORVANE_ART_UI} ${CORVANE_ART_BUTTONS}
          ${CMAKE_SOURCE_DIR}/tools/art/Credits.txt
  DEPENDS corvane_artgen ${CMAKE_SOURCE_DIR}/tools/art/Credits.txt
  COMMENT "Painting the interface pictures"
  VERBATIM)
add_custom_target(corvane_art DEPENDS ${CORVANE_ART_OUTPUTS})
add_dependencies(corvane_assets corvane_art)
