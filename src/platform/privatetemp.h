#pragma once

#include <QString>

// A private (0700) folder for temporary files, under the user's runtime folder: never a fixed name in a
// shared temporary directory, where another user could have prepared it.
QString privateTemporaryFolder();
