#pragma once

// Makes the Library window's root the Library screen.
void installLibraryWindow();
