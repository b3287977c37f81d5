#pragma once

class BackupService;

// Makes the application's settings window show SettingsView on the shared services; backup is the one the
// launch created.
void installSettingsWindow(BackupService *backup);
