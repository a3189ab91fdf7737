// Other programs' windows, read from outside: found by caption, and their
// text asked for with a time-out, so that a window that does not answer
// cannot hold the program.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

// A window's text: a window that has not answered WM_GETTEXT within this
// gives "". A bound: the text comes as soon as the window answers.
const DWORD kTextAnswerMs = 2000;

// A window's text, asked for with a time-out: "" from a window that does
// not answer within kTextAnswerMs.
std::string TextOf(HWND window);

// The top-level window whose caption is exactly caption; 0 where none is.
HWND FindTopLevel(const std::string &caption);
