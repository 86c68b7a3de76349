# The GUI tests carry a TrueType font inside their executable, as the game carries its own, so
# the font list's embedded-only names can be tested.
corvane_embed_files(gui_tests "testfont.ttf" "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
