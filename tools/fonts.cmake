# Bitmap fonts, the GUI's TrueType fonts and the languages' flags. Every font is DejaVu, from
# Debian's fonts-dejavu-core and fonts-dejavu-extra (Bitstream Vera licence, which allows
# shipping the fonts inside a program).
set(CORVANE_FONT_DIRS /usr/share/fonts/truetype/dejavu)
function(corvane_find_font var file package)
  find_file(${var} ${file} PATHS ${CORVANE_FONT_DIRS} NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${file} not found: install the Debian package ${package}")
  endif()
endfunction()
corvane_find_font(CORVANE_TTF_SANS DejaVuSans.ttf fonts-dejavu-core)
corvane_find_font(CORVANE_TTF_SANS_BOLD DejaVuSans-Bold.ttf fonts-dejavu-core)
corvane_find_font(CORVANE_TTF_COND_BOLD DejaVuSansCondensed-Bold.ttf fonts-dejavu-extra)
corvane_find_font(CORVANE_TTF_COND_BOLD_OBLIQUE DejaVuSansCondensed-BoldOblique.ttf fonts-dejavu-extra)

add_executable(corvane_fontgen ${CMAKE_SOURCE_DIR}/tools/fonts/fontgen.cpp)
target_link_libraries(corvane_fontgen PRIVATE corvane_draw)

add_executable(corvane_flaggen ${CMAKE_SOURCE_DIR}/tools/fonts/flaggen.cpp)
target_link_libraries(corvane_flaggen PRIVATE corvane_draw)

set(CORVANE_FONTS_OUT ${CORVANE_DATA_DIR}/Media/Fonts)
set(CORVANE_BITMAP_FONTS
  # file           source TrueType font               pixel size  style
  "HelpFont.fmf|${CORVANE_TTF_SANS}|14|help"
  "MatchFontM.fmf|${CORVANE_TTF_COND_BOLD}|18|medium"
  "MatchFontL.fmf|${CORVANE_TTF_COND_BOLD_OBLIQUE}|38|large")
set(CORVANE_FONT_OUTPUTS "")
foreach(font_entry ${CORVANE_BITMAP_FONTS})
  string(REPLACE "|" ";" parts "${font_entry}")
  list(GET parts 0 name)
  list(GET parts 1 ttf)
  list(GET parts 2 size)
  list(GET parts 3 style)
  add_custom_command(OUTPUT ${CORVANE_FONTS_OUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_FONTS_OUT}
    COMMAND corvane_fontgen ${ttf} ${CORVANE_FONTS_OUT}/${name} ${size} ${style}
    DEPENDS corvane_fontgen ${ttf}
    COMMENT "Rendering ${name}")
  list(APPEND CORVANE_FONT_OUTPUTS ${CORVANE_FONTS_OUT}/${name})
endforeach()

# One flag per language, numbered as the language file's "1_NationId" names it.
set(CORVANE_LANGUAGE_FLAGS "en|0" "de|5")
set(CORVANE_FLAG_OUTPUTS "")
foreach(flag_entry ${CORVANE_LANGUAGE_FLAGS})
  string(REPLACE "|" ";" parts "${flag_entry}")
  list(GET parts 0 lang)
  list(GET parts 1 number)
  set(flag_out ${CORVANE_DATA_DIR}/Media/Images/Nations/NationIm_${number}.png)
  add_custom_command(OUTPUT ${flag_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_DATA_DIR}/Media/Images/Nations
    COMMAND corvane_flaggen ${lang} ${flag_out}
    DEPENDS corvane_flaggen
    COMMENT "Drawing the ${lang} language's flag")
  list(APPEND CORVANE_FLAG_OUTPUTS ${flag_out})
endforeach()

add_custom_target(corvane_fonts DEPENDS ${CORVANE_FONT_OUTPUTS} ${CORVANE_FLAG_OUTPUTS})
add_dependencies(corvane_assets corvane_fonts)

# The GUI's two TrueType files keep the names the game opens them by.
configure_file(${CORVANE_TTF_SANS_BOLD} ${CORVANE_GEN_DIR}/Inc/trebucbd.ttf COPYONLY)
configure_file(${CORVANE_TTF_COND_BOLD} ${CORVANE_GEN_DIR}/Inc/erasdemi.ttf COPYONLY)
list(APPEND CORVANE_EMBEDDED_FILES
  trebucbd.ttf ${CORVANE_GEN_DIR}/Inc/trebucbd.ttf
  erasdemi.ttf ${CORVANE_GEN_DIR}/Inc/erasdemi.ttf)
