#pragma once

// What a question about the app lock is about.
enum class LockScope {
    App, // the whole application
    History, // the clipboard history: the Library window and the history panel
    Sensitive, // the content of a clip marked sensitive
};
