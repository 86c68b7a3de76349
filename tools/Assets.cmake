# Asset generators run by the build. Each generator writes into the bundle's data folder or,
# for files carried inside the executable, into ${CORVANE_GEN_DIR}/Inc and adds them to
# CORVANE_EMBEDDED_FILES. corvane_assets is the target that makes them all.
set(CORVANE_GEN_DIR ${CMAKE_BINARY_DIR}/generated)
set(CORVANE_EMBEDDED_FILES "")
add_custom_target(corvane_assets ALL)
include(${CMAKE_CURRENT_LIST_DIR}/draw.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/fonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/sounds.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/skin.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/art.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/sprites.cmake)
# The nations' flags.
include(${CMAKE_CURRENT_LIST_DIR}/flags.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ball.cmake)
