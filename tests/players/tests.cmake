# The players' tests paint sheets from the embedded sprite templates the game carries.
corvane_embed_files(players_tests
  Player.png ${CORVANE_GEN_DIR}/Inc/Player.png
  Keeper.png ${CORVANE_GEN_DIR}/Inc/Keeper.png)
