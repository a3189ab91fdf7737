// The program's own files and the user's: where this program lies, a
// folder the user can write, and files read and written whole. Paths are
// UTF-8 (borrow/utf8.h).
#pragma once

#include <string>

// This program's own path, and the path of a file beside it (name may
// climb: "..\\docs").
std::string ThisProgram();
std::string BesideThisProgram(const std::string &name);

// The user's Documents folder, where the user can write; the folder for
// temporary files where there is none. Without a trailing backslash.
std::string UsersOwnFolder();

// The folder for everything a run writes: the first of this program's
// folder, the user's Documents and the user's local application data
// folder that takes a new file, without a trailing backslash; "" where
// none does. Each is tried by making a file there, as only a write tells:
// Controlled Folder Access refuses a program it does not know the
// Documents folder, whatever the folder's rights say.
std::string WritableFolder();

// Writes text to path, replacing what was there; false where the file
// could not be written whole.
bool WriteWholeFile(const std::string &path, const std::string &text);
// What path holds, "" where it cannot be read; a file that another
// process is still writing is read as far as it is written.
std::string ReadWholeFile(const std::string &path);
