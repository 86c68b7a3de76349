# Whole matches are played in these tests: the players' sheets are painted from the embedded
# sprite templates, as in the game.
corvane_embed_files(match_tests
  Player.png ${CORVANE_GEN_DIR}/Inc/Player.png
  Keeper.png ${CORVANE_GEN_DIR}/Inc/Keeper.png)
if(TARGET match_window_tests)
  corvane_embed_files(match_window_tests
    Player.png ${CORVANE_GEN_DIR}/Inc/Player.png
    Keeper.png ${CORVANE_GEN_DIR}/Inc/Keeper.png)
endif()
