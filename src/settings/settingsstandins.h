#pragma once

class QWidget;

// The pages that other parts of the application bring. Until they are part of this build, each has a
// plain stand-in here, so that the window shows every page.
namespace SettingsStandIns {

// The Automation Rules page.
QWidget *makeRulesManagerView();

} // namespace SettingsStandIns
