// The start-up step that builds the whole GUI from the skin folder: the skin's images, the
// fonts, the layout and screen files, and the launcher's screen shown first.
#pragma once

// Runs once, at the end of SetUpLanguage. Returns 0.
int SetUpGui();
