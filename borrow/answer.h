// The user's yes or no to a question the program printed.
#pragma once

// '\r' for Enter, another of keys (lower case) for that key, or 0 for no
// (Esc, Ctrl+C, the end of the input). Input from a file or a pipe is read
// a line at a time: an empty line or one starting with y is Enter, one
// starting with one of keys that key, anything else no.
char UsersAnswer(const char *keys);
