/*
 * Gives the window manager a factory that makes a new LibraryScreen.
 */
#include "app/installlibrarywindow.h"

#include "app/windowmanager.h"
#include "library/ui/libraryscreen.h"

void installLibraryWindow()
{
    WindowManager::shared()->setLibraryFactory([] { return new LibraryScreen; });
}
