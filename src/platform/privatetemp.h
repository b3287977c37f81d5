#pragma once

#include <QString>

// Creates the folder and every missing folder above it, each one 0700 from the moment it exists (never
// wider first, whatever the umask). Folders that exist already are left as they are. False when the path
// could not be made a folder.
bool makePrivateFolder(const QString &path);

// A private (0700) folder for temporary files, under the user's runtime folder: never a fixed name in a
// shared temporary directory, where another user could have prepared it.
QString privateTemporaryFolder();
