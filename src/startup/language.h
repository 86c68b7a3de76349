// The start-up step that loads the language file and makes the choices that hang on the
// language: the launcher's flag and the GUI's TrueType font.
#pragma once
#include <string>

#include "platform/image.h"
#include "platform/language.h"

// The current language's flag, drawn by the launcher; null when it cannot be loaded.
extern ImagePtr imgLang;

// Loads "Languages/Languages.blf", fixes the current language from the settings file, loads the
// flag, picks the GUI font and sets up the GUI. Returns 0.
int SetUpLanguage();

// The flag file of a language's "1_NationId" text, or "" when the text is not a plain number
// (the text comes from an editable file and must not steer the path elsewhere).
std::string LanguageFlagPath(const std::string& nationId);

// SetUpLanguage's work before the GUI: the file, the current language, the flag and fontname.
void ChooseLanguage();

// Back to the state before start-up (tests).
void ResetLanguageGlobals();
